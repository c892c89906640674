/*
 * Copies the rectangle's corners into the collider once, in Start, so later changes to the
 * rectangle's size do not reach the collider.
 */
#include "Main/UI/Common/UIPolygonColliderSetter.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/RectTransform.h"

namespace GM {

void UIPolygonColliderSetter::Start() {
    auto* collider = GetGameObject()->GetComponent<eng::PolygonCollider2D>();
    auto* rect = eng::RectTransform::Of(*GetGameObject());
    if (!collider || !rect) {
        eng::Log::Error("UIPolygonColliderSetter: \"" + GetGameObject()->Name() + "\" has no " +
                        (collider ? "RectTransform" : "PolygonCollider2D"));
        return;
    }
    std::vector<eng::Vector2> path;
    for (const eng::Vector3& corner : rect->WorldCorners()) {
        // The path is in local space. For an unrotated object at (100, 50) with scale 1, the world
        // corner (150, 70) becomes (50, 20).
        const eng::Vector3 local = GetTransform().InverseTransformPoint(corner);
        path.push_back({local.X, local.Y});
    }
    collider->SetPath(std::move(path));
}

}  // namespace GM
