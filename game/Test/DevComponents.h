#pragma once
// Keyboard-driven development components; they exist only in development builds.
#ifdef HOLDOUT_DEV_BUILD
#include "engine/core/Component.h"

namespace GM {

// Key A: the child "Jian" dips 0.2 down and back over the length of the skeleton animation "animation",
// which plays once.
class TestSkill : public eng::Component {
protected:
    void Update() override;
};

// Registers the development components under their class names.
void RegisterDevComponents();

}  // namespace GM
#endif
