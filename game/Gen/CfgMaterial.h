#pragma once
// Materials: currencies, stamina, keys, drawings, manuals, shards.
#include "Gen/Record.h"
#include "Gen/Table.h"

// Columns: F(type, Field, "json_key", check), in file-format order.
#define CFG_MATERIAL_COLUMNS(F)      \
    F(Int, Id, "id", None)           \
    F(Int, Quality, "quality", None) \
    F(String, Name, "name", None)    \
    F(String, Desc, "desc", None)    \
    F(String, Way1, "way1", None)    \
    F(String, Way2, "way2", None)    \
    F(String, Way3, "way3", None)    \
    F(String, Way4, "way4", None)

namespace cfg {

class CfgMaterial final : public Record<CfgMaterial> {
    CFG_RECORD_BODY(CfgMaterial, CFG_MATERIAL_COLUMNS)
};

}  // namespace cfg

namespace cfg::common {
CFG_KEYED_TABLE(TbMaterial, ::cfg::CfgMaterial, Id, "common_tbmaterial")
}  // namespace cfg::common
