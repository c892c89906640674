/*
 * Describes a chest row as one column list, builds the record class from that list and exposes the
 * rows as TbBaoXiang, keyed by Id.
 */
#pragma once
// Chests; "Quality{q}Prob" is read by name.
#include "Gen/Record.h"
#include "Gen/Table.h"

// Columns: F(type, Field, "json_key", check), in file-format order.
#define CFG_BAO_XIANG_COLUMNS(F)                     \
    F(Int, Id, "Id", None)                           \
    F(String, Name, "name", None)                    \
    F(Int, CostZuanshi, "cost_zuanshi", None)        \
    F(Int, CostZuanshiTen, "cost_zuanshi_ten", None) \
    F(Float, Quality1Prob, "quality1_prob", None)    \
    F(Float, Quality2Prob, "quality2_prob", None)    \
    F(Float, Quality3Prob, "quality3_prob", None)    \
    F(Float, Quality4Prob, "quality4_prob", None)    \
    F(Float, Quality5Prob, "quality5_prob", None)    \
    F(Float, Quality6Prob, "quality6_prob", None)

namespace cfg {

class CfgBaoXiang final : public Record<CfgBaoXiang> {
    // A lookup by name uses the Field spelling, not the file's: q = 3 gives "Quality3Prob", while
    // the JSON key is "quality3_prob". The columns cover q = 1 to 6.
    CFG_RECORD_BODY(CfgBaoXiang, CFG_BAO_XIANG_COLUMNS)
};

}  // namespace cfg

namespace cfg::common {
CFG_KEYED_TABLE(TbBaoXiang, ::cfg::CfgBaoXiang, Id, "common_tbbaoxiang")
}  // namespace cfg::common
