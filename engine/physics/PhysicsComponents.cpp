// Template kinds of the physics module.
#include "engine/physics/Collider2D.h"
#include "engine/res/ComponentRegistry.h"

namespace eng {
namespace {

const ComponentModule kPhysicsKinds{[] {
    ComponentRegistry::Register<CircleCollider2D>("CircleCollider2D");
    ComponentRegistry::Register<BoxCollider2D>("BoxCollider2D");
    ComponentRegistry::Register<PolygonCollider2D>("PolygonCollider2D");
}};

}  // namespace
}  // namespace eng
