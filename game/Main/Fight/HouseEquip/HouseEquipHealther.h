#pragma once
// The stat record of a mounted turret ("PaoTaLeftPaoTa", "PaoTaRightPaoTa"), in the battle's turret list.
#include "Main/Fight/Healther.h"

namespace GM {

class HouseEquipHealther : public Main::Fight::Healther {};

}  // namespace GM
