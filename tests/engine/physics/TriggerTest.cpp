// Trigger and collision callbacks of the collision world, stepped by the real frame loop.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/time/Time.h"
#include "support/TestLayers.h"

using namespace eng;
using L = support::TestLayers;

namespace {

// Filled by every Recorder in the scene, in the order the callbacks arrive, and emptied by Take.
std::vector<std::string> g_events;

// Writes "self+other" on enter, "self-other" on exit, "self*other" on collision enter.
class Recorder : public Component, public IContactHandler2D {
public:
    void OnTriggerEnter2D(Collider2D& other) override { Add("+", other); }
    void OnTriggerExit2D(Collider2D& other) override { Add("-", other); }
    void OnCollisionEnter2D(Collider2D& other) override { Add("*", other); }

private:
    // When both objects carry a Recorder, one contact gives two strings, such as "A+B" and "B+A".
    void Add(const char* sign, Collider2D& other) {
        g_events.push_back(GetGameObject()->Name() + sign + other.GetGameObject()->Name());
    }
};

// Runs a callback in its FixedUpdate (before that fixed step's physics).
class FixedHook : public Component {
public:
    // Used once: it is cleared before it runs.
    std::function<void()> Fn;

protected:
    void FixedUpdate() override {
        if (Fn) {
            // Moved out first, so the callback may set a new Fn for the next step without it being
            // wiped afterwards. The explicit null is needed because a moved-from std::function is
            // not guaranteed to be empty.
            auto fn = std::move(Fn);
            Fn = nullptr;
            fn();
        }
    }
};

class TriggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        L::Register();
        // Cleared after the reset, so events sent while an earlier scene goes down are dropped
        // too.
        g_events.clear();
    }
    void TearDown() override {
        Engine::Reset();
        L::Clear();
    }

    // Every circle carries a Recorder, so a contact between two of them is reported from both
    // sides.
    static GameObject* Circle(const std::string& name, Vector2 at, float radius, bool trigger,
                              int layer = Layers::Default) {
        GameObject* go = GameObject::Create(name);
        go->GetTransform().SetPosition(at);
        go->SetLayer(layer);
        auto* c = go->AddComponent<CircleCollider2D>();
        c->SetRadius(radius);
        c->SetIsTrigger(trigger);
        go->AddComponent<Recorder>();
        return go;
    }
    // Frames until one more fixed step (and its physics) has run.
    static void NextFixedStep() {
        double before = Time::FixedTime();
        // A frame may be shorter than a fixed step, so several can be needed. The limit of 10 ends
        // the loop when fixed time stands still, as it does at time scale 0.
        for (int i = 0; i < 10 && Time::FixedTime() == before; ++i) Engine::Step(Engine::HeadlessFrameSeconds);
    }
    // Hands over the events since the last call and empties the list, so each expectation covers
    // only its own stretch of time.
    static std::vector<std::string> Take() {
        auto out = g_events;
        g_events.clear();
        return out;
    }
};

using Events = std::vector<std::string>;

// One scenario over two fixed steps. Either callback may be null and is then skipped. A Between
// that calls Take itself removes those events from Second.
struct TriggerCase {
    const char* Name;
    std::function<void(GameObject* a, GameObject* b)> Before;   // before the first step
    std::function<void(GameObject* a, GameObject* b)> Between;  // after the first step's events are taken
    Events First, Second;
};

