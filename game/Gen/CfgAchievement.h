/*
 * Declares the achievement record from a single column list, and a table of such records keyed by
 * Id. Adding or moving a column means editing that list, whose order has to match the file format.
 */
#pragma once
// Achievements.
#include "Gen/Record.h"
#include "Gen/Table.h"

// Columns: F(type, Field, "json_key", check), in file-format order.
#define CFG_ACHIEVEMENT_COLUMNS(F)                 \
    F(Int, Id, "id", None)                         \
    F(Int, MatchCount, "match_count", None)        \
    F(String, GamecenterId, "gamecenter_id", None) \
    F(Int, Reward, "reward", None)                 \
    F(String, Name, "name", None)                  \
    F(String, Desc, "desc", None)

namespace cfg {

class CfgAchievement final : public Record<CfgAchievement> {
    CFG_RECORD_BODY(CfgAchievement, CFG_ACHIEVEMENT_COLUMNS)
};

}  // namespace cfg

namespace cfg::common {
CFG_KEYED_TABLE(TbAchievement, ::cfg::CfgAchievement, Id, "common_tbachievement")
}  // namespace cfg::common
