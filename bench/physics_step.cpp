// One fixed step of the collision world with 300 colliders spread over the battle field and moving.
#include <benchmark/benchmark.h>

#include <vector>

#include "Main/Common/GameLayers.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics2D.h"

using namespace eng;
using GM::GameLayers;

// Builds a fixed scene once, then times moving the colliders together with the physics step that
// follows. The seeded generator gives the same layout in every run. The moves cancel out in pairs,
// so the scene keeps its density however many iterations the library chooses.
static void BM_PhysicsStep300(benchmark::State& state) {
    Log::SetEcho(false);
    Engine::Reset();
    GameLayers::Register();
    Random rng(7);
    std::vector<GameObject*> movers;
    // 100 zombies, 150 bullets, 30 skill triggers (boxes), 20 static walls and obstacles.
    for (int i = 0; i < 300; ++i) {
        GameObject* go = GameObject::Create("C");
        go->GetTransform().SetPosition({rng.Range(-5.4f, 5.4f), rng.Range(-11.7f, 11.7f)});
        // The index picks the kind: 0-99, 100-249, 250-279 and 280-299.
        if (i < 100) {
            go->SetLayer(GameLayers::Zombie);
            go->AddComponent<CircleCollider2D>()->SetRadius(0.4f);
        } else if (i < 250) {
            go->SetLayer(GameLayers::Bullet);
            auto* c = go->AddComponent<CircleCollider2D>();
            c->SetRadius(0.1f);
            c->SetIsTrigger(true);
        } else if (i < 280) {
            go->SetLayer(GameLayers::Skill);
            auto* b = go->AddComponent<BoxCollider2D>();
            b->SetSize({1.5f, 0.6f});
            b->SetIsTrigger(true);
            go->GetTransform().SetLocalRotation(rng.Range(0.0f, 360.0f));
        } else {
            go->SetLayer(GameLayers::Obstacle);
            go->AddComponent<BoxCollider2D>()->SetSize({0.5f, 2});
        }
        // The last 20 objects are left out and never move.
        if (i < 280) movers.push_back(go);
    }
    // Without this, the 100 zombies alone could form 4,950 pairs among themselves.
    Physics2D::IgnoreLayerCollision(GameLayers::Zombie, GameLayers::Zombie);
    Physics2D::IgnoreLayerCollision(GameLayers::Bullet, GameLayers::Bullet);
    float dy = -0.05f;
    for (auto _ : state) {
        for (GameObject* go : movers) go->GetTransform().Translate({0, dy});
        // Flipping the sign moves everything down 0.05, then back up 0.05, so nothing drifts out
        // of the field.
        dy = -dy;
        Physics2D::Step();
    }
    state.counters["contacts"] = Physics2D::ContactCount();
    Engine::Reset();
}
BENCHMARK(BM_PhysicsStep300)->Unit(benchmark::kMicrosecond);