TEST_F(TriggerTest, TableOfTriggerCases) {
    const std::vector<TriggerCase> cases = {
        {"enter, then staying inside is silent", nullptr, nullptr, {"A+B", "B+A"}, {}},
        {"exit on move",
         nullptr,
         [](GameObject*, GameObject* b) {
             // The radii add up to 1, so a distance of 5 ends the contact. The exit is found by
             // the next step.
             b->GetTransform().SetPosition({5, 0});
         },
         {"A+B", "B+A"},
         {"A-B", "B-A"}},
        {"exit at once on disabling the collider",
         nullptr,
         [](GameObject*, GameObject* b) {
             b->GetComponent<Collider2D>()->SetEnabled(false);
             // Taking the events here, before another step runs, proves that the exit is sent from
             // inside SetEnabled. Second is empty because the step has nothing left to report.
             EXPECT_EQ(Take(), (Events{"A-B", "B-A"}));
         },
         {"A+B", "B+A"},
         {}},
        {"exit at once on deactivating the object",
         nullptr,
         [](GameObject*, GameObject* b) {
             b->SetActive(false);
             // The same check for SetActive: both exits have arrived by the time the call returns.
             EXPECT_EQ(Take(), (Events{"A-B", "B-A"}));
         },
         {"A+B", "B+A"},
         {}},
        {"layers the matrix keeps apart never meet",
         [](GameObject* a, GameObject* b) {
             a->SetLayer(L::Zombie);
             b->SetLayer(L::Bullet);
             Physics2D::IgnoreLayerCollision(L::Zombie, L::Bullet);
         },
         nullptr,
         {},
         {}},
        {"an include set overrides the matrix",
         [](GameObject* a, GameObject* b) {
             a->SetLayer(L::Zombie);
             b->SetLayer(L::Bullet);
             Physics2D::IgnoreLayerCollision(L::Zombie, L::Bullet);
             // Only B names the other layer; one side's include set is enough to allow the pair.
             b->GetComponent<Collider2D>()->SetIncludeLayers(Layers::MaskOf(L::Zombie));
         },
         nullptr,
         {"A+B", "B+A"},
         {}},
        {"an exclude set wins over an include set",
         [](GameObject* a, GameObject* b) {
             a->SetLayer(L::Zombie);
             b->GetComponent<Collider2D>()->SetIncludeLayers(Layers::MaskOf(L::Zombie));
             // B still has the default layer, so A's exclude set rejects it although B's include
             // set asks for A.
             a->GetComponent<Collider2D>()->SetExcludeLayers(Layers::MaskOf(Layers::Default));
         },
         nullptr,
         {},
         {}},
        {"a layer change at run time ends the pair at the next step",
         nullptr,
         [](GameObject*, GameObject* b) {
             Physics2D::IgnoreLayerCollision(Layers::Default, L::BulletToPlayer);
             // The circles do not move; only the new layer separates them. The enters were sent
             // under the old layer, so the exits are still owed.
             b->SetLayer(L::BulletToPlayer);
         },
         {"A+B", "B+A"},
         {"A-B", "B-A"}},
        {"a pooled collider restoring its saved include and exclude sets ends the pair they allowed",
         [](GameObject* a, GameObject* b) {
             a->SetLayer(L::Zombie);
             b->SetLayer(L::Bullet);
             Physics2D::IgnoreLayerCollision(L::Zombie, L::Bullet);
             auto* c = b->GetComponent<Collider2D>();
             c->SetIncludeLayers(Layers::MaskOf(L::Zombie));  // changed while in use
             c->SetExcludeLayers(Layers::MaskOf(L::House));
         },
         [](GameObject*, GameObject* b) {
             auto* c = b->GetComponent<Collider2D>();  // back in the pool: the template's sets again
             // With both sets empty the matrix decides again, and it keeps Zombie and Bullet
             // apart, so the running contact has to end.
             c->SetIncludeLayers(Layers::NoneMask);
             c->SetExcludeLayers(Layers::NoneMask);
         },
         {"A+B", "B+A"},
         {"A-B", "B-A"}},
        {"a layer change can also start a pair",
         [](GameObject*, GameObject* b) {
             Physics2D::IgnoreLayerCollision(Layers::Default, L::Zombie);
             b->SetLayer(L::Zombie);
         },
         [](GameObject*, GameObject* b) { b->SetLayer(L::House); },
         {},
         {"A+B", "B+A"}},
    };
    for (const TriggerCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Engine::Reset();
        g_events.clear();
        // A is a trigger and B is solid. Their centres are 0.8 apart with radii of 0.5 each, so
        // they overlap by 0.2 unless a case changes something.
        GameObject* a = Circle("A", {0, 0}, 0.5f, true);
        GameObject* b = Circle("B", {0.8f, 0}, 0.5f, false);
        if (c.Before) c.Before(a, b);
        NextFixedStep();
        EXPECT_EQ(Take(), c.First);
        if (c.Between) c.Between(a, b);
        NextFixedStep();
        EXPECT_EQ(Take(), c.Second);
    }
}

