#pragma once
// The hero's stat record.
#include <map>

#include "Main/Fight/Healther.h"

namespace Main::Fight {

class RoleInst : public Healther {
public:
    bool IsRoleRecord() const override { return true; }

    bool IsWeaponSkill1Unlock = false, IsWeaponSkill2Unlock = false, IsWeaponSkill3Unlock = false;
    // Extra explosion damage factor by main skill id.
    std::map<int, float> SkillIdToAddExplosionDamageFactor;
};

using RoleInstPtr = std::shared_ptr<RoleInst>;

}  // namespace Main::Fight
