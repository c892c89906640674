#pragma once
// What a skill gains at certain levels.
#include "Gen/Record.h"
#include "Gen/Table.h"

// Columns: F(type, Field, "json_key", check), in file-format order.
#define CFG_SKILL_LEVEL_UNLOCK_COLUMNS(F) \
    F(Int, Id, "id", None)                \
    F(Int, Level, "level", None)          \
    F(String, Desc, "desc", None)

namespace cfg {

class CfgSkillLevelUnlock final : public Record<CfgSkillLevelUnlock> {
    CFG_RECORD_BODY(CfgSkillLevelUnlock, CFG_SKILL_LEVEL_UNLOCK_COLUMNS)
};

}  // namespace cfg

namespace cfg::common {
CFG_LIST_TABLE(TbSkillLevelUnlock, ::cfg::CfgSkillLevelUnlock, "common_tbskilllevelunlock")
}  // namespace cfg::common
