#pragma once
// Physics layer names and layer masks. Layer 0 is "Default"; the application names the others at
// start-up (SetName), before any template that names a layer is loaded. Names survive Engine::Reset.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace eng {

// One bit per layer (bit n = layer n).
using LayerMask = uint32_t;

class Layers {
public:
    static constexpr int Count = 32;
    static constexpr int Default = 0;

    static constexpr LayerMask AllMask = 0xFFFFFFFFu;
    static constexpr LayerMask NoneMask = 0u;

    // Names layer (1..31; an empty name clears it). False (logged) for an out-of-range layer, layer 0,
    // or a name another layer already has.
    static bool SetName(int layer, std::string_view name);
    // Forgets every name but "Default".
    static void ClearNames();

    // Layer number of a name; -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    // Name of a layer number; empty for an unnamed or out-of-range layer.
    static std::string_view LayerToName(int layer);
    // Mask of one layer; 0 for an out-of-range layer.
    static constexpr LayerMask MaskOf(int layer) { return layer >= 0 && layer < Count ? (1u << layer) : 0u; }
    // Mask of the named layers; an unknown name adds nothing and logs a warning.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    static bool Contains(LayerMask mask, int layer) { return (mask & MaskOf(layer)) != 0; }
};

}  // namespace eng
