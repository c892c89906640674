#pragma once
// The house: the wall's own health, defence and level.
#include <nlohmann/json.hpp>

#include "Save/HousePartInst.h"

class HouseInst {
public:
    // From which level id a slot opens: RightPaoTa 25, HeXin 15, JiGuan 45, otherwise 0.
    static int UnlockHousePartLevel(HousePartEnum part);
    // Appends a slot of that part to the player record's HousePartInsts unless one is there.
    void UnlockHousePart(HousePartEnum part);

    int Health = 0;
    int Defense = 0;
    int Level = 1;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(HouseInst, Health, Defense, Level)
