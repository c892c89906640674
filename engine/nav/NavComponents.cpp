// Template kinds of the navigation module.
#include "engine/nav/NavAgent2D.h"
#include "engine/nav/NavSourceCache2D.h"
#include "engine/nav/NavSurface2D.h"
#include "engine/res/ComponentRegistry.h"

namespace eng {
namespace {

const ComponentModule kNavKinds{[] {
    ComponentRegistry::Register<NavSurface2D>("NavSurface2D");
    ComponentRegistry::Register<NavSourceCache2D>("NavSourceCache2D");
    ComponentRegistry::Register<NavAgent2D>("NavAgent2D");
}};

}  // namespace
}  // namespace eng
