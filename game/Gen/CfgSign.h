#pragma once
// Sign-in days, keyed by day.
#include "Gen/Record.h"
#include "Gen/Table.h"

// Columns: F(type, Field, "json_key", check), in file-format order.
#define CFG_SIGN_COLUMNS(F)                              \
    F(Int, Day, "day", None)                             \
    F(String, Name, "name", None)                        \
    F(Int, MaterialId, "material_id", None)              \
    F(Int, Num, "num", None)                             \
    F(Int, SeniorMaterialId, "senior_material_id", None) \
    F(Int, SeniorNum, "senior_num", None)

namespace cfg {

class CfgSign final : public Record<CfgSign> {
    CFG_RECORD_BODY(CfgSign, CFG_SIGN_COLUMNS)
};

}  // namespace cfg

namespace cfg::common {
CFG_KEYED_TABLE(TbSign, ::cfg::CfgSign, Day, "common_tbsign")
}  // namespace cfg::common
