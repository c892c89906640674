/*
 * Layer names live in one process-wide table indexed by layer number, where an empty string marks
 * an unnamed layer, and both the duplicate check and mask building go through the same linear name
 * search.
 */
#include "engine/physics/Layers.h"

#include <array>
#include <string>

#include "engine/log/Log.h"

namespace eng {

namespace {
std::array<std::string, Layers::Count>& Names() {
    // Built on first use, so slot 0 is named before any caller can read it.
    static std::array<std::string, Layers::Count> names = [] {
        std::array<std::string, Layers::Count> n;
        n[0] = "Default";
        return n;
    }();
    return names;
}
}  // namespace

bool Layers::SetName(int layer, std::string_view name) {
    if (layer <= 0 || layer >= Count) {
        Log::Error("Layers.SetName: layer " + std::to_string(layer) + " cannot be named");
        return false;
    }
    if (!name.empty()) {
        int other = NameToLayer(name);
        // Giving a layer the name it already has passes.
        if (other >= 0 && other != layer) {
            Log::Error("Layers.SetName: \"" + std::string(name) + "\" already names layer " + std::to_string(other));
            return false;
        }
    }
    Names()[static_cast<size_t>(layer)] = std::string(name);
    return true;
}

void Layers::ClearNames() {
    for (int i = 1; i < Count; ++i) Names()[static_cast<size_t>(i)].clear();
}

int Layers::NameToLayer(std::string_view name) {
    // Without this, an empty name would match the first unnamed layer.
    if (name.empty()) return -1;
    auto& names = Names();
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return static_cast<int>(i);
    }
    return -1;
}

// The view points into the table, so renaming or clearing that layer invalidates it.
std::string_view Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= Count) return {};
    return Names()[static_cast<size_t>(layer)];
}

LayerMask Layers::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask mask = 0;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        if (layer < 0) {
            Log::Warning("Unknown physics layer \"" + std::string(name) + "\"");
            continue;
        }
        // Names on layers 0 and 3 give 1 | 8 = 9; repeats change nothing.
        mask |= MaskOf(layer);
    }
    return mask;
}

}  // namespace eng
