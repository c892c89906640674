// The development components that place guns by hand (a release build refuses them: tests/release/absent).
#include <gtest/gtest.h>

#include <string>

#include "Main/Common/GameHelper.h"
#include "Main/Fight/YongBing/YongBingRotateBoneAttack.h"
#include "Test/DevComponents.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/res/Template.h"
#include "support/FightFixture.h"

namespace {

// Checks two key-driven development components that turn a gun's bone and move another object to
// match. A test sets up a skeleton with a sibling to be placed, presses keys, and compares the
// bone's rotation and the sibling's position with what the battle's YongBingRotateBoneAttack
// computes for the same angle. The tests are built only with HOLDOUT_DEV_BUILD, and each one
// registers the components first.
class DevComponentsTest : public fight::FightTest {
protected:
    // Down for one frame and up for the next, so two calls in a row are two presses and not one
    // held key.
    static void Press(eng::Key key) {
        eng::Input::PressKey(key);
        eng::Engine::RunSeconds(1.0 / 60);
        eng::Input::ReleaseKey(key);
        eng::Engine::RunSeconds(1.0 / 60);
    }
    // kind is spliced into the JSON as a component type next to the skeleton; the fire position is
    // a sibling of the skin, not its child.
    static nlohmann::json Doc(const char* kind) {
        return nlohmann::json::parse(std::string(R"({"Name": "Dev", "Children": [
            {"Name": "Skin", "Components": [{"Type": "SkeletonAnimation",
              "SkeletonData": "Spine/YongBing/电磁专家/佣兵_SkeletonData", "Animation": "daiji"},
              {"Type": ")") + kind + R"(", "fireEffectPivotOffset": [0, -0.2, 0]}]},
            {"Name": "YongBingFirePos"}]})");
    }
};

#ifdef HOLDOUT_DEV_BUILD

TEST_F(DevComponentsTest, TestRotateBonesRTurnsTheBoneTenDegreesAndPutsTheFirePosAtTheMirroredMuzzle) {
    // Must come before the template is parsed, which names the component by its type string.
    GM::RegisterDevComponents();
    EXPECT_TRUE(eng::ComponentRegistry::Has("TestRole"));
    EXPECT_TRUE(eng::ComponentRegistry::Has("TestRotateBone"));
    eng::Templates::ClearCache();
    eng::GameObject* o = eng::Templates::Parse(Doc("TestRotateBone"), "Tests/TestRotateBone")->Instantiate();
    ASSERT_NE(o, nullptr);
    o->GetTransform().SetPosition({1, -2, 0});
    auto* skin = o->GetTransform().Find("Skin")->GetGameObject()->GetComponent<eng::SkeletonAnimation>();
    auto* tool = o->GetComponentInChildren<GM::TestRotateBone>();
    ASSERT_NE(tool, nullptr);
    EXPECT_FLOAT_EQ(tool->fireEffectPivotOffset.Y, -0.2f);
    eng::Bone& bone = skin->FindSlot("diancishou")->GetBone();
    const float start = bone.Rotation;
    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE(press);
        Press(eng::Key::R);
        // The turns add up from the starting pose: 10 degrees after the first press, 20 after the
        // second.
        EXPECT_NEAR(bone.Rotation, start + 10 * press, 1e-4);
        const eng::Vector3 expected =
            Main::Fight::YongBingRotateBoneAttack::MuzzlePoint(*skin, "diancishou", true, 10.0f * press, {0, -0.2f, 0});
        const eng::Vector3 at = o->GetTransform().Find("YongBingFirePos")->Position();
        EXPECT_NEAR(at.X, expected.X, 1e-4);
        EXPECT_NEAR(at.Y, expected.Y, 1e-4);
    }
    EXPECT_EQ(skin->FindSlot("diancishou")->AttachmentName(), GM::GameHelper::YongBingAttachment(3).value_or(""));
}

TEST_F(DevComponentsTest, TestRoleTurnsTheGunAndMirrorsTheSkin) {
    GM::RegisterDevComponents();
    auto* o = eng::GameObject::Create("Role");
    auto* skinObject = eng::GameObject::Create("Skin", &o->GetTransform());
    auto* skin = skinObject->AddComponent<eng::SkeletonAnimation>();
    skin->Initialize("Spine/Hero/Hero_SkeletonData");
    eng::GameObject::Create("Qiang", &o->GetTransform());
    auto* tool = o->AddComponent<GM::TestRole>();
    eng::Bone& bone = skin->FindSlot("qiang")->GetBone();
    // Taken from the bone's setup data; two presses of G at 10 degrees each then give start + 20.
    const float start = bone.Data().Rotation;
    Press(eng::Key::G);
    Press(eng::Key::G);
    EXPECT_FLOAT_EQ(tool->angle, 20);
    EXPECT_NEAR(bone.Rotation, start + 20, 1e-4);
    const eng::Vector3 pivot =
        Main::Fight::YongBingRotateBoneAttack::PivotPoint(*skin, "qiang", false, 20, tool->WeaponOffset);
    EXPECT_NEAR(o->GetTransform().Find("Qiang")->Position().X, pivot.X, 1e-4);
    // In this component R mirrors the skin by a negative X scale; in the other one it turns the
    // bone.
    Press(eng::Key::R);
    EXPECT_FLOAT_EQ(skinObject->GetTransform().LocalScale().X, -1);
    Press(eng::Key::A);
    // A takes the red out of every slot's tint and B below restores it.
    for (const auto& slot : skin->Slots()) EXPECT_FLOAT_EQ(slot->Tint.R, 0) << slot->Data().Name;
    Press(eng::Key::B);
    for (const auto& slot : skin->Slots()) EXPECT_FLOAT_EQ(slot->Tint.R, 1) << slot->Data().Name;
}

#endif

}  // namespace
