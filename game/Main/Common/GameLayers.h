#pragma once
// The game's physics layers, its layer collision matrix and its tags, registered with the engine at
// start-up (before any template that names them is loaded).
#include <string_view>

namespace GM {

struct GameLayers {
    static constexpr int Zombie = 1;
    static constexpr int House = 2;
    static constexpr int Player = 3;
    static constexpr int Skill = 4;
    static constexpr int Bullet = 5;
    static constexpr int BulletToPlayer = 6;
    static constexpr int PlayerBody = 7;
    static constexpr int Obstacle = 8;
    // A mercenary's range circle: only zombies reach it.
    static constexpr int YongBing = 9;
    // The fortress: its tap areas and the house, which its walkers go around (they touch nothing), and
    // its placement markers with the walls of the building band (they touch only each other).
    static constexpr int YaoSai = 10;
    static constexpr int YaoSaiMove = 11;

    // Spelled as the game's templates spell it.
    static constexpr std::string_view ObslacleTag = "Obslacle";

    // Names the layers, defines the tags and sets the collision matrix; safe to call again (and needed
    // again after Engine::Reset, which clears the matrix but keeps names and tags).
    static void Register();
};

}  // namespace GM
