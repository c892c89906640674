/*
 * Reads a task's target count from its table row, with 0 for an unknown DataId.
 */
#include "Base/Util/TablesUtil.h"
#include "Save/TaskInst.h"

// ---- TaskInst ----

int TaskInst::TotalNum() const {
    const auto* row = Base::Util::TablesUtil::Tables().TbTask().GetOrDefault(DataId);
    return row ? row->TotalNum : 0;
}
