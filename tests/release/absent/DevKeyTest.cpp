// What a release build leaves out: the detail modal's development key K raises nothing, the hero
// tab's key A plays nothing, and the build list's key B adds no building material.
#include <gtest/gtest.h>

#include "Main/UI/RoleTabPanel.h"
#include "Main/UI/WeaponDetModal.h"
#include "Main/UI/YaoSaiBuildModal.h"
#include "Save/GameRuntimeData.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "support/UiScreenFixture.h"

namespace {

// Each test puts a screen up, holds a key for one frame, releases it for another, and then
// compares the state that the key could have changed. The state is read from the player record,
// from an event counter or from the figure's animation tracks. The shared UI fixture supplies the
// canvas, the clicks and the frame stepping.
class DevKeyTest : public support::UiScreenTest {};

TEST_F(DevKeyTest, KeyKOnTheWeaponDetailChangesNothing) {
    ASSERT_FALSE(eng::Application::IsDevelopmentBuild());
    GM::WeaponDetModal* modal = GM::WeaponDetModal::Show(8);
    ASSERT_NE(modal, nullptr);
    int events = 0;
    GameRuntimeData::OnEquipLevelUp.Add([&](EquipInst&) { ++events; });
    eng::Input::PressKey(eng::Key::K);
    // A frame has to run between press and release, so that the modal gets an update while the key
    // is down.
    Frames(1);
    eng::Input::ReleaseKey(eng::Key::K);
    Frames(1);
    WeaponInstPtr w = GameRuntimeData::Instance().Weapon(8);
    EXPECT_EQ(w->Quality, 1);
    EXPECT_EQ(w->QualityStar, 0);
    EXPECT_EQ(w->Level, 0);
    EXPECT_EQ(events, 0);
}

TEST_F(DevKeyTest, KeyAOnTheHeroTabPlaysNothing) {
    ASSERT_TRUE(Click("Match/MainPanel/Bottom/RoleBtn"));
    Frames(1);
    eng::GameObject* content = At("Match/MainPanel/RoleTab/Content");
    ASSERT_NE(content, nullptr);
    auto* figure = content->GetComponent<GM::RoleTabPanel>()->ChildComponent<eng::SkeletonAnimation>("Icon");
    ASSERT_NE(figure, nullptr);
    eng::Input::PressKey(eng::Key::A);
    Frames(1);
    eng::Input::ReleaseKey(eng::Key::A);
    Frames(1);
    ASSERT_NE(figure->Current(0), nullptr);
    // Track 0 still playing its clip and track 1 being empty show that the key neither replaced
    // the animation nor layered another over it.
    EXPECT_EQ(figure->Current(0)->Animation(), "daiji");
    EXPECT_EQ(figure->Current(1), nullptr);
}

TEST_F(DevKeyTest, KeyBOnTheBuildListAddsNoBuildingMaterial) {
    ASSERT_NE(Canvas().ShowModal(GM::YaoSaiBuildModal::TemplatePath), nullptr);
    Frames(1);
    // Read after the modal has opened and run a frame, so the comparison covers only what happens
    // from the key press on.
    const int before = GameRuntimeData::Instance().MaterialNum(MaterialInst::ID_Build);
    eng::Input::PressKey(eng::Key::B);
    Frames(1);
    eng::Input::ReleaseKey(eng::Key::B);
    Frames(1);
    EXPECT_EQ(GameRuntimeData::Instance().MaterialNum(MaterialInst::ID_Build), before);
}

}  // namespace
