#pragma once
// Physics layers and tags the game names, and layer masks.
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace eng {

// One bit per layer (bit n = layer n).
using LayerMask = uint32_t;

class Layers {
public:
    static constexpr int Count = 32;
    static constexpr int Default = 0;
    static constexpr int Zombie = 1;
    static constexpr int House = 2;
    static constexpr int Player = 3;
    static constexpr int Skill = 4;
    static constexpr int Bullet = 5;
    static constexpr int BulletToPlayer = 6;
    static constexpr int PlayerBody = 7;
    static constexpr int Obstacle = 8;

    static constexpr LayerMask AllMask = 0xFFFFFFFFu;
    static constexpr LayerMask NoneMask = 0u;

    // Layer number of a name ("Zombie" -> 1); -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    // Name of a layer number; empty for an unnamed or out-of-range layer.
    static std::string_view LayerToName(int layer);
    // Mask of one layer; 0 for an out-of-range layer.
    static constexpr LayerMask MaskOf(int layer) { return layer >= 0 && layer < Count ? (1u << layer) : 0u; }
    // Mask of the named layers; an unknown name adds nothing and logs a warning.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    static bool Contains(LayerMask mask, int layer) { return (mask & MaskOf(layer)) != 0; }
};

// Tags compared by colliders' owners.
namespace Tags {
inline constexpr std::string_view Untagged = "Untagged";
// Spelled as the game's templates spell it.
inline constexpr std::string_view Obslacle = "Obslacle";
}  // namespace Tags

}  // namespace eng
