#pragma once
// The burning crater a plane's bomb leaves with 10009 (row 10009): for the row's IgnitionTime it burns the
// zombies whose centre is inside its box once a second and, above permanent level 9, slows by 30 % what
// stands in it. The slow is removed when a zombie leaves and, from every zombie still inside, when the
// crater ends.
//
// Template "Prefabs/Fight/Skill/SkillZj_dk": a box trigger; scaled to the crater's size.
#include <string>

#include "Main/Fight/Skill/SkillBehaviour.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider2D.h"

namespace Main::Fight {

class SkillZjHuoYan : public SkillBehaviour, public eng::IContactHandler2D {
public:
    static constexpr int Id = 10009;
    static constexpr const char* TemplatePath = "Prefabs/Fight/Skill/SkillZj_dk";
    static constexpr float Interval = 1;
    static constexpr int SlowPct = 30;
    // The slow's effect key.
    static std::string SlowKey() { return std::to_string(Id) + "js"; }

    // A crater at a world position under the fight manager; null (logged) without the template.
    static SkillZjHuoYan* Create(const eng::Vector3& pos);

    int SkillId() const override { return Id; }
    // Burns the unit when its centre lies inside the box.
    void OnCauseDamage(HealtherController& healtherController) override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void OnTriggerExit2D(eng::Collider2D& other) override;

    bool IsJiansu() const { return _isJiansu; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool _isJiansu = false;
    eng::Handle<eng::BoxCollider2D> _boxCollider;
};

}  // namespace Main::Fight
