#pragma once
// A unit on the battle field that takes taps (house devices, mercenaries): the battle screen hands it the
// press on the first collider under the finger that carries one, and the release after it.
#include "engine/input/PointerEvents.h"

namespace Main::Fight {

class IFightPointer : public eng::IPointerDownHandler, public eng::IPointerUpHandler {};

}  // namespace Main::Fight
