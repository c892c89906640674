#pragma once
// Top-up event rows; "name" is also the event marker ("1495", "1499", "1502").
#include "Gen/Record.h"
#include "Gen/Table.h"

// Columns: F(type, Field, "json_key", check), in file-format order.
#define CFG_HUO_DONG_COLUMNS(F)          \
    F(Int, Id, "id", None)               \
    F(Int, Day, "day", None)             \
    F(String, Name, "name", None)        \
    F(Int, Condition, "condition", None) \
    F(Ints, Reward1, "reward1", Pair)    \
    F(Ints, Reward2, "reward2", PairOrEmpty)

namespace cfg {

class CfgHuoDong final : public Record<CfgHuoDong> {
    CFG_RECORD_BODY(CfgHuoDong, CFG_HUO_DONG_COLUMNS)
};

}  // namespace cfg

namespace cfg::common {
CFG_KEYED_TABLE(TbHuoDong, ::cfg::CfgHuoDong, Id, "common_tbhuodong")
}  // namespace cfg::common
