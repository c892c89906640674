/*
 * Checks the order in which components wake, start, update and are disabled and destroyed while
 * the engine steps frames. Traced components append a line to one shared list from their
 * callbacks, and tests compare the whole list, so a missing, extra or reordered call fails. Hooks
 * on Start and Update let a test create or destroy objects in the middle of a frame. Other tests
 * watch handles, update counts or the engine's log instead. Tests that care only about later steps
 * empty the list again before running them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {
// Kept outside the components so that OnDestroy lines can still be read once the component that
// wrote them is gone.
std::vector<std::string> g_events;

class Traced : public Component {
public:
    explicit Traced(std::string tag) : Tag(std::move(tag)) {}
    std::string Tag;
    // Each hook runs after its own event is pushed, so whatever it causes is listed behind that
    // Start or Update line. An empty hook is skipped.
    std::function<void(Traced&)> OnStartDo, OnUpdateDo;

protected:
    void Awake() override { g_events.push_back(Tag + ".Awake"); }
    void OnEnable() override { g_events.push_back(Tag + ".OnEnable"); }
    void OnDisable() override { g_events.push_back(Tag + ".OnDisable"); }
    void Start() override {
        g_events.push_back(Tag + ".Start");
        if (OnStartDo) OnStartDo(*this);
    }
    void Update() override {
        g_events.push_back(Tag + ".Update");
        if (OnUpdateDo) OnUpdateDo(*this);
    }
    void OnDestroy() override { g_events.push_back(Tag + ".OnDestroy"); }
};

class Thrower : public Component {
protected:
    void Update() override { throw std::runtime_error("boom"); }
};

class Counter : public Component {
public:
    int Updates = 0;

protected:
    void Update() override { ++Updates; }
};

using Events = std::vector<std::string>;
}  // namespace

class LifecycleTest : public EngineTest {
protected:
    void SetUp() override {
        // The base set-up goes first, so the list is empty when the test body begins whatever that
        // set-up triggered.
        EngineTest::SetUp();
        g_events.clear();
    }
};

TEST_F(LifecycleTest, ObjectCreatedDuringAnotherStartStartsInTheSamePassBeforeUpdates) {
    auto* a = GameObject::Create("A")->AddComponent<Traced>("A");
    a->OnStartDo = [](Traced&) {
        GameObject::Create("B")->AddComponent<Traced>("B");
        g_events.push_back("A.Start returns");
    };
    EXPECT_EQ(g_events, (Events{"A.Awake", "A.OnEnable"}));  // created at once, started later
    g_events.clear();
    Engine::RunFrames(1);
    // B wakes inside AddComponent, hence before A.Start returns. Its own Start waits for A's to
    // finish but still comes ahead of the first Update.
    EXPECT_EQ(g_events,
              (Events{"A.Start", "B.Awake", "B.OnEnable", "A.Start returns", "B.Start", "A.Update", "B.Update"}));
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsNextFrame) {
    auto* a = GameObject::Create("A")->AddComponent<Traced>("A");
    a->OnUpdateDo = [](Traced& self) {
        GameObject::Create("B")->AddComponent<Traced>("B");
        self.OnUpdateDo = nullptr;
    };
    g_events.clear();
    Engine::RunFrames(1);
    EXPECT_EQ(g_events, (Events{"A.Start", "A.Update", "B.Awake", "B.OnEnable"}));
    g_events.clear();
    Engine::RunFrames(1);
    // B.Start precedes A.Update although A is older: pending starts are finished before the
    // updates begin.
    EXPECT_EQ(g_events, (Events{"B.Start", "A.Update", "B.Update"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationAndDisableEnableFollowTheFlag) {
    GameObject* go = GameObject::Create("Hidden", nullptr, false);
    GameObject* child = GameObject::Create("Child", &go->GetTransform());
    go->AddComponent<Traced>("P");
    child->AddComponent<Traced>("C");
    // The child's own flag is on, but its parent is inactive, so neither component wakes, not even
    // when a frame runs.
    EXPECT_TRUE(g_events.empty());
    Engine::RunFrames(1);
    EXPECT_TRUE(g_events.empty());
    go->SetActive(true);
    EXPECT_EQ(g_events, (Events{"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable"}));
    g_events.clear();
    child->SetActive(false);
    go->SetActive(false);  // child already inactive: only the parent is disabled
    // Under an inactive parent this only sets the flag. C.OnEnable comes with the parent's
    // activation on the next line, after P.OnEnable, and Awake is not repeated.
    child->SetActive(true);
    go->SetActive(true);
    EXPECT_EQ(g_events, (Events{"C.OnDisable", "P.OnDisable", "P.OnEnable", "C.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndHandlesThenTestFalse) {
    GameObject* root = GameObject::Create("Root");
    GameObject* victim = GameObject::Create("Victim", &root->GetTransform());
    victim->AddComponent<Traced>("V");
    Handle<GameObject> victimHandle(victim);
    Handle<Traced> componentHandle(victim->GetComponent<Traced>());
    bool foundAfterDestroy = false;
    int childrenAfterDestroy = -1;
    auto* killer = root->AddComponent<Traced>("K");
    killer->OnUpdateDo = [&](Traced& self) {
        // Destroy only requests removal, so the lookup and the child count that follow still see
        // the victim within this frame.
        Object::Destroy(victim);
        foundAfterDestroy = GameObject::Find("Victim") != nullptr;
        childrenAfterDestroy = root->GetTransform().ChildCount();
        self.OnUpdateDo = nullptr;
    };
    Engine::RunFrames(1);
    EXPECT_TRUE(foundAfterDestroy);
    EXPECT_EQ(childrenAfterDestroy, 1);
    // The victim gets its full frame, and its OnDisable and OnDestroy come after K.Update, the
    // last update of the frame.
    EXPECT_EQ(g_events, (Events{"V.Awake", "V.OnEnable", "K.Awake", "K.OnEnable", "V.Start", "K.Start", "V.Update",
                                "K.Update", "V.OnDisable", "V.OnDestroy"}));
    EXPECT_FALSE(victimHandle);
    EXPECT_FALSE(componentHandle);
    EXPECT_TRUE(victimHandle == nullptr);
    EXPECT_EQ(root->GetTransform().ChildCount(), 0);
    EXPECT_EQ(GameObject::Find("Victim"), nullptr);
    // Using a dead handle throws instead of reaching freed memory.
    EXPECT_THROW((void)victimHandle->Name(), std::runtime_error);
}

TEST_F(LifecycleTest, DestroyAfterADelayCountsScaledTime) {
    struct Case {
        float Scale;
        int64_t FreedAtFrame;  // -1: still alive after 120 frames
    };
    // A one-second delay takes 60 frames at normal speed and 30 at double speed. At scale 0 the
    // delay never runs down, so the loop gives up after 120 frames and freedAt stays -1.
    for (Case c : {Case{1, 60}, Case{2, 30}, Case{0, -1}}) {
        // Each case needs the frame count back at zero, since freedAt is compared with an absolute
        // frame number.
        Engine::Reset();
        Time::SetTimeScale(c.Scale);
        Handle<GameObject> h(GameObject::Create("Later"));
        Object::Destroy(h.Get(), 1.0f);
        int64_t freedAt = -1;
        for (int i = 0; i < 120 && freedAt < 0; ++i) {
            Engine::RunFrames(1);
            if (!h) freedAt = Time::FrameCount();
        }
        EXPECT_EQ(freedAt, c.FreedAtFrame) << "scale " << c.Scale;
    }
}

TEST_F(LifecycleTest, ComponentDestroyLeavesTheObjectAndDisabledComponentsSkipUpdate) {
    GameObject* go = GameObject::Create("Go");
    auto* counter = go->AddComponent<Counter>();
    auto* traced = go->AddComponent<Traced>("T");
    Engine::RunFrames(1);
    counter->SetEnabled(false);
    Engine::RunFrames(2);
    // One update from the frame before disabling, none from the two frames after it.
    EXPECT_EQ(counter->Updates, 1);
    Object::Destroy(traced);
    EXPECT_EQ(go->GetComponent<Traced>(), traced);  // still there until the frame ends
    Engine::RunFrames(1);
    EXPECT_EQ(go->GetComponent<Traced>(), nullptr);
    EXPECT_EQ(go->GetComponent<Counter>(), counter);
}

TEST_F(LifecycleTest, AnExceptionInAStepIsLoggedAndTheLoopGoesOn) {
    // The throwing object is created first. Three updates on the other one and three log entries
    // show that the exception ends neither the frame nor the loop.
    GameObject::Create("Bad")->AddComponent<Thrower>();
    auto* counter = GameObject::Create("Good")->AddComponent<Counter>();
    Engine::RunFrames(3);
    EXPECT_EQ(counter->Updates, 3);
    ASSERT_EQ(CountLogged(LogType::Exception), 3);
    EXPECT_EQ(Logged.front().Text, "boom");
}

TEST_F(LifecycleTest, ResetDestroysEverythingRunningOnDestroy) {
    GameObject* go = GameObject::Create("Kept");
    go->AddComponent<Traced>("K");
    // Being kept across scene loads must not exempt the object from Reset, which still runs its
    // OnDisable and OnDestroy.
    SceneManager::DontDestroyOnLoad(go);
    Handle<GameObject> h(go);
    Engine::RunFrames(5);
    g_events.clear();
    Engine::Reset();
    EXPECT_FALSE(h);
    EXPECT_EQ(g_events, (Events{"K.OnDisable", "K.OnDestroy"}));
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_TRUE(detail::AllGameObjects().empty());
}
