#pragma once
// Entries of the boss reward wheel, in file order.
#include "Gen/Record.h"
#include "Gen/Table.h"

// Columns: F(type, Field, "json_key", check), in file-format order.
#define CFG_BOSS_REWARD_COLUMNS(F)          \
    F(Int, MaterialId, "material_id", None) \
    F(Int, Num, "num", None)                \
    F(Float, Prob, "prob", None)

namespace cfg {

class CfgBossReward final : public Record<CfgBossReward> {
    CFG_RECORD_BODY(CfgBossReward, CFG_BOSS_REWARD_COLUMNS)
};

}  // namespace cfg

namespace cfg::common {
CFG_LIST_TABLE(TbBossReward, ::cfg::CfgBossReward, "common_tbbossreward")
}  // namespace cfg::common
