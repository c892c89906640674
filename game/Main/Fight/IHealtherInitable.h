#pragma once
#include "Main/Fight/Healther.h"

namespace Main::Fight {

// A component the hero's weapon set-up initialises with the hero's record.
class IHealtherInitable {
public:
    virtual ~IHealtherInitable() = default;
    virtual void Init(const HealtherPtr& healther) = 0;
};

}  // namespace Main::Fight
