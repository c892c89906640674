#pragma once
// Mercenary level rows (by "level") and stage rows (by "quality_star"), shared by all mercenaries.
#include "Gen/Record.h"
#include "Gen/Table.h"

// Columns: F(type, Field, "json_key", check), in file-format order.
#define CFG_YONG_BING_LEVEL_UP_COLUMNS(F)                                 \
    F(Int, Level, "level", None)                                          \
    F(Int, Attack, "attack", None)                                        \
    F(Int, LevelupCostJinbi, "levelup_cost_jinbi", None)                  \
    F(Int, LevelupCostMaterial, "levelup_cost_material", None)            \
    F(String, QualityStar, "quality_star", QualityStarOpt)                \
    F(Float, QualityInheritAttackPct, "quality_inherit_attack_pct", None) \
    F(Int, StageUpCostMaterial, "stage_up_cost_material", None)           \
    F(Int, StageUpAddAttack, "stage_up_add_attack", None)

namespace cfg {

class CfgYongBingLevelUp final : public Record<CfgYongBingLevelUp> {
    CFG_RECORD_BODY(CfgYongBingLevelUp, CFG_YONG_BING_LEVEL_UP_COLUMNS)
};

}  // namespace cfg

namespace cfg::common {
CFG_LIST_TABLE(TbYongBingLevelUp, ::cfg::CfgYongBingLevelUp, "common_tbyongbinglevelup")
}  // namespace cfg::common
