#pragma once
// One equipment piece of the hero.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Save/JingShiInst.h"
#include "Save/SaveJson.h"

// Equipment slots.
enum class EquipTypeEnum : int { Weapon = 1, XiangLian = 2, ShouTao = 3, YiFu = 4, YaoDai = 5, XieZi = 6 };

class EquipInst {
public:
    EquipInst() = default;
    // Quality 1 and the attack of its CfgEquip row.
    EquipInst(int dataId, EquipTypeEnum type);
    virtual ~EquipInst() = default;

    // Factor applied to the attack gain of a quality step.
    virtual float Grow() const { return 1.0f; }
    // Quality of a new piece.
    virtual int StartQuality() const { return 1; }

    int DataId = 0;
    int Level = 0;
    int Quality = 0;
    int QualityStar = 0;
    EquipTypeEnum Type = EquipTypeEnum::Weapon;
    int Attack = 0;
    // Socketed crystals per loadout key.
    std::map<std::string, std::vector<JingShiInstPtr>> KeyToJingShiInsts;
};

using EquipInstPtr = std::shared_ptr<EquipInst>;

void to_json(nlohmann::json& j, const EquipInst& e);
void from_json(const nlohmann::json& j, EquipInst& e);
