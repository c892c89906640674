// Cancelled delayed calls leave the queue at once and free their closures; the rest keep their order.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/sched/Scheduler.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

class Unit : public Component {
public:
    std::vector<std::string> Fired;
};

class CancelTest : public EngineTest {};

TEST_F(CancelTest, CancellingFreesTheCallAndItsClosureAtOnce) {
    Unit* u = GameObject::Create("U")->AddComponent<Unit>();
    auto payload = std::make_shared<int>(7);
    std::weak_ptr<int> watch = payload;
    u->Invoke("Cooldown", 1000, [payload] { (void)payload; });
    u->InvokeRepeating("Tick", 1000, 5, [payload] { (void)payload; });
    payload.reset();
    EXPECT_FALSE(watch.expired());
    EXPECT_EQ(Scheduler::QueuedInvocationCount(), 2u);

    u->CancelInvoke("Cooldown");
    EXPECT_FALSE(watch.expired());  // the repeating one still holds it
    EXPECT_EQ(Scheduler::QueuedInvocationCount(), 1u);
    u->CancelInvoke();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(Scheduler::QueuedInvocationCount(), 0u);
    EXPECT_FALSE(u->IsInvoking());
}

TEST_F(CancelTest, ReschedulingUnitsKeepTheQueueAtItsPendingSize) {
    std::vector<Unit*> units;
    for (int i = 0; i < 20; ++i) units.push_back(GameObject::Create("U")->AddComponent<Unit>());
    for (int frame = 0; frame < 200; ++frame) {
        for (Unit* u : units) {
            u->CancelInvoke("Cooldown");
            u->Invoke("Cooldown", 60, [u] { u->Fired.push_back("late"); });
        }
        Engine::Step(Engine::HeadlessFrameSeconds);
    }
    EXPECT_EQ(Scheduler::QueuedInvocationCount(), units.size());
    EXPECT_EQ(Scheduler::PendingInvocationCount(), units.size());
}

TEST_F(CancelTest, CallsCancelledWhileCallsRunKeepTheOthersInOrder) {
    Unit* u = GameObject::Create("U")->AddComponent<Unit>();
    auto held = std::make_shared<int>(1);
    std::weak_ptr<int> watch = held;
    // Due together, fired in scheduling order: A cancels its own repeating call (its closure lives
    // until it returns), then C; B and D still fire, and D is scheduled from inside A.
    u->InvokeRepeating("A", 0.1f, 0.1f, [u, held] {
        u->Fired.push_back("A" + std::to_string(*held));
        u->CancelInvoke("A");
        u->CancelInvoke("C");
        u->Invoke("D", 0, [u] { u->Fired.push_back("D"); });
        u->Fired.push_back("A-end" + std::to_string(*held));
    });
    held.reset();
    u->Invoke("B", 0.1f, [u] { u->Fired.push_back("B"); });
    u->Invoke("C", 0.1f, [u] { u->Fired.push_back("C"); });
    for (float t = 0.1f; t < 0.4f; t += 0.1f) u->Invoke("E", t, [u] { u->Fired.push_back("E"); });
    Engine::RunSeconds(0.5);
    EXPECT_EQ(u->Fired, (std::vector<std::string>{"A1", "A-end1", "B", "E", "D", "E", "E"}));
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(Scheduler::QueuedInvocationCount(), 0u);
}

}  // namespace
