#pragma once
// A path over a navigation surface: its corners from the start to the end (world units, z 0).
#include <vector>

#include "engine/core/Vector.h"

namespace eng {

enum class NavPathStatus {
    Invalid,   // no path: nothing walkable, or no surface built
    Complete,  // ends at the goal (or at the walkable point nearest to a goal off the walkable cells)
    Partial,   // the goal cannot be reached: ends at the reachable cell nearest to it
};

struct NavPath {
    // The start, each turn, then the end; empty for an invalid path.
    std::vector<Vector3> Corners;
    NavPathStatus Status = NavPathStatus::Invalid;

    void Clear() {
        Corners.clear();
        Status = NavPathStatus::Invalid;
    }
};

}  // namespace eng
