/*
 * Keeps a list of handles to the colliders now touching the marker, added on enter and removed on
 * exit. The queries count only handles that still resolve, so a collider destroyed without an exit
 * stops counting at once.
 */
#include "Main/UI/BuildMove.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace GM {

bool BuildMove::HasTrigger() const { return TriggerCount() > 0; }

int BuildMove::TriggerCount() const {
    return static_cast<int>(std::count_if(_triggerColliders.begin(), _triggerColliders.end(),
                                          [](const eng::Handle<eng::Collider2D>& c) { return c.Get() != nullptr; }));
}

void BuildMove::OnTriggerEnter2D(eng::Collider2D& other) {
    _triggerColliders.emplace_back(&other);
    eng::Log::Info("BuildMove enter: " + other.GetGameObject()->Name());
}

void BuildMove::OnTriggerExit2D(eng::Collider2D& other) {
    // Removes one entry per exit, matching the one entry each enter adds.
    auto it = std::find_if(_triggerColliders.begin(), _triggerColliders.end(),
                           [&other](const eng::Handle<eng::Collider2D>& c) { return c.Get() == &other; });
    if (it != _triggerColliders.end()) _triggerColliders.erase(it);
    // Entries of colliders destroyed meanwhile go too.
    std::erase_if(_triggerColliders, [](const eng::Handle<eng::Collider2D>& c) { return c.Get() == nullptr; });
    eng::Log::Info("BuildMove exit: " + other.GetGameObject()->Name());
}

}  // namespace GM
