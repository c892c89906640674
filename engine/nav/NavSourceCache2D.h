#pragma once
// Obstacle shapes kept for a navigation surface, by object: each entry is a collider's world shape as it
// was when its object last refreshed it. A surface with a cache on its own object takes the cached
// shapes of an object instead of reading that object's colliders again, and when it does not collect
// from colliders itself, the cached shapes are its only obstacles. An entry counts while its object
// exists and is active.
//
// Template kind "NavSourceCache2D", no fields.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/Geometry2D.h"

namespace eng {

class GameObject;

struct NavSource2D {
    Handle<GameObject> Object;
    uint64_t ObjectId = 0;
    int Layer = 0;     // the object's layer at the refresh
    WorldShape Shape;  // the collider's world shape at the refresh
};

class NavSourceCache2D : public Component {
public:
    // Replaces the object's entries with the shapes of its colliders taking part now (none: no entry).
    void Refresh(GameObject& object);
    // Drops the object's entries.
    void Remove(const GameObject& object);
    void Clear() { _sources.clear(); }

    // Entries, in the order their objects first refreshed.
    const std::vector<NavSource2D>& Sources() const { return _sources; }
    // True when the object has an entry.
    bool Holds(const GameObject& object) const;
    // Entries whose object exists and is active.
    std::vector<const NavSource2D*> LiveSources() const;

protected:
    // A copy starts empty (the entries are the original's objects).
    std::unique_ptr<Component> Clone() const override {
        auto copy = std::make_unique<NavSourceCache2D>(*this);
        copy->Clear();
        return copy;
    }

private:
    std::vector<NavSource2D> _sources;
};

}  // namespace eng
