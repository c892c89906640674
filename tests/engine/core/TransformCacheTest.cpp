// Cached world values follow every kind of change: each step changes the hierarchy, then every cached
// world value is read and compared with the chain composed by hand from the local values.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

class TransformCacheTest : public EngineTest {};

// Turns counter-clockwise in the XY plane and leaves Z alone: {1, 0, 0} by 90 degrees gives {0, 1,
// 0}.
Vector3 Turn(const Vector3& v, float degrees) {
    float r = degrees * std::numbers::pi_v<float> / 180.0f;
    return {v.X * std::cos(r) - v.Y * std::sin(r), v.X * std::sin(r) + v.Y * std::cos(r), v.Z};
}

// World position, rotation and scale composed from the local values up the chain, uncached.
struct Placed {
    Vector3 Position, Scale;
    float Rotation;
};
// Recurses to the root first, then applies one level at a time on the way back. It reads local
// values only, so a stale world cache in the engine cannot leak into the expected result.
Placed Compose(const Transform& t) {
    if (!t.Parent()) return {t.LocalPosition(), t.LocalScale(), t.LocalRotation()};
    Placed p = Compose(*t.Parent());
    // A single negative axis reverses the sense of rotation, while two cancel out: {-1, 1}
    // mirrors, {-1, -2} does not.
    bool mirrored = p.Scale.X * p.Scale.Y < 0;
    // The offset is scaled before it is turned, then added to the parent's position. Swapping
    // scale and turn would give other results as soon as the scale is uneven.
    return {p.Position + Turn(Vector3::Scale(p.Scale, t.LocalPosition()), p.Rotation),
            Vector3::Scale(p.Scale, t.LocalScale()), p.Rotation + (mirrored ? -t.LocalRotation() : t.LocalRotation())};
}

void ExpectNear(const Vector3& a, const Vector3& b, const std::string& what) {
    EXPECT_NEAR(a.X, b.X, 1e-4f) << what;
    EXPECT_NEAR(a.Y, b.Y, 1e-4f) << what;
    EXPECT_NEAR(a.Z, b.Z, 1e-4f) << what;
}

