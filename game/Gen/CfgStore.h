#pragma once
// Store rows: up to a diamond, a gold and a material offer each (an id of 0 or less is no offer).
#include "Gen/Record.h"
#include "Gen/Table.h"

// Columns: F(type, Field, "json_key", check), in file-format order.
#define CFG_STORE_COLUMNS(F)                           \
    F(Int, ZuanshiStoreId, "zuanshi_store_id", None)   \
    F(Int, Zuanshi, "zuanshi", None)                   \
    F(Int, ZuanshiMoney, "zuanshi_money", None)        \
    F(Int, JinbiStoreId, "jinbi_store_id", None)       \
    F(Int, Jinbi, "jinbi", None)                       \
    F(Int, JinbiZuanshi, "jinbi_zuanshi", None)        \
    F(Int, MaterialStoreId, "material_store_id", None) \
    F(Int, MaterialId, "material_id", None)            \
    F(Int, MaterialNum, "material_num", None)          \
    F(Int, MaterialZuanshi, "material_zuanshi", None)  \
    F(Int, MaterialLimit, "material_limit", None)

namespace cfg {

class CfgStore final : public Record<CfgStore> {
    CFG_RECORD_BODY(CfgStore, CFG_STORE_COLUMNS)
};

}  // namespace cfg

namespace cfg::common {
CFG_LIST_TABLE(TbStore, ::cfg::CfgStore, "common_tbstore")
}  // namespace cfg::common
