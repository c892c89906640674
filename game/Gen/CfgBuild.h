#pragma once
// Fortress buildings; the id is the building type.
#include "Gen/Record.h"
#include "Gen/Table.h"

// Columns: F(type, Field, "json_key", check), in file-format order.
#define CFG_BUILD_COLUMNS(F)                  \
    F(Int, Id, "id", None)                    \
    F(Int, Sort, "sort", None)                \
    F(String, Desc, "desc", None)             \
    F(Int, UnlockLevel, "unlock_level", None) \
    F(Int, BuildTime, "build_time", None)     \
    F(Int, Cost, "cost", None)

namespace cfg {

class CfgBuild final : public Record<CfgBuild> {
    CFG_RECORD_BODY(CfgBuild, CFG_BUILD_COLUMNS)
};

}  // namespace cfg

namespace cfg::common {
CFG_KEYED_TABLE(TbBuild, ::cfg::CfgBuild, Id, "common_tbbuild")
}  // namespace cfg::common
