#include "Save/HousePartInst.h"

#include <algorithm>

#include "Save/GameRuntimeData.h"

void HousePartInst::Equip(const HouseEquipInstPtr& equipInst) {
    if (!equipInst) return;
    if (EquipInst) UnEquip();
    auto& record = GameRuntimeData::Instance();
    EquipInst = equipInst;
    std::erase(record.HouseEquipInsts, equipInst);
    record.OpSave();
    GameRuntimeData::OnHouseEquipChange();
    GameRuntimeData::OnHouseEquip(*equipInst);
}

void HousePartInst::UnEquip() {
    if (!EquipInst) return;
    auto& record = GameRuntimeData::Instance();
    HouseEquipInstPtr device = EquipInst;
    record.HouseEquipInsts.push_back(device);
    EquipInst = nullptr;
    record.OpSave();
    GameRuntimeData::OnHouseEquipChange();
    GameRuntimeData::OnHouseUnEquip(*device);
}
