#pragma once
// The wall's stat record, built new for every battle.
#include "Main/Fight/Healther.h"

namespace Main::Fight {

class HouseHealther : public Healther {
public:
    // World y of the wall's range line (its object's child "Range"); 0 without one.
    float RangeY() const;
};

}  // namespace Main::Fight
