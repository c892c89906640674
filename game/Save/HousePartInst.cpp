/*
 * Moves a device between the record's bag list and a slot, so that it is held by one or the other.
 * Both directions finish the move, then save, then raise the events, so listeners find the record
 * already in its new state.
 */
#include "Save/HousePartInst.h"

#include <algorithm>

#include "Save/GameRuntimeData.h"
#include "engine/log/Log.h"

bool HousePartInst::Equip(const HouseEquipInstPtr& equipInst) {
    if (!equipInst) return false;
    auto& record = GameRuntimeData::Instance();
    // Only a bag device is mounted: one mounted here or on another slot would be owned twice.
    if (std::find(record.HouseEquipInsts.begin(), record.HouseEquipInsts.end(), equipInst) ==
        record.HouseEquipInsts.end()) {
        eng::Log::Error("HousePartInst.Equip: device \"" + equipInst->Id + "\" is not in the bag; refused");
        return false;
    }
    // The old device returns to the bag first, otherwise overwriting EquipInst would lose it.
    // UnEquip saves and raises its own events, so a swap saves twice and raises OnHouseEquipChange
    // twice.
    if (EquipInst) UnEquip();
    EquipInst = equipInst;
    std::erase(record.HouseEquipInsts, equipInst);
    record.OpSave();
    GameRuntimeData::OnHouseEquipChange();
    GameRuntimeData::OnHouseEquip(*equipInst);
    return true;
}

void HousePartInst::UnEquip() {
    if (!EquipInst) return;
    auto& record = GameRuntimeData::Instance();
    // Keeps the device at hand for the last event, after the slot has been cleared.
    HouseEquipInstPtr device = EquipInst;
    record.HouseEquipInsts.push_back(device);
    EquipInst = nullptr;
    record.OpSave();
    GameRuntimeData::OnHouseEquipChange();
    GameRuntimeData::OnHouseUnEquip(*device);
}
