#pragma once
// What the weapon skills' companion components read of their skill rows. The data check refuses a row
// whose field cannot serve (a duration or speed not above 0, no damage, a pierce count below -1); each
// component's test holds this table to what it reads.
#include <string>
#include <vector>

namespace cfg {

class CfgSkill;

enum class SkillRowField { Duration, Speed, DamageFactor, Puncture };

struct WeaponSkillRowRead {
    int RowId;
    const char* Reader;  // the component's class name
    std::vector<SkillRowField> Fields;
};

// 100001 (the chicken of weapon 5) and 100004 (the ghost bullet of weapon 4).
const std::vector<WeaponSkillRowRead>& WeaponSkillRowReads();
// The field's column name in the skill table.
const char* SkillRowFieldKey(SkillRowField field);
// Empty when the row's field can serve its reader, else why not.
std::string SkillRowFieldFault(const CfgSkill& row, SkillRowField field);

}  // namespace cfg
