// A battle-shaped frame: 150 zombies walking down to the wall and striking it, 300 projectiles flying
// up and each querying the collision world every frame, every unit with delayed calls, a routine and a
// tween. Reports the average and the heaviest headless frame, and how the heap grows over the run.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "Main/Common/GameLayers.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/sched/Routine.h"
#include "engine/sched/Scheduler.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

using namespace eng;
using GM::GameLayers;

namespace {

constexpr float FieldHalfWidth = 5.4f;
constexpr float FieldTop = 11.7f;
constexpr float WallY = -8.0f;

Random& Rng() {
    static Random rng(11);
    return rng;
}

size_t HeapInUse() { return mallinfo2().uordblks; }

// Walks down, strikes the wall on a cooldown re-armed at every strike, wobbles its body with a tween
// and blinks with a routine; after a few strikes it falls and comes back at the top.
class ProbeZombie : public Component, public IContactHandler2D {
public:
    int Hits = 0;
    int Strikes = 0;
    float Speed = 1;
    bool AtWall = false;
    bool Ready = true;
    Transform* Body = nullptr;

    void Start() override {
        Body = GetTransform().GetChild(0);
        Tweens::LocalRotate(Body->GetGameObject(), 8, 0.4f)->SetLoops(-1, LoopType::Yoyo);
        StartCoroutine(Blink());
        Respawn();
    }
    void Update() override {
        if (AtWall) {
            if (Ready) Strike();
            return;
        }
        Transform& t = GetTransform();
        t.Translate({0, -Speed * Time::DeltaTime(), 0});
        if (t.Position().Y <= WallY + 0.5f) AtWall = true;
    }
    void OnTriggerEnter2D(Collider2D&) override { ++Hits; }

private:
    void Strike() {
        Ready = false;
        ++Strikes;
        CancelInvoke("Cooldown");
        std::vector<float> payload(8, 1.0f);
        Invoke("Cooldown", 0.8f, [this, payload] { Ready = payload[0] > 0; });
        if (Strikes % 6 == 0) Respawn();
    }
    void Respawn() {
        AtWall = false;
        Ready = true;
        Speed = Rng().Range(0.6f, 1.6f);
        GetTransform().SetPosition(
            {Rng().Range(-FieldHalfWidth, FieldHalfWidth), FieldTop - Rng().Range(0.0f, 6.0f), 0});
    }
    Routine Blink() {
        while (true) {
            co_await WaitForSeconds{0.25f};
            Body->SetLocalScale(Hits % 2 ? Vector3{-1, 1, 1} : Vector3{1, 1, 1});
        }
    }
};

// Flies up; every frame asks the collision world for zombies around it; hitting one or leaving the
// field sends it back to the launcher, which re-arms its lifetime call.
class ProbeBullet : public Component {
public:
    Vector2 Velocity;
    int Hits = 0;

