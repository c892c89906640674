#pragma once
// Weapon 4's ghost bullet: a skill bullet of row 100004 (its pierce count from the row, then up to four
// jumps to the nearest zombie not hit yet). Each hit deals the row's damage; a survivor is paralysed 3 s.
#include "Main/Fight/Skill/SkillBulletBase.h"

namespace Main::Fight {

class WeaponYouLingMono final : public SkillBulletBase {
public:
    static constexpr int RowId = 100004;
    static constexpr const char* ParalysisKey = "100004";
    static constexpr float ParalysisSeconds = 3;

    int SkillId() const override { return RowId; }
    void OnCauseDamage(HealtherController& unit) override;
};

}  // namespace Main::Fight
