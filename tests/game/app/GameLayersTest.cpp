/*
 * Registers the game's layers twice on a freshly reset engine, then looks up the layer names, the
 * tag and the collision matrix to see that they hold what GameLayers declares. The registrations
 * live in engine-wide state, so the test resets the engine before it starts and again at the end.
 */
#include <gtest/gtest.h>

#include "Main/Common/GameLayers.h"
#include "engine/core/Engine.h"
#include "engine/core/Tags.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics2D.h"

using GM::GameLayers;

TEST(GameLayers, RegistrationNamesTheLayersTheTagAndTheMatrix) {
    eng::Engine::Reset();
    GameLayers::Register();
    GameLayers::Register();  // again: no change, no error
    struct Name {
        const char* Text;
        int Layer;
    };
    for (const Name& n : {Name{"Zombie", GameLayers::Zombie},
                          {"House", GameLayers::House},
                          {"Player", GameLayers::Player},
                          {"Skill", GameLayers::Skill},
                          {"Bullet", GameLayers::Bullet},
                          {"BulletToPlayer", GameLayers::BulletToPlayer},
                          {"PlayerBody", GameLayers::PlayerBody}}) {
        EXPECT_EQ(eng::Layers::NameToLayer(n.Text), n.Layer) << n.Text;
    }
    EXPECT_TRUE(eng::Tags::IsRegistered("Obslacle"));
    // True means that the pair is ignored: Bullet passes through Player and Zombie through
    // BulletToPlayer, while the three pairs after them still collide.
    EXPECT_TRUE(eng::Physics2D::GetIgnoreLayerCollision(GameLayers::Bullet, GameLayers::Player));
    EXPECT_TRUE(eng::Physics2D::GetIgnoreLayerCollision(GameLayers::Zombie, GameLayers::BulletToPlayer));
    EXPECT_FALSE(eng::Physics2D::GetIgnoreLayerCollision(GameLayers::Bullet, GameLayers::Zombie));
    EXPECT_FALSE(eng::Physics2D::GetIgnoreLayerCollision(GameLayers::BulletToPlayer, GameLayers::PlayerBody));
    EXPECT_FALSE(eng::Physics2D::GetIgnoreLayerCollision(GameLayers::Zombie, GameLayers::House));
    eng::Engine::Reset();
}
