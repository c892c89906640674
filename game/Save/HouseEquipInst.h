#pragma once
// An owned house device.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace cfg {
class CfgHouseEquip;
}

class HouseEquipInst {
public:
    HouseEquipInst() = default;

    // The CfgHouseEquip row of DataId; throws when there is none.
    const cfg::CfgHouseEquip& Data() const;
    // Device kinds a player can own: rows in file order whose id is not 16, 17 or 18 and whose name is not empty.
    static std::vector<const cfg::CfgHouseEquip*> ValidHouseEquip();

    std::string Id;   // GUID text, given when granted
    int DataId = 0;   // CfgHouseEquip id
    int Level = 0;
    int Quality = 0;  // 1..7
    bool isNew = false;
    int Attack = 0;
    int Health = 0;
    std::vector<int> SkillIds;  // affix ids
};

using HouseEquipInstPtr = std::shared_ptr<HouseEquipInst>;

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(HouseEquipInst, Id, DataId, Level, Quality, isNew, Attack, Health,
                                                SkillIds)
