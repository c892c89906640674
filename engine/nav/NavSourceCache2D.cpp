/*
 * Keeps snapshots of collider shapes in one flat list, grouped by object through the instance id.
 * Refresh replaces an object's group in place, and LiveSources filters the list at reading time
 * without removing entries.
 */
#include "engine/nav/NavSourceCache2D.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace eng {

void NavSourceCache2D::Refresh(GameObject& object) {
    const uint64_t id = object.InstanceId();
    auto first = std::find_if(_sources.begin(), _sources.end(), [&](const NavSource2D& s) { return s.ObjectId == id; });
    // Nothing before this index is erased, so it stays valid: refreshing object 2 in [1, 2, 2, 3]
    // with one collider gives [1, 2, 3]. An object not yet held gets the end of the list.
    size_t at = static_cast<size_t>(first - _sources.begin());
    std::erase_if(_sources, [&](const NavSource2D& s) { return s.ObjectId == id; });
    std::vector<NavSource2D> fresh;
    for (Collider2D* collider : object.GetComponents<Collider2D>()) {
        if (!collider->IsRegistered()) continue;
        fresh.push_back({Handle<GameObject>(&object), id, object.Layer(), collider->WorldShapeNow()});
    }
    _sources.insert(_sources.begin() + static_cast<std::ptrdiff_t>(std::min(at, _sources.size())), fresh.begin(),
                    fresh.end());
}

void NavSourceCache2D::Remove(const GameObject& object) {
    std::erase_if(_sources, [&](const NavSource2D& s) { return s.ObjectId == object.InstanceId(); });
}

bool NavSourceCache2D::Holds(const GameObject& object) const {
    return std::any_of(_sources.begin(), _sources.end(),
                       [&](const NavSource2D& s) { return s.ObjectId == object.InstanceId(); });
}

std::vector<const NavSource2D*> NavSourceCache2D::LiveSources() const {
    std::vector<const NavSource2D*> out;
    for (const NavSource2D& s : _sources) {
        GameObject* go = s.Object.Get();
        // These pointers lead into _sources, so they must not be used after a Refresh, Remove or
        // Clear.
        if (go && !go->IsDestroying() && go->ActiveInHierarchy()) out.push_back(&s);
    }
    return out;
}

}  // namespace eng
