#pragma once
// The settlement of a battle left unfinished (the program closed or killed in mid-battle): a defeat at the
// snapshot's hero level - 1, granted once with the diamonds to the piggy bank, before any new battle.
#include <string>

#include "Save/FightData.h"

namespace Main::Fight {

struct InterruptedSettlement {
    FightData::Settled Result = FightData::Settled::None;
    FightSettlement Rewards;  // what was granted (Granted only)
    int LevelId = 0;          // the snapshot's level (Granted only)
};

// Settles "fightData" of the current data folder into the player record through FightData::SettleInterrupted,
// with the rewards of RewardGenerator for a defeat. SaveFailed keeps the snapshot: no battle may start then.
InterruptedSettlement SettleInterruptedFight();

}  // namespace Main::Fight
