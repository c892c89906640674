#pragma once
// The placement marker of a fortress building (its "Move" child): tells whether the marker's trigger
// overlaps anything while the building is being placed. Each overlap that starts or ends writes the other
// collider's object name to the developer log.
// Template kind "BuildMove".
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider2D.h"

namespace GM {

class BuildMove : public eng::Component, public eng::IContactHandler2D {
public:
    // True while some collider overlaps the marker.
    bool HasTrigger() const;
    // Colliders overlapping now, in the order they started to.
    int TriggerCount() const;

    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void OnTriggerExit2D(eng::Collider2D& other) override;

protected:
    // A copy starts with no overlaps.
    std::unique_ptr<eng::Component> Clone() const override { return std::make_unique<BuildMove>(); }

private:
    std::vector<eng::Handle<eng::Collider2D>> _triggerColliders;
};

}  // namespace GM