TEST_F(TriggerTest, ColliderCreatedAndDestroyedInTheSameStepSendsNothing) {
    Circle("A", {0, 0}, 0.5f, true);
    auto* hook = GameObject::Create("Hook")->AddComponent<FixedHook>();
    // C would overlap A, but it is created and destroyed in FixedUpdate, before that step's
    // physics can pair them.
    hook->Fn = [] {
        GameObject* c = Circle("C", {0.2f, 0}, 0.5f, false);
        Object::Destroy(c);
    };
    NextFixedStep();
    // Extra frames give a late enter or exit the chance to show up.
    Engine::RunFrames(3);
    EXPECT_EQ(Take(), Events{});
}

TEST_F(TriggerTest, DestroyingAnObjectInsideATriggerSendsTheExitOnce) {
    GameObject* a = Circle("A", {0, 0}, 0.5f, true);
    GameObject* b = Circle("B", {0.8f, 0}, 0.5f, false);
    NextFixedStep();
    // Drops the two enter events so that only what the destruction causes is checked.
    Take();
    Object::Destroy(b);
    Engine::RunFrames(3);
    // The dying object's own handlers are torn down; the survivor hears the exit once.
    EXPECT_EQ(Take(), Events{"A-B"});
    EXPECT_EQ(a->GetComponent<Collider2D>()->IsRegistered(), true);
    // The pair itself must be gone too, not just reported as ended.
    EXPECT_EQ(Physics2D::ContactCount(), 0);
}

TEST_F(TriggerTest, EventsComeOncePerPairInCreationOrder) {
    // Older colliders first, whatever the positions; each pair's older side first.
    Circle("Z", {3, 0}, 0.5f, true);
    Circle("Y", {0, 0}, 0.5f, true);
    Circle("X", {0.5f, 0}, 0.5f, false);
    Circle("W", {3.5f, 0}, 0.5f, false);
    NextFixedStep();
    // Z is the oldest collider, so its pair comes first although it lies to the right of Y and X.
    // Z and X are 2.5 apart and do not meet.
    EXPECT_EQ(Take(), (Events{"Z+W", "W+Z", "Y+X", "X+Y"}));
}

TEST_F(TriggerTest, TwoSolidCollidersGetCollisionEnterOnlyOnce) {
    Circle("A", {0, 0}, 0.5f, false);
    GameObject* b = Circle("B", {0.8f, 0}, 0.5f, false);
    NextFixedStep();
    EXPECT_EQ(Take(), (Events{"A*B", "B*A"}));
    NextFixedStep();
    b->GetTransform().SetPosition({4, 0});
    NextFixedStep();
    // Neither staying in contact nor moving apart adds anything: no second enter, and no trigger
    // exit for a pair of solids.
    EXPECT_EQ(Take(), Events{});
}

TEST_F(TriggerTest, DisablingAColliderInsideAnEnterCallbackCancelsItsOtherEnters) {
    // A disables C when it meets B; C's pending enter with A is never sent, so no unmatched exit either.
    class Disabler : public Component, public IContactHandler2D {
    public:
        GameObject* Victim = nullptr;
        void OnTriggerEnter2D(Collider2D&) override { Victim->GetComponent<Collider2D>()->SetEnabled(false); }
    };
    // A overlaps B at 0.5 and C at 0.6, while B and C are 1.1 apart and do not touch. B is older
    // than C, so the A-B enter is delivered while A-C is still waiting.
    GameObject* a = Circle("A", {0, 0}, 0.5f, true);
    Circle("B", {0.5f, 0}, 0.5f, false);
    GameObject* c = Circle("C", {-0.6f, 0}, 0.5f, false);
    a->AddComponent<Disabler>()->Victim = c;
    NextFixedStep();
    EXPECT_EQ(Take(), (Events{"A+B", "B+A"}));
}

TEST_F(TriggerTest, NoContactsWhilePaused) {
    Circle("A", {0, 0}, 0.5f, true);
    Circle("B", {0.8f, 0}, 0.5f, false);
    Time::SetTimeScale(0);
    // Runs plain frames, because no fixed step can be waited for while time is stopped.
    Engine::RunFrames(10);
    EXPECT_EQ(Take(), Events{});
    Time::SetTimeScale(1);
    NextFixedStep();
    // The overlap that existed during the pause is reported as a normal enter once time runs
    // again.
    EXPECT_EQ(Take(), (Events{"A+B", "B+A"}));
}

