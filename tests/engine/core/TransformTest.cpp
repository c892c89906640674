/*
 * Checks how local and world placement convert into each other, how the hierarchy is edited and
 * searched, and how a subtree is copied. The expected values are small enough to work out by hand
 * from the local ones. Refused or failed operations are checked twice, by their result and by the
 * number of errors or warnings logged.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {
// The tolerance absorbs float error from the sines and cosines behind turned placements.
void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.X, b.X, 1e-4f);
    EXPECT_NEAR(a.Y, b.Y, 1e-4f);
    EXPECT_NEAR(a.Z, b.Z, 1e-4f);
}
}  // namespace

using TransformTest = EngineTest;

TEST_F(TransformTest, WorldPlacementComposesRotationAndMirroredScale) {
    GameObject* parent = GameObject::Create("Parent");
    Transform& p = parent->GetTransform();
    p.SetLocalPosition({10, 0, 0});
    p.SetLocalRotation(90);
    Transform& c = GameObject::Create("Child", &p)->GetTransform();
    c.SetLocalPosition({1, 0, 0});
    c.SetLocalRotation(10);
    // The offset {1, 0} turned by 90 degrees is {0, 1}, added to {10, 0}; the rotations add up to
    // 100.
    ExpectNear(c.Position(), {10, 1, 0});
    EXPECT_NEAR(c.Rotation(), 100, 1e-4f);

    // A negative x scale mirrors the child's offset and turns its rotation the other way.
    p.SetLocalRotation(0);
    p.SetLocalScale({-2, 1, 1});
    // The offset becomes -2 * 1, so x is 10 - 2 = 8.
    ExpectNear(c.Position(), {8, 0, 0});
    EXPECT_NEAR(c.Rotation(), -10, 1e-4f);
    ExpectNear(c.LossyScale(), {-2, 1, 1});

    c.SetPosition({4, 3, 0});
    // The setter inverts the parent's placement: (4 - 10) / -2 = 3 for x, and 3 / 1 for y.
    ExpectNear(c.LocalPosition(), {3, 3, 0});
    ExpectNear(c.Position(), {4, 3, 0});
    c.SetRotation(30);
    EXPECT_NEAR(c.Rotation(), 30, 1e-4f);
}

TEST_F(TransformTest, ReparentingKeepsWorldPlacementUnlessAskedNot) {
    Transform& a = GameObject::Create("A")->GetTransform();
    a.SetLocalPosition({5, 5, 0});
    Transform& b = GameObject::Create("B")->GetTransform();
    b.SetLocalPosition({7, 5, 0});
    b.SetParent(&a);
    // The world position stays {7, 5}, so the local one becomes the difference to A.
    ExpectNear(b.LocalPosition(), {2, 0, 0});
    ExpectNear(b.Position(), {7, 5, 0});
    // With false the local {2, 0, 0} is kept and turns into the world position once there is no
    // parent.
    b.SetParent(nullptr, false);
    ExpectNear(b.Position(), {2, 0, 0});
    a.SetParent(&b);
    a.SetParent(&a);  // refused: own subtree
    // A already hangs under B, so this would close a loop. It is refused like the call before it,
    // giving two errors in all.
    b.SetParent(&a.GetGameObject()->GetTransform());
    EXPECT_EQ(b.Parent(), nullptr);
    EXPECT_EQ(CountLogged(LogType::Error), 2);
}

TEST_F(TransformTest, ChildPathsSiblingOrderAndMissingChildren) {
    Transform& root = GameObject::Create("Dialog")->GetTransform();
    Transform& content = GameObject::Create("Content", &root)->GetTransform();
    Transform& ok = GameObject::Create("OkBtn", &content)->GetTransform();
    Transform& cancel = GameObject::Create("CancelBtn", &content)->GetTransform();
    cancel.GetGameObject()->SetActive(false);
    EXPECT_EQ(root.Find("Content/OkBtn"), &ok);
    EXPECT_EQ(root.Find("Content/CancelBtn"), &cancel);  // inactive children are found too
    EXPECT_EQ(GameObject::Find("Dialog/Content/OkBtn"), ok.GetGameObject());
    EXPECT_EQ(CountLogged(LogType::Warning), 0);
    // Each failed path gives null and one warning. The doubled slash shows that an empty segment
    // is not skipped, even though OkBtn exists.
    for (const char* missing : {"Content/Nope", "Nope", "Content//OkBtn", ""})
        EXPECT_EQ(root.Find(missing), nullptr) << missing;
    EXPECT_EQ(CountLogged(LogType::Warning), 4);
    // TryFind is the quiet variant for children that may be absent.
    EXPECT_EQ(root.TryFind("Nope"), nullptr);
    EXPECT_EQ(CountLogged(LogType::Warning), 4);

    ok.SetAsLastSibling();
    EXPECT_EQ(content.GetChild(1), &ok);
    EXPECT_EQ(ok.GetSiblingIndex(), 1);
    ok.SetAsFirstSibling();
    EXPECT_EQ(content.GetChild(0), &ok);
    // Content has two children, so index 2 is out of range: null and one error.
    EXPECT_EQ(content.GetChild(2), nullptr);
    EXPECT_EQ(CountLogged(LogType::Error), 1);
}

namespace {
class Health : public Component {
public:
    int Value = 0;
    int Awakes = 0;
    // Copies by the copy constructor, so every field travels along, counters included.
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Health>(*this); }

protected:
    void Awake() override { ++Awakes; }
};
}  // namespace

TEST_F(TransformTest, InstantiateCopiesTheSubtreeAndWakesTheCopy) {
    GameObject* original = GameObject::Create("Item");
    original->GetTransform().SetLocalPosition({1, 2, 0});
    // The value is set after the component was added, so a 7 in the copy can only come from
    // cloning.
    GameObject::Create("Icon", &original->GetTransform())->AddComponent<Health>()->Value = 7;
    Transform& list = GameObject::Create("List")->GetTransform();
    list.SetLocalPosition({100, 0, 0});
    GameObject* copy = GameObject::Instantiate(*original, &list);
    EXPECT_EQ(copy->Name(), "Item");
    // The local {1, 2} is kept under the new parent: 100 + 1 = 101.
    ExpectNear(copy->GetTransform().Position(), {101, 2, 0});
    auto* health = copy->GetComponentInChildren<Health>();
    ASSERT_NE(health, nullptr);
    EXPECT_NE(health, original->GetComponentInChildren<Health>());
    EXPECT_EQ(health->Value, 7);
    EXPECT_EQ(health->Awakes, 2);  // the copied count, then its own wake
    // With true the copy keeps the original's world position instead, List's offset
    // notwithstanding.
    GameObject* placed = GameObject::Instantiate(*original, &list, true);
    ExpectNear(placed->GetTransform().Position(), {1, 2, 0});
}
