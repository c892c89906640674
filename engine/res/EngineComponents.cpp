/*
 * Binds the kind names written in templates to the engine's component classes, so that a name can
 * be turned into a component and its fields loaded. It has to run before templates are loaded,
 * because ParseComponents refuses a kind the registry does not hold.
 */
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SpriteAnimator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/FogOfWar.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/res/ComponentRegistry.h"

namespace eng {

void RegisterEngineComponents() {
    ComponentRegistry::Register<SkeletonAnimation>("SkeletonAnimation");
    // A second name for SkeletonAnimation. IsGraphic must be set on the new object before its
    // fields are loaded, so this kind passes its own factory and loader.
    ComponentRegistry::Register(
        "SkeletonGraphic",
        [] {
            auto graphic = std::make_unique<SkeletonAnimation>();
            graphic->IsGraphic = true;
            return graphic;
        },
        [](Component& c, TemplateFields& f) { static_cast<SkeletonAnimation&>(c).LoadFields(f); });
    ComponentRegistry::Register<SpriteAnimator>("SpriteAnimator");
    ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
    ComponentRegistry::Register<WorldText>("WorldText");
    ComponentRegistry::Register<CircleCollider2D>("CircleCollider2D");
    ComponentRegistry::Register<BoxCollider2D>("BoxCollider2D");
    ComponentRegistry::Register<PolygonCollider2D>("PolygonCollider2D");
    ComponentRegistry::Register<Camera>("Camera");
    ComponentRegistry::Register<AudioSource>("AudioSource");
    ComponentRegistry::Register<FogOfWar>("FogOfWar");
    ComponentRegistry::Register<FogOfWarUnit>("FogOfWarUnit");
}

}  // namespace eng