TEST_F(TriggerTest, ShapesFollowRotationScaleAndParents) {
    // A long thin box turned 90 degrees under a parent scaled 2x reaches a point 3 units up.
    GameObject* parent = GameObject::Create("Parent");
    parent->GetTransform().SetLocalScale({2, 2, 1});
    GameObject* beam = GameObject::Create("Beam", &parent->GetTransform());
    beam->GetTransform().SetLocalRotation(90);
    auto* box = beam->AddComponent<BoxCollider2D>();
    // Scaled by 2 the box is 8 by 0.4, and the turn stands it upright: it reaches 4 units up but
    // only 0.2 to the side. Up at 3.5 is therefore hit and Side at 3.5 is not.
    box->SetSize({4, 0.2f});
    box->SetIsTrigger(true);
    beam->AddComponent<Recorder>();
    Circle("Up", {0, 3.5f}, 0.1f, false);
    Circle("Side", {3.5f, 0}, 0.1f, false);
    NextFixedStep();
    EXPECT_EQ(Take(), (Events{"Beam+Up", "Up+Beam"}));
    Bounds b = box->GetBounds();
    EXPECT_NEAR(b.Size().X, 0.4f, 1e-4);
    EXPECT_NEAR(b.Size().Y, 8.0f, 1e-4);
}

TEST_F(TriggerTest, AColliderGrowingPastTheGridAndBackKeepsItsNeighboursPlaced) {
    // Three small triggers and two large ones share a layer with the grower, so its moves between the
    // cells and the large list shuffle the lists they sit in; every contact and query stays right.
    Circle("G", {0, 0}, 0.2f, true, L::Zombie);
    std::vector<GameObject*> small = {Circle("S1", {0.3f, 0}, 0.2f, false, L::Zombie),
                                      Circle("S2", {6, 0}, 0.2f, false, L::Zombie),
                                      Circle("S3", {-9, 4}, 0.2f, false, L::Zombie)};
    Circle("L1", {40, 40}, 9, false, L::Zombie);
    Circle("L2", {-40, -40}, 9, false, L::Zombie);
    auto* grower = GameObject::Find("G")->GetComponent<CircleCollider2D>();
    NextFixedStep();
    EXPECT_EQ(Take(), (Events{"G+S1", "S1+G"}));
    grower->SetRadius(12);  // more cells than the grid keeps for one collider
    NextFixedStep();
    // At radius 12 the grower reaches S2, 6 away, and S3, about 9.8 away. S1 was already in
    // contact and stays silent; L1 and L2 are still far out of reach.
    EXPECT_EQ(Take(), (Events{"G+S2", "S2+G", "G+S3", "S3+G"}));
    // Both G and S3 cover this point, and the older G is returned even while it is large.
    EXPECT_EQ(Physics2D::OverlapPoint({-9, 4}, Layers::MaskOf(L::Zombie))->GetGameObject()->Name(), "G");
    small[1]->GetTransform().SetPosition({20, 0});  // moves while the grower is large
    grower->SetRadius(0.2f);
    NextFixedStep();
    // Small again, the grower loses S2 and S3 but still touches S1, which is 0.3 away against a
    // reach of 0.4.
    EXPECT_EQ(Take(), (Events{"G-S2", "S2-G", "G-S3", "S3-G"}));
    grower->GetTransform().SetPosition({20, 0.1f});
    NextFixedStep();
    // The exit comes before the enter here because S1 is older than S2, so its pair is handled
    // first.
    EXPECT_EQ(Take(), (Events{"G-S1", "S1-G", "G+S2", "S2+G"}));
    // S1 and S3 never moved, so each must still be found at its own position after all the changes
    // to the lists around it.
    for (GameObject* go : {small[0], small[2]}) {
        Vector2 at = go->GetTransform().Position().XY();
        EXPECT_EQ(Physics2D::OverlapPoint(at, Layers::MaskOf(L::Zombie)), go->GetComponent<CircleCollider2D>())
            << go->Name();
    }
}

}  // namespace
