#pragma once
// The skill templates that the template test instantiates. Each family lists its own in its own file
// under templates/ (a namespace-scope SkillTemplateCases object adds them at start-up):
//
//   const SkillTemplateCases gun{{
//       {"Prefabs/Fight/Skill/SkillWeapon_fd", {Has<SkillWeapon14006>("SkillWeapon14006")}, {"Skin"}},
//   }};
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace skill {

// A component the instance must carry, and its name for the failure message.
struct ExpectedComponent {
    std::string Name;
    std::function<bool(eng::GameObject&)> Present;
};

template <class T>
ExpectedComponent Has(std::string name) {
    return {std::move(name), [](eng::GameObject& o) { return o.GetComponent<T>() != nullptr; }};
}

struct SkillTemplateCase {
    std::string Path;
    std::vector<ExpectedComponent> Components;  // on the root
    std::vector<std::string> Children;          // child paths the object's classes bind
};

class SkillTemplateCases {
public:
    explicit SkillTemplateCases(std::vector<SkillTemplateCase> cases) {
        for (auto& c : cases) All().push_back(std::move(c));
    }
    static std::vector<SkillTemplateCase>& All() {
        static std::vector<SkillTemplateCase> all;
        return all;
    }
};

}  // namespace skill
