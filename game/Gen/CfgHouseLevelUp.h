#pragma once
// House levels, keyed by level.
#include "Gen/Record.h"
#include "Gen/Table.h"

// Columns: F(type, Field, "json_key", check), in file-format order.
#define CFG_HOUSE_LEVEL_UP_COLUMNS(F)         \
    F(Int, Level, "level", None)              \
    F(Int, Health, "health", None)            \
    F(Int, Defense, "defense", None)          \
    F(Int, LevelupCost, "levelup_cost", None) \
    F(Int, StageupCost, "stageup_cost", None)

namespace cfg {

class CfgHouseLevelUp final : public Record<CfgHouseLevelUp> {
    CFG_RECORD_BODY(CfgHouseLevelUp, CFG_HOUSE_LEVEL_UP_COLUMNS)
};

}  // namespace cfg

namespace cfg::common {
CFG_KEYED_TABLE(TbHouseLevelUp, ::cfg::CfgHouseLevelUp, Level, "common_tbhouselevelup")
}  // namespace cfg::common
