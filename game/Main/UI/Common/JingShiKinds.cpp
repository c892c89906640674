/*
 * Answers questions about crystal kinds from the tables and one fixed id list, and holds no state
 * that changes.
 */
#include "Main/UI/Common/JingShiKinds.h"

#include <algorithm>
#include <iterator>

#include "Base/Util/TablesUtil.h"
#include "Save/JingShiInst.h"

namespace GM::JingShiKinds {

const cfg::CfgJingShi* Find(const JingShiInst& inst) {
    return Base::Util::TablesUtil::Tables().TbJingShi().GetOrDefault(inst.DataId);
}

std::vector<const cfg::CfgJingShi*> OfQualityAndType(int quality, int equipType) {
    auto rows = JingShiInst::QualityDatas(quality);
    // rows is this function's own vector, so erasing leaves the source list alone; no match gives
    // an empty result.
    std::erase_if(rows, [equipType](const cfg::CfgJingShi* row) { return row->EquipType != equipType; });
    return rows;
}

bool StoresPercentPoints(int dataId) {
    static const int ids[] = {13, 36, 58, 81, 104, 126};
    return std::find(std::begin(ids), std::end(ids), dataId) != std::end(ids);
}

}  // namespace GM::JingShiKinds
