// Template kinds of the render module.
#include "engine/render/Camera.h"
#include "engine/render/FogOfWar.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/res/ComponentRegistry.h"

namespace eng {
namespace {

// Ties the kind names used in templates to their component types. The names are plain strings,
// independent of the C++ class names, so renaming a class must leave its string as it is for
// existing templates to load.
const ComponentModule kRenderKinds{[] {
    ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
    ComponentRegistry::Register<WorldText>("WorldText");
    ComponentRegistry::Register<Camera>("Camera");
    ComponentRegistry::Register<FogOfWar>("FogOfWar");
    ComponentRegistry::Register<FogOfWarUnit>("FogOfWarUnit");
    ComponentRegistry::Register<SortingGroup>("SortingGroup");
}};

}  // namespace
}  // namespace eng
