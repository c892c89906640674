#pragma once
// Gift packs; each material list is a pair (material id, amount).
#include "Gen/Record.h"
#include "Gen/Table.h"

// Columns: F(type, Field, "json_key", check), in file-format order.
#define CFG_LI_BAO_COLUMNS(F)                 \
    F(Int, Id, "id", None)                    \
    F(String, Name, "name", None)             \
    F(Ints, Material1, "material1", Pair)     \
    F(Ints, Material2, "material2", Pair)     \
    F(Ints, Material3, "material3", Pair)     \
    F(Ints, Devicel4, "devicel4", AtMostOne)  \
    F(Int, CostZuanshi, "cost_zuanshi", None) \
    F(Int, UnlockLevel, "unlock_level", None)

namespace cfg {

class CfgLiBao final : public Record<CfgLiBao> {
    CFG_RECORD_BODY(CfgLiBao, CFG_LI_BAO_COLUMNS)
};

}  // namespace cfg

namespace cfg::common {
CFG_KEYED_TABLE(TbLiBao, ::cfg::CfgLiBao, Id, "common_tblibao")
}  // namespace cfg::common
