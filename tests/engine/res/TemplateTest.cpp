/*
 * Follows templates from JSON to live game objects. Load checks the tree and refuses a broken one,
 * while Instantiate makes the copy, reads the component fields and wakes the components of active
 * objects. TestWalker records what it finds on waking, which lets the tests check that its fields
 * and the rest of the tree were ready by then. A bad field is found only by Instantiate, which
 * then leaves no object behind. Load refuses unknown component kinds, so the fixture registers
 * TestWalker before a test loads a template that names it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ResTestFixture.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/physics/Layers.h"
#include "engine/res/ComponentRegistry.h"

using namespace eng;

namespace {

// A behaviour as game code writes one: fields from the template, checked when it wakes.
class TestWalker : public Component {
public:
    // The defaults differ from the 1.5 and "yidong" expected of the Zombie template, so a field
    // that was not loaded shows up.
    float Speed = 1;
    std::string Anim = "none";
    Transform* Head = nullptr;

    // What Awake saw.
    float SpeedAtAwake = -1;
    // Stays false for a walker with no Skin child, or with one whose skeleton is missing or not
    // valid.
    bool SkinReadyAtAwake = false;
    // Counts over all instances, so SetUp has to set it back to zero for each test.
    static int Awakes;

    // A key missing from the template leaves the member at its default. GetChild turns the name of
    // a child into a pointer to that child in the same copy, and a name that matches no child
    // makes the instantiation fail.
    void LoadFields(TemplateFields& f) {
        f.Get("Speed", Speed);
        f.Get("Anim", Anim);
        f.GetChild("Head", Head);
    }

protected:
    void Awake() override {
        ++Awakes;
        SpeedAtAwake = Speed;
        // TryFind gives null when there is no such child, as in the Sleeper template below, so
        // both steps are guarded.
        Transform* skin = GetTransform().TryFind("Skin");
        auto* skeleton = skin ? skin->GetGameObject()->GetComponent<SkeletonAnimation>() : nullptr;
        SkinReadyAtAwake = skeleton && skeleton->Valid();
    }
};
int TestWalker::Awakes = 0;

class TemplateTest : public ResTest {
protected:
    void SetUp() override {
        ResTest::SetUp();
        ComponentRegistry::Register<TestWalker>("TestWalker");
        TestWalker::Awakes = 0;
    }
    void TearDown() override {
        ComponentRegistry::Unregister("TestWalker");
        ResTest::TearDown();
    }
};

// Lists all descendants depth first, a parent before its children and siblings in order. The name
// of the starting node is left out: a Skin child that holds TouDing gives "Skin", then
// "Skin/TouDing".
std::vector<std::string> ChildPaths(const Transform& t, const std::string& prefix = "") {
    std::vector<std::string> out;
    for (int i = 0; i < t.ChildCount(); ++i) {
        const Transform* c = t.GetChild(i);
        std::string path = prefix + c->GetGameObject()->Name();
        out.push_back(path);
        for (auto& p : ChildPaths(*c, path + "/")) out.push_back(p);
    }
    return out;
}

// Gives the last part of a path, so "Prefabs/Test/Broken/FieldType" becomes "FieldType". With no
// slash, npos + 1 wraps to 0 and the whole string comes back.
std::string RootNameOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

}  // namespace

TEST_F(TemplateTest, NestedTemplateAndRepeatInstantiateToTheExpectedPaths) {
    GameObject* manager = GameObject::Create("FightManager");
    // A parent away from the origin makes local and world positions differ, which the position
    // check further down relies on.
    manager->GetTransform().SetLocalPosition({10, 0, 0});
    GameObject* zombie = Templates::Instantiate("Prefabs/Test/Zombie", &manager->GetTransform());
    ASSERT_NE(zombie, nullptr);

    EXPECT_EQ(zombie->Name(), "Zombie");
    EXPECT_EQ(zombie->Layer(), support::TestLayers::Zombie);
    EXPECT_EQ(&zombie->GetTransform(), manager->GetTransform().GetChild(0));
    // Comparing the whole list also catches extra nodes and a wrong order, which separate lookups
    // would miss.
    EXPECT_EQ(ChildPaths(zombie->GetTransform()),
              (std::vector<std::string>{"Skin", "Skin/TouDing", "Health", "Health/Bg", "Health/Bg/Value",
                                        "Health/Bg/Value1", "Health/Bg/Value2", "Health/Bg/Value3", "Health/Bg/Num",
                                        "Effect", "Mark0", "Mark1"}));

    // Values given where the nested template is used replace its own; repeats step by the offset.
    Transform* health = zombie->GetTransform().TryFind("Health");
    EXPECT_EQ(health->LocalPosition(), Vector3(0, 2, 0));
    EXPECT_FALSE(health->GetGameObject()->ActiveSelf());
    // Value1 at -0.5 and Value3 at 0.5 are two steps apart, so the offset is 0.5 for each repeat.
    EXPECT_EQ(zombie->GetTransform().TryFind("Health/Bg/Value1")->LocalPosition(), Vector3(-0.5f, 0, 0));
    EXPECT_EQ(zombie->GetTransform().TryFind("Health/Bg/Value3")->LocalPosition(), Vector3(0.5f, 0, 0));
    EXPECT_EQ(zombie->GetTransform().TryFind("Mark1")->LocalScale(), Vector3(2, 2, 1));
    EXPECT_EQ(zombie->GetTransform().TryFind("Skin")->LocalScale(), Vector3(-1, 1, 1));
    // The copy keeps its local position under the parent, so the world position is the manager's
    // 10 plus 0.
    EXPECT_EQ(zombie->GetTransform().Position(), Vector3(10, 0, 0));

    // Components woke with their fields and the whole tree in place.
    auto* walker = zombie->GetComponent<TestWalker>();
    ASSERT_NE(walker, nullptr);
    EXPECT_FLOAT_EQ(walker->SpeedAtAwake, 1.5f);
    EXPECT_EQ(walker->Anim, "yidong");
    // The pointer must lead into this copy's own tree, not to a node of the template or of another
    // copy.
    EXPECT_EQ(walker->Head, zombie->GetTransform().TryFind("Skin/TouDing"));
    EXPECT_TRUE(walker->SkinReadyAtAwake);
    EXPECT_EQ(TestWalker::Awakes, 2);  // the root's and Mark0's
    auto* skeleton = zombie->GetTransform().TryFind("Skin")->GetGameObject()->GetComponent<SkeletonAnimation>();
    ASSERT_NE(skeleton->Current(0), nullptr);
    EXPECT_EQ(skeleton->Current(0)->Animation(), "daiji");
    EXPECT_EQ(Log.Count(LogType::Warning), 0);
}

TEST_F(TemplateTest, EachCopyIsIndependentAndPlacedAsAsked) {
    GameObject* parent = GameObject::Create("Parent");
    parent->GetTransform().SetLocalPosition({1, 1, 0});
    // The position given here is in world space: with the parent at (1, 1, 0), world (3, 4, 0)
    // becomes local (2, 3, 0).
    GameObject* a = Templates::Instantiate("Prefabs/Test/Zombie", Vector3(3, 4, 0), 0, &parent->GetTransform());
    GameObject* b = Templates::Instantiate("Prefabs/Test/Zombie");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->GetTransform().Position(), Vector3(3, 4, 0));
    EXPECT_EQ(a->GetTransform().LocalPosition(), Vector3(2, 3, 0));
    EXPECT_EQ(b->GetTransform().Parent(), nullptr);
    // Renaming a node in one copy would make the old path fail in the other if the two shared
    // nodes.
    a->GetTransform().TryFind("Health/Bg/Value1")->GetGameObject()->SetName("Changed");
    EXPECT_NE(b->GetTransform().TryFind("Health/Bg/Value1"), nullptr);
}

TEST_F(TemplateTest, BrokenTemplatesNameTheirFileAndNode) {
    struct Case {
        const char* Path;
        std::vector<std::string> Expected;  // parts of the error text
    };
    const Case cases[] = {
        {"Prefabs/Test/Broken/UnknownKind",
         {"Prefabs/Test/Broken/UnknownKind.json", "node \"UnknownKind/Skin/Gun\"",
          "unknown component kind \"NoSuchBehaviour\""}},
        {"Prefabs/Test/Broken/BadPosition", {"BadPosition.json", "node \"BadPosition/Arm\"", "\"Position\""}},
        {"Prefabs/Test/Broken/Cycle", {"Cycle.json", "node \"Cycle/Loop\"", "includes itself"}},
        {"Prefabs/Test/Broken/MissingNested",
         {"MissingNested.json", "node \"MissingNested/Part\"", "\"Prefabs/Test/Missing\""}},
        {"Prefabs/Test/Broken/UnknownKey", {"UnknownKey.json", "node \"UnknownKey/Typo\"", "unknown key \"Posiiton\""}},
        {"Prefabs/Test/Broken/Malformed", {"Prefabs/Test/Broken/Malformed.json", "malformed"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Path);
        Log.Clear();
        // Both entry points must refuse the file, and the log checks below cover the messages of
        // the two calls together.
        EXPECT_EQ(Templates::Load(c.Path), nullptr);
        EXPECT_EQ(Templates::Instantiate(c.Path), nullptr);
        // Stops the test here if nothing was logged, since the text checks would then all fail for
        // the same reason.
        ASSERT_GE(Log.Count(LogType::Error), 1);
        for (const auto& part : c.Expected) EXPECT_TRUE(Log.Contains(part, LogType::Error)) << part;
    }
}

TEST_F(TemplateTest, BadComponentFieldsNameFileNodeComponentAndFieldAndLeaveNothing) {
    struct Case {
        const char* Path;
        const char* Expected;
    };
    const Case cases[] = {
        {"Prefabs/Test/Broken/FieldType", "field \"Speed\": expected a number"},
        {"Prefabs/Test/Broken/FieldName", "unknown field \"Sped\""},
        {"Prefabs/Test/Broken/FieldChild", "field \"Head\": no child \"Nope\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Path);
        Log.Clear();
        auto tpl = Templates::Load(c.Path);
        ASSERT_NE(tpl, nullptr);  // the tree itself is sound
        EXPECT_EQ(tpl->Instantiate(), nullptr);
        EXPECT_TRUE(Log.Contains(c.Path + std::string(".json"), LogType::Error));
        // Node paths start with the root's name, which in these files equals the last part of the
        // path, as in "FieldType/Body".
        EXPECT_TRUE(Log.Contains("node \"" + RootNameOf(c.Path) + "/Body\", component \"TestWalker\"", LogType::Error));
        EXPECT_TRUE(Log.Contains(c.Expected, LogType::Error));
    }
    // Destroyed objects stay until the end of the frame, so one frame runs before the search for
    // leftovers.
    Engine::RunFrames(1);
    EXPECT_EQ(GameObject::Find("FieldType"), nullptr);
    // Fields are read before Awake, so a walker whose fields fail must not have woken.
    EXPECT_EQ(TestWalker::Awakes, 0);
}

TEST_F(TemplateTest, MissingTemplateYieldsNothingAndLogs) {
    EXPECT_TRUE(Templates::Exists("Prefabs/Test/Zombie"));
    EXPECT_FALSE(Templates::Exists("Prefabs/Test/Nope"));
    // Asking whether a template exists is a plain query and must not write a log line, even for a
    // missing one.
    EXPECT_EQ(Log.Count(LogType::Log), 0);
    EXPECT_EQ(Templates::Load("Prefabs/Test/Nope"), nullptr);
    EXPECT_EQ(Templates::Instantiate("Prefabs/Test/Nope"), nullptr);
    // A missing file is reported as a warning, unlike a broken one, which is an error.
    EXPECT_TRUE(Log.Contains("\"Prefabs/Test/Nope\"", LogType::Warning));
    EXPECT_EQ(Templates::Load("../outside"), nullptr);
}

TEST_F(TemplateTest, InactiveCopyWakesWhenActivated) {
    auto doc = nlohmann::json::parse(R"({ "Name": "Sleeper", "Active": false,
        "Components": [ { "Type": "TestWalker", "Speed": 3 } ] })");
    // Parse takes the JSON directly, so this test needs no fixture file; the path only tells the
    // template what it is called.
    auto tpl = Templates::Parse(doc, "Prefabs/Test/Sleeper");
    GameObject* go = tpl->Instantiate();
    ASSERT_NE(go, nullptr);
    EXPECT_FALSE(go->ActiveSelf());
    // The copy exists with its component attached, but Awake waits until the object is first
    // active.
    EXPECT_EQ(TestWalker::Awakes, 0);
    go->SetActive(true);
    EXPECT_EQ(TestWalker::Awakes, 1);
    // The speed from the template is already there when the delayed Awake runs.
    EXPECT_FLOAT_EQ(go->GetComponent<TestWalker>()->SpeedAtAwake, 3);
}

TEST_F(TemplateTest, FieldsReadOnceOrTwiceOrRawAreNotUnreadAndTheRestKeepTheirOrder) {
    // The keys are written out of order on purpose of the check below: nlohmann::json keeps object
    // keys sorted, so they are walked as a, b, c, d, e.
    const auto fields = nlohmann::json::parse(R"({"d": 1, "b": 2.5, "a": true, "c": [1, 2], "e": "x"})");
    GameObject* go = GameObject::Create("Holder");
    TemplateFields f(fields, *go);
    float b = 0;
    EXPECT_TRUE(f.Get("b", b));
    EXPECT_TRUE(f.Get("b", b));
    EXPECT_EQ(b, 2.5f);
    // Raw hands out the JSON value unconverted and still counts the key as read, which is why "c"
    // is not in the unread list.
    EXPECT_NE(f.Raw("c"), nullptr);
    EXPECT_EQ(f.Raw("missing"), nullptr);
    int missing = 7;
    EXPECT_FALSE(f.Get("none", missing));
    // A failed Get leaves its target untouched, so callers can put the default there first.
    EXPECT_EQ(missing, 7);
    // With b and c read, a, d and e remain, in key order. Asking for "missing" and "none" adds
    // nothing, since only keys present in the JSON are listed.
    EXPECT_EQ(f.Unread(), (std::vector<std::string>{"a", "d", "e"}));
    bool a = false;
    std::string e;
    int d = 0;
    f.Get("a", a);
    f.Get("e", e);
    f.Get("d", d);
    EXPECT_TRUE(f.Unread().empty());
}
