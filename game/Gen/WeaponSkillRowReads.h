#pragma once
// What the weapon skills' companion components read of their skill rows, and the skills of their weapon
// rows. The data check refuses a missing row and a row whose field cannot serve (a duration, speed or
// explosion range not above 0, no damage, a pierce count below -1); each class's test holds these tables to
// what it reads.
#include <string>
#include <vector>

namespace cfg {

class CfgSkill;
class CfgWeapon;

enum class SkillRowField { Duration, Speed, DamageFactor, Puncture };

struct WeaponSkillRowRead {
    int RowId;
    const char* Reader;                 // the component's class name
    std::vector<SkillRowField> Fields;  // may be empty: the row itself is read
};

// 100001 (the chicken of weapon 5), 100004 (the ghost bullet of weapon 4), 100002 (the bolt of weapon 8,
// the drone bullet of weapon 7) and 100003 (the burning grounds of weapons 6 and 10, the laser of weapon 11).
const std::vector<WeaponSkillRowRead>& WeaponSkillRowReads();
// The field's column name in the skill table.
const char* SkillRowFieldKey(SkillRowField field);
// Empty when the row's field can serve its reader, else why not.
std::string SkillRowFieldFault(const CfgSkill& row, SkillRowField field);

enum class WeaponRowField { ExplosionRange };

struct WeaponRowRead {
    int WeaponId;
    const char* Reader;  // the weapon skill's class name
    std::vector<WeaponRowField> Fields;
};

// Weapon 10's explosion radius; the other weapons' skills read nothing of their rows' ExplosionRange.
const std::vector<WeaponRowRead>& WeaponRowReads();
const char* WeaponRowFieldKey(WeaponRowField field);
std::string WeaponRowFieldFault(const CfgWeapon& row, WeaponRowField field);

}  // namespace cfg
