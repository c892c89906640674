#pragma once
// A small hurricane thrown by the hurricane (row 11008): flies 4 units towards a zombie, pierces without
// end, and above level 21 knocks what it hits 1 unit back.
//
// Template "Prefabs/Fight/Skill/SkillJuFeng_xiao": a SkillJuFengXiao and a trigger collider.
#include "Main/Fight/Skill/SkillBulletBase.h"

namespace Main::Fight {

class SkillJuFengXiao : public SkillBulletBase {
public:
    static constexpr float LineLength = 4;

    int SkillId() const override { return 11008; }
    void OnCauseDamage(HealtherController& healtherController) override;

protected:
    void Awake() override;
};

}  // namespace Main::Fight
