#pragma once
// The house of the house build screen in the game world: its fixed picture ("Bg", "Bg2", "House") and the
// device previews the screen places under it. Inactive until the screen shows it.
#include "engine/core/Component.h"

namespace GM {

class HouseBuild : public eng::Component {
public:
    static constexpr const char* TemplatePath = "Prefabs/Scene/HouseBuild";
    // Children that are the house itself, not previews.
    static bool IsFixedPart(const std::string& childName) {
        return childName == "Bg" || childName == "Bg2" || childName == "House";
    }
};

}  // namespace GM
