#pragma once
// A marker placed on the picture of a disabled control; it has no behaviour.
#include "engine/core/Component.h"

namespace GM {

class ImageDisable : public eng::Component {};

}  // namespace GM
