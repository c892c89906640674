/*
 * Pairs seven layer numbers with names in the engine's global layer table, so that tests can use
 * the constants while engine code looks layers up by name. Register fills the table and Clear
 * empties it again.
 */
#pragma once
// Layer names engine tests use, registered by their fixtures (the engine itself names none).
#include "engine/physics/Layers.h"

namespace support {

struct TestLayers {
    // A new layer needs both a constant here and its SetName line in Register.
    static constexpr int Zombie = 1;
    static constexpr int House = 2;
    static constexpr int Player = 3;
    static constexpr int Skill = 4;
    static constexpr int Bullet = 5;
    static constexpr int BulletToPlayer = 6;
    static constexpr int PlayerBody = 7;

    static void Register() {
        eng::Layers::SetName(Zombie, "Zombie");
        eng::Layers::SetName(House, "House");
        eng::Layers::SetName(Player, "Player");
        eng::Layers::SetName(Skill, "Skill");
        eng::Layers::SetName(Bullet, "Bullet");
        eng::Layers::SetName(BulletToPlayer, "BulletToPlayer");
        eng::Layers::SetName(PlayerBody, "PlayerBody");
    }
    static void Clear() { eng::Layers::ClearNames(); }
};

}  // namespace support
