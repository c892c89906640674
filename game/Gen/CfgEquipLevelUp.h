#pragma once
// Strengthening levels and quality steps of equipment and weapons, keyed by level.
#include "Gen/Record.h"
#include "Gen/Table.h"

// Columns: F(type, Field, "json_key", check), in file-format order.
#define CFG_EQUIP_LEVEL_UP_COLUMNS(F)                                   \
    F(Int, Level, "level", None)                                        \
    F(Int, Attack, "attack", None)                                      \
    F(Int, CostJinbi, "cost_jinbi", None)                               \
    F(Int, CostTuzhi, "cost_tuzhi", None)                               \
    F(Int, MaxLevel, "max_level", None)                                 \
    F(Int, LevelupQualityAddAttack, "levelup_quality_add_attack", None) \
    F(Int, LevelupCostDuanzaoshi, "levelup_cost_duanzaoshi", None)

namespace cfg {

class CfgEquipLevelUp final : public Record<CfgEquipLevelUp> {
    CFG_RECORD_BODY(CfgEquipLevelUp, CFG_EQUIP_LEVEL_UP_COLUMNS)
};

}  // namespace cfg

namespace cfg::common {
CFG_KEYED_TABLE(TbEquipLevelUp, ::cfg::CfgEquipLevelUp, Level, "common_tbequiplevelup")
}  // namespace cfg::common
