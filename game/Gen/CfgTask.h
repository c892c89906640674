#pragma once
// Daily tasks.
#include "Gen/Record.h"
#include "Gen/Table.h"

// Columns: F(type, Field, "json_key", check), in file-format order.
#define CFG_TASK_COLUMNS(F)                  \
    F(Int, Id, "id", None)                   \
    F(String, Desc, "desc", None)            \
    F(Int, TotalNum, "total_num", None)      \
    F(Ints, MaterialId, "material_id", None) \
    F(Ints, MaterialNum, "material_num", None)

namespace cfg {

class CfgTask final : public Record<CfgTask> {
    CFG_RECORD_BODY(CfgTask, CFG_TASK_COLUMNS)
    // Checks that need several columns of the row.
    static void CheckRow(const CfgTask& row, const RowReader& in);
};

}  // namespace cfg

namespace cfg::common {
CFG_KEYED_TABLE(TbTask, ::cfg::CfgTask, Id, "common_tbtask")
}  // namespace cfg::common