    void Start() override {
        Tweens::LocalRotate(GetTransform().GetChild(0)->GetGameObject(), 360, 0.5f, RotateMode::FastBeyond360)
            ->SetLoops(-1, LoopType::Incremental);
        StartCoroutine(Trail());
        Relaunch();
    }
    void Update() override {
        Transform& t = GetTransform();
        t.Translate(Vector3(Velocity * Time::DeltaTime()));
        Vector2 p = t.Position().XY();
        std::array<Collider2D*, 4> found{};
        int n = Physics2D::OverlapCircle(p, 0.15f, found, Layers::MaskOf(GameLayers::Zombie));
        if (n > 0) {
            ++Hits;
            Relaunch();
        } else if (p.Y > FieldTop || std::fabs(p.X) > FieldHalfWidth + 1) {
            Relaunch();
        }
    }

private:
    void Relaunch() {
        CancelInvoke("Expire");
        Invoke("Expire", 4.0f, [this] { Relaunch(); });
        float angle = Rng().Range(-0.5f, 0.5f);
        Velocity = {std::sin(angle) * 14, std::cos(angle) * 14};
        GetTransform().SetPosition({Rng().Range(-1.0f, 1.0f), WallY - 1, 0});
    }
    Routine Trail() {
        while (true) co_await WaitForSeconds{0.1f};
    }
};

void BuildBattle() {
    Log::SetEcho(false);
    Engine::Reset();
    GameLayers::Register();
    Rng().Seed(11);
    GameObject* wall = GameObject::Create("Wall");
    wall->SetLayer(GameLayers::House);
    wall->GetTransform().SetPosition({0, WallY, 0});
    wall->AddComponent<BoxCollider2D>()->SetSize({2 * FieldHalfWidth, 0.6f});
    for (int i = 0; i < 150; ++i) {
        GameObject* z = GameObject::Create("Zombie" + std::to_string(i));
        z->SetLayer(GameLayers::Zombie);
        GameObject::Create("Body", &z->GetTransform());
        GameObject::Create("HpBar", &z->GetTransform())->GetTransform().SetLocalPosition({0, 0.8f, 0});
        z->AddComponent<CircleCollider2D>()->SetRadius(0.4f);
        z->AddComponent<ProbeZombie>();
    }
    for (int i = 0; i < 300; ++i) {
        GameObject* b = GameObject::Create("Bullet" + std::to_string(i));
        b->SetLayer(GameLayers::Bullet);
        GameObject::Create("Sprite", &b->GetTransform());
        auto* c = b->AddComponent<CircleCollider2D>();
        c->SetRadius(0.1f);
        c->SetIsTrigger(true);
        b->AddComponent<ProbeBullet>();
    }
    Physics2D::IgnoreLayerCollision(GameLayers::Zombie, GameLayers::Zombie);
    Physics2D::IgnoreLayerCollision(GameLayers::Bullet, GameLayers::Bullet);
    Engine::RunFrames(60);  // starts, and the first second of the battle
}

// A minute of battle (3,600 headless frames), each frame timed on its own, played three times from the
// same seed. The run is deterministic, so frame k does the same work every time: the least of its three
// times is its cost without the machine's interruptions, and the heaviest frame is the largest of those.
// max_frame_ms is the raw largest single time seen, interruptions included.
void BM_BattleProbe(benchmark::State& state) {
    constexpr int Frames = 3600;
    constexpr int Runs = 3;
    std::vector<double> ms(Frames), least(Frames, 1e9);
    std::vector<double> avgs;
    double rawMax = 0, growth = 0;
    for (auto _ : state) {
        for (int run = 0; run < Runs; ++run) {
            state.PauseTiming();
            BuildBattle();
            size_t heapBefore = HeapInUse();
            state.ResumeTiming();
            for (int f = 0; f < Frames; ++f) {
                auto t0 = std::chrono::steady_clock::now();
                Engine::Step(Engine::HeadlessFrameSeconds);
                ms[f] = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            }
            state.PauseTiming();
            growth = (static_cast<double>(HeapInUse()) - static_cast<double>(heapBefore)) / (1024.0 * 1024.0);
            double sum = 0;
            for (int f = 0; f < Frames; ++f) {
                sum += ms[f];
                least[f] = std::min(least[f], ms[f]);
                rawMax = std::max(rawMax, ms[f]);
            }
            avgs.push_back(sum / Frames);
            state.counters["contacts"] = Physics2D::ContactCount();
            state.counters["pending_calls"] = static_cast<double>(Scheduler::PendingInvocationCount());
            Engine::Reset();
            state.ResumeTiming();
        }
    }
    std::sort(avgs.begin(), avgs.end());
    std::vector<double> sorted = least;
    std::sort(sorted.begin(), sorted.end());
    state.counters["avg_frame_ms"] = avgs[avgs.size() / 2];
    state.counters["heaviest_frame_ms"] = sorted.back();
    state.counters["max_frame_ms"] = rawMax;
    state.counters["heap_growth_MB"] = growth;
}
BENCHMARK(BM_BattleProbe)->Iterations(1)->Unit(benchmark::kMillisecond);

// Units that re-arm a long cooldown every frame (cancel, then schedule again with a closure holding
// some data): the heap must stay flat however long it runs.
class Rearmer : public Component {
public:
    int Fired = 0;
    void Update() override {
        CancelInvoke("Cooldown");
        std::vector<char> payload(256, 1);
        Invoke("Cooldown", 60.0f, [this, payload] { Fired += payload[0]; });
    }
};

void BM_RescheduleChurn(benchmark::State& state) {
    Log::SetEcho(false);
    Engine::Reset();
    for (int i = 0; i < 450; ++i) GameObject::Create("Unit")->AddComponent<Rearmer>();
    Engine::RunFrames(2);
    size_t before = HeapInUse();
    for (auto _ : state) Engine::Step(Engine::HeadlessFrameSeconds);
    state.counters["heap_growth_MB"] =
        (static_cast<double>(HeapInUse()) - static_cast<double>(before)) / (1024.0 * 1024.0);
    state.counters["frames"] = static_cast<double>(state.iterations());
    Engine::Reset();
}
BENCHMARK(BM_RescheduleChurn)->Iterations(3600)->Unit(benchmark::kMicrosecond);

}  // namespace
