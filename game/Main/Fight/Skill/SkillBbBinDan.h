#pragma once
// An ice shard of the storm's shatter (row 7010): flies straight, pierces 4 more with 7011, and above
// level 9 freezes what it hits for 1 s.
//
// Template "Prefabs/Fight/Skill/SkillBb_bd": a SkillBbBinDan and a trigger collider.
#include "Main/Fight/Skill/SkillBulletBase.h"

namespace Main::Fight {

class SkillBbBinDan : public SkillBulletBase {
public:
    int SkillId() const override { return 7010; }
    void OnCauseDamage(HealtherController& healtherController) override;

protected:
    void Awake() override;
};

}  // namespace Main::Fight
