#pragma once
// One mounting slot of the house.
#include <memory>

#include <nlohmann/json.hpp>

#include "Save/HouseEquipInst.h"
#include "Save/SaveJson.h"

// House slots.
enum class HousePartEnum : int { LeftPaoTa = 0, RightPaoTa = 1, HeXin = 2, JiGuan = 3 };

class HousePartInst {
public:
    HousePartInst() = default;
    explicit HousePartInst(HousePartEnum part) : Part(part) {}

    bool HasEquip() const { return EquipInst != nullptr; }
    // Mounts a device from the bag (unmounting the one there first), saves the record and raises
    // OnHouseEquipChange then OnHouseEquip.
    // False (logged, nothing changes) for a device that is not in the bag.
    bool Equip(const HouseEquipInstPtr& equipInst);
    // Puts the mounted device back in the bag, saves and raises OnHouseEquipChange then OnHouseUnEquip.
    // Nothing when the slot is empty.
    void UnEquip();

    HousePartEnum Part = HousePartEnum::LeftPaoTa;
    HouseEquipInstPtr EquipInst;  // mounted device, or null
};

using HousePartInstPtr = std::shared_ptr<HousePartInst>;

SAVE_RECORD_JSON(HousePartInst, Part, EquipInst)
