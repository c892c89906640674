/*
 * Runs the skin, weapon and silhouette helpers on a hero skeleton built from JSON that the fixture
 * writes to disk before each test. SetUp resets the engine, writes the files, points the resource
 * root at them and only then initializes the hero, since loading needs both. The tests call the
 * helpers on that one component and read back its slots, child objects and track state.
 */
#include <fstream>

#include "ItemsFixture.h"
#include "Main/Common/GameHelper.h"
#include "Main/Common/GameUtils.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// A hero skeleton with a gun slot, and the weapon-9 cloud, in a resource folder of the test's own.
class SkeletonHelpers : public ItemsTest {
protected:
    void SetUp() override {
        ItemsTest::SetUp();
        eng::Engine::Reset();
        const auto root = Dirs.Root() / "res";
        Write(root / "Spine/Hero/hero.json", R"({
            "Bones": [ { "Name": "root" } ],
            "Slots": [ { "Name": "qiang", "Bone": "root", "Attachment": "8" } ],
            "Skins": { "default": { "qiang": { "1": { "Size": [10, 10] }, "6": { "Size": [10, 10] },
                                               "8": { "Size": [10, 10] } } },
                       "Mossbeard": {}, "no.2": {} },
            "Animations": { "daiji": 1.0, "run": 2.0 } })");
        Write(root / "Spine/Weapon/雷云/电电云_SkeletonData.json",
              R"({ "Bones": [ { "Name": "root" } ], "Slots": [], "Skins": { "default": {} },
                   "Animations": { "daiji": 1.0 } })");
        // Initialize below gets a path relative to this root and without the .json ending, so the
        // root has to be set first.
        eng::Resources::SetRoot(root);
        Hero = eng::GameObject::Create("hero")->AddComponent<eng::SkeletonAnimation>();
        Hero->AnimationName = "run";
        ASSERT_TRUE(Hero->Initialize("Spine/Hero/hero"));
    }
    void TearDown() override {
        eng::Engine::Reset();
        ItemsTest::TearDown();
    }

    eng::SkeletonAnimation* Hero = nullptr;
};

}  // namespace

TEST_F(SkeletonHelpers, WeaponSkinSwitchesTheGunAttachmentOrTheCloudChild) {
    GM::GameHelper::SetHeroSkin(*Hero, 1);
    EXPECT_EQ(Hero->Skin(), "Mossbeard");
    // The slot starts with attachment 8 from the JSON, so reading 6 proves that the skin call
    // changed the gun too.
    EXPECT_EQ(Hero->FindSlot("qiang")->AttachmentName(), "6");
    GM::GameHelper::SetWeaponSkin(*Hero, 9);
    // Weapon 9 is drawn by a skeleton of its own: the gun slot is emptied and a child object named
    // after the slot carries the cloud.
    EXPECT_EQ(Hero->FindSlot("qiang")->AttachmentName(), "");
    auto* child = Hero->GetGameObject()->GetTransform().TryFind("qiang");
    ASSERT_TRUE(child);
    auto* cloud = child->GetGameObject()->GetComponent<eng::SkeletonAnimation>();
    ASSERT_TRUE(cloud);
    EXPECT_EQ(cloud->SkeletonDataPath, GM::GameHelper::Weapon9SkeletonData);
    GM::GameHelper::SetWeaponSkin(*Hero, 9);  // a second call keeps the one child
    EXPECT_EQ(Hero->GetGameObject()->GetTransform().ChildCount(), 1);
    GM::GameHelper::SetWeaponSkin(*Hero, 3);
    EXPECT_EQ(Hero->FindSlot("qiang")->AttachmentName(), "1");
    // The child is only marked for destruction at this point, which is why its pointer can still
    // be read.
    EXPECT_TRUE(child->GetGameObject()->IsDestroying());
}

TEST_F(SkeletonHelpers, SilhouetteFreezesTheAnimationAndTurnsBlack) {
    GM::GameUtils::SetZombieBlack(*Hero, 5);
    auto entry = Hero->Current(0);
    ASSERT_TRUE(entry);
    // Start and end are equal, so the track has no length to play through and holds a single pose.
    EXPECT_FLOAT_EQ(entry->AnimationStart, 0.4f);
    EXPECT_FLOAT_EQ(entry->AnimationEnd, 0.4f);
    EXPECT_FLOAT_EQ(Hero->TimeScale, 0.0f);
    EXPECT_EQ(Hero->Tint, eng::Color::Black());
}
