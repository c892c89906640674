/*
 * Defines the trial row and its table TbLiLian, keyed by Id, from one column list.
 */
#pragma once
// Trials.
#include "Gen/Record.h"
#include "Gen/Table.h"

// Columns: F(type, Field, "json_key", check), in file-format order.
#define CFG_LI_LIAN_COLUMNS(F)                                \
    F(Int, Id, "id", None)                                    \
    F(String, Name, "name", None)                             \
    F(String, Desc, "desc", None)                             \
    F(String, RewardDesc, "reward_desc", None)                \
    F(Int, UnlockLevel, "unlock_level", None)                 \
    F(Int, DayNum, "day_num", None)                           \
    F(String, RewardMaterials, "reward_materials", IntsComma) \
    F(String, RewardNum, "reward_num", IntsComma)             \
    F(Float, WaveInterval, "wave_interval", None)

namespace cfg {

class CfgLiLian final : public Record<CfgLiLian> {
    // RewardMaterials and RewardNum are two separate texts, each with its own IntsComma check.
    // WaveInterval is a single Float here, whereas CfgLevel reads the same key, "wave_interval",
    // as text with the WaveNumbers check.
    CFG_RECORD_BODY(CfgLiLian, CFG_LI_LIAN_COLUMNS)
};

}  // namespace cfg

namespace cfg::common {
CFG_KEYED_TABLE(TbLiLian, ::cfg::CfgLiLian, Id, "common_tblilian")
}  // namespace cfg::common
