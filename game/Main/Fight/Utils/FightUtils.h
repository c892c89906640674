#pragma once
// Battle helpers for modes, dialogs and house devices.
#include "Main/Fight/DamageContext.h"

class HouseEquipInst;

namespace Main::Fight {

class FightUtils {
public:
    // num zombies of row monsterId at random x in the zombie strip and y in [minY, maxY]; nothing (logged)
    // without the row or its template "Prefabs/Fight/Zombie/<id>".
    static void GenZombie(int monsterId, int num, int wave, float minY, float maxY);
    // A device's hit: the hero's attack x its inherited share through the affixes, x damageFactor.
    static DamageContext Damage(HouseEquipInst& houseEquipInst, float damageFactor);
};

}  // namespace Main::Fight
