/*
 * Finds the wall's range line by looking up the child on each call, so a moved line is picked up
 * at once.
 */
#include "Main/Fight/House/HouseHealther.h"

#include "engine/log/Log.h"

namespace Main::Fight {

float HouseHealther::RangeY() const {
    eng::GameObject* house = Transform.Get();
    eng::Transform* range = house ? house->GetTransform().TryFind("Range") : nullptr;
    if (!range) {
        eng::Log::Error("HouseHealther: the wall has no child \"Range\"");
        return 0;
    }
    return range->Position().Y;
}

}  // namespace Main::Fight
