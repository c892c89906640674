// Template kinds of the animation module.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SpriteAnimator.h"
#include "engine/res/ComponentRegistry.h"

namespace eng {
namespace {

const ComponentModule kAnimKinds{[] {
    ComponentRegistry::Register<SkeletonAnimation>("SkeletonAnimation");
    // SkeletonGraphic has no class of its own: its factory makes a SkeletonAnimation and sets
    // IsGraphic, which the one-argument form has no place for.
    ComponentRegistry::Register(
        "SkeletonGraphic",
        [] {
            auto graphic = std::make_unique<SkeletonAnimation>();
            graphic->IsGraphic = true;
            return graphic;
        },
        [](Component& c, TemplateFields& f) { static_cast<SkeletonAnimation&>(c).LoadFields(f); });
    ComponentRegistry::Register<SpriteAnimator>("SpriteAnimator");
}};

}  // namespace
}  // namespace eng
