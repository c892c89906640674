// Each engine module lists its own template kinds; the registry knows them on first use.
#include <gtest/gtest.h>

#include "engine/res/ComponentRegistry.h"

namespace {

// Has no fields or behaviour of its own; it only supplies a type to register under a name the
// registry has not seen.
struct LateKind : eng::Component {};

TEST(ComponentRegistry, EveryEngineModuleRegistersItsKinds) {
    for (const char* kind :
         {"SkeletonAnimation", "SkeletonGraphic", "SpriteAnimator", "SpriteRenderer", "WorldText", "Camera", "FogOfWar",
          "FogOfWarUnit", "CircleCollider2D", "BoxCollider2D", "PolygonCollider2D", "AudioSource", "RectTransform",
          "Canvas", "Text", "Animator", "NavSurface2D", "NavSourceCache2D", "NavAgent2D"}) {
        EXPECT_TRUE(eng::ComponentRegistry::Has(kind)) << kind;
        EXPECT_NE(eng::ComponentRegistry::Create(kind), nullptr) << kind;
    }
}

TEST(ComponentRegistry, AModuleMadeAfterFirstUseRegistersAtOnce) {
    // Puts the registry's first use before the module below is made, so the test does not depend
    // on which tests ran earlier.
    ASSERT_TRUE(eng::ComponentRegistry::Has("Camera"));
    const eng::ComponentModule late{[] { eng::ComponentRegistry::Register<LateKind>("LateKind"); }};
    EXPECT_TRUE(eng::ComponentRegistry::Has("LateKind"));
    // The registry outlives this test, so the extra kind is taken out again.
    eng::ComponentRegistry::Unregister("LateKind");
}

}  // namespace
