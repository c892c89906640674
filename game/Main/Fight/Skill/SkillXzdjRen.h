#pragma once
// The spinning blade's small blades: thrown blades (row 13000, 30 % of the blade's hit) and side blades
// (row 13003, twice their template size from level 10). Both pierce without end and spin as they fly.
//
// Templates "Prefabs/Fight/Skill/SkillXzdj_qiren" and "Prefabs/Fight/Skill/SkillXzdj_liren".
#include "Main/Fight/Skill/SkillBulletBase.h"

namespace Main::Fight {

class SkillXzdjQiRen : public SkillBulletBase {
public:
    int SkillId() const override { return 13000; }
    void OnCauseDamage(HealtherController& healtherController) override;

protected:
    void Awake() override;
    void Start() override;
};

class SkillXzdjLiRen : public SkillBulletBase {
public:
    int SkillId() const override { return 13003; }

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Main::Fight