// Runs a list of changes over a small hierarchy and compares each object's world values with
// Compose after every one. The name of the change and of the object go into the failure text.
TEST_F(TransformCacheTest, CachedWorldValuesFollowEveryKindOfChange) {
    GameObject* root = GameObject::Create("Root");
    GameObject* other = GameObject::Create("Other");
    GameObject* mid = GameObject::Create("Mid", &root->GetTransform());
    GameObject* leaf = GameObject::Create("Leaf", &mid->GetTransform());
    root->GetTransform().SetPosition({1, 2, 0});
    mid->GetTransform().SetLocalPosition({3, 0, 0});
    // Leaf starts at world {4, 3, 0}: Root {1, 2} plus Mid {3, 0} plus its own {0, 1}.
    leaf->GetTransform().SetLocalPosition({0, 1, 0});
    other->GetTransform().SetPosition({-4, 5, 0});
    other->GetTransform().SetLocalRotation(30);
    std::vector<GameObject*> all{root, other, mid, leaf};

    struct Change {
        const char* Name;
        std::function<void()> Do;
    };
    // The changes build on each other, each starting from the state the previous one left, so
    // their order matters and a new entry shifts the setup of those after it.
    const std::vector<Change> changes{
        {"parent moved",
         [&] {
             // Two levels down, Leaf has to follow as well, to {1, 8, 0}.
             root->GetTransform().SetPosition({-2, 7, 0});
         }},
        {"grandparent turned", [&] { root->GetTransform().SetLocalRotation(90); }},
        {"parent translated",
         [&] {
             mid->GetTransform().Translate({0.5f, -1, 0});
         }},
        {"scale flip",
         [&] {
             // No child has a local rotation yet, so this step shows in the mirrored offsets and
             // the scale.
             root->GetTransform().SetLocalScale({-1, 1, 1});
         }},
        {"scale flip of the parent",
         [&] {
             // Together with Root's {-1, 1} the world scale becomes {-1, -2}, so Leaf is no longer
             // mirrored.
             mid->GetTransform().SetLocalScale({1, -2, 1});
         }},
        {"world rotation under a mirror", [&] { leaf->GetTransform().SetRotation(45); }},
        {"re-parented, world kept", [&] { mid->GetTransform().SetParent(&other->GetTransform()); }},
        {"new parent moved",
         [&] {
             other->GetTransform().SetLocalPosition({6, -3, 0});
         }},
        {"re-parented, local kept", [&] { leaf->GetTransform().SetParent(&root->GetTransform(), false); }},
        {"to the scene root", [&] { mid->GetTransform().SetParent(nullptr); }},
        {"deactivated", [&] { root->SetActive(false); }},
        {"moved while inactive",
         [&] {
             // Leaf is Root's child by now and inactive with it, yet its cached values must still
             // be dropped.
             root->GetTransform().SetPosition({9, 9, 0});
         }},
        {"reactivated", [&] { root->SetActive(true); }},
        {"moved after reactivation", [&] { root->GetTransform().SetLocalRotation(-120); }},
        {"world position set under a turned parent",
         [&] {
             // Root stands at -120 degrees here, so the setter has to undo that turn to find the
             // local position.
             leaf->GetTransform().SetPosition({1, 1, 0});
         }},
        {"back under the old parent", [&] { mid->GetTransform().SetParent(&leaf->GetTransform()); }},
        {"top of the chain scaled",
         [&] {
             // The chain is now Root, Leaf, Mid, with the lower two swapped since the start.
             root->GetTransform().SetLocalScale({2, 2, 1});
         }},
    };
    // Every value is read before each change, so every cache is warm when the change comes.
    for (const Change& change : changes) {
        for (GameObject* go : all) go->GetTransform().Position();
        change.Do();
        for (GameObject* go : all) {
            const Transform& t = go->GetTransform();
            Placed want = Compose(t);
            std::string what = std::string(change.Name) + ": " + go->Name();
            ExpectNear(t.Position(), want.Position, what + " position");
            ExpectNear(t.LossyScale(), want.Scale, what + " scale");
            // Angles count as equal when they differ by whole turns: 315 against -45 leaves a
            // remainder of 0.
            EXPECT_NEAR(std::remainder(t.Rotation() - want.Rotation, 360.0f), 0, 1e-3f) << what << " rotation";
            ExpectNear(t.TransformPoint({1, 0, 0}),
                       want.Position + Turn(Vector3::Scale(want.Scale, {1, 0, 0}), want.Rotation), what + " point");
        }
    }
}

// Listeners hear the first change after a read, also when an ancestor moves, and layer changes.
class CountingListener : public TransformListener {
public:
    int Heard = 0;
    void OnTransformChanged() override { ++Heard; }
};

TEST_F(TransformCacheTest, ListenersHearChangesOfTheirTransformAndItsAncestors) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", &parent->GetTransform());
    CountingListener listener;
    Transform& t = child->GetTransform();
    // Brings the cached values up to date first, so that the next change counts as a new one.
    t.Position();
    t.AddListener(&listener);
    uint32_t count = t.ChangeCount();

    parent->GetTransform().SetPosition({1, 0, 0});
    EXPECT_EQ(listener.Heard, 1);
    parent->GetTransform().SetPosition({2, 0, 0});  // not read in between: one change still pending
    EXPECT_EQ(listener.Heard, 1);
    EXPECT_FLOAT_EQ(t.Position().X, 2);
    // The counter moves on with changes, so a holder of an old value can tell that something
    // happened.
    EXPECT_NE(t.ChangeCount(), count);
    // The read of X just above cleared the pending change, so this one is heard again.
    parent->GetTransform().SetLocalScale({-1, 1, 1});
    EXPECT_EQ(listener.Heard, 2);
    t.Position();
    child->SetLayer(3);
    EXPECT_EQ(listener.Heard, 3);
    // Setting the layer it already has tells the listener nothing.
    child->SetLayer(3);
    EXPECT_EQ(listener.Heard, 3);

    t.RemoveListener(&listener);
    t.SetLocalPosition({0, 4, 0});
    EXPECT_EQ(listener.Heard, 3);
    // The child's local x is 0, so the parent's mirrored scale has no effect and x is the parent's
    // 2.
    EXPECT_FLOAT_EQ(t.Position().X, 2);
    EXPECT_FLOAT_EQ(t.Position().Y, 4);
}

}  // namespace
