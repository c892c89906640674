#pragma once
// The house: the wall's own health, defence and level, and its totals with devices and crystals.
#include <nlohmann/json.hpp>

#include "Save/HousePartInst.h"
#include "Save/SaveJson.h"

class HouseInst {
public:
    // ---- Queries ----
    // The current level is left by StageUp (its row has a stage cost), not LevelUp.
    bool NeedStageUp() const;
    // Level of the last row of TbHouseLevelUp.
    static int MaxLevel();
    // House level-up material (27) and stage-up material (28) of the current level.
    int LevelUpTuZhi() const;
    int StageUpMaterial() const;
    // Health or defence of the next level's row (the top row at the top) minus the current row's.
    int LevelUpAddHealth() const;
    int StageUpAddDefense() const;
    // From which level id a slot opens: RightPaoTa 25, HeXin 15, JiGuan 45, otherwise 0.
    static int UnlockHousePartLevel(HousePartEnum part);
    // Appends a slot of that part to the player record's HousePartInsts unless one is there.
    void UnlockHousePart(HousePartEnum part);
    bool IsPartUnlock(HousePartEnum part) const;
    // Health and defence the battle starts with: the wall's own plus devices, affixes and crystals.
    int FinalHealth() const;
    int FinalDefense() const;

    // ---- Changes (no spending, no save, no event) ----
    // Health step; false (nothing changes) at MaxLevel.
    bool LevelUp();
    // Defence step; false (nothing changes) at MaxLevel.
    bool StageUp();

    int Health = 0;
    int Defense = 0;
    int Level = 1;
};

SAVE_RECORD_JSON(HouseInst, Health, Defense, Level)
