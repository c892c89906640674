// What a release build leaves out: the detail modal's development key K raises nothing.
#include <gtest/gtest.h>

#include "Main/UI/WeaponDetModal.h"
#include "Save/GameRuntimeData.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "support/UiScreenFixture.h"

namespace {

class DevKeyTest : public support::UiScreenTest {};

TEST_F(DevKeyTest, KeyKOnTheWeaponDetailChangesNothing) {
    ASSERT_FALSE(eng::Application::IsDevelopmentBuild());
    GM::WeaponDetModal* modal = GM::WeaponDetModal::Show(8);
    ASSERT_NE(modal, nullptr);
    int events = 0;
    GameRuntimeData::OnEquipLevelUp.Add([&](EquipInst&) { ++events; });
    eng::Input::PressKey(eng::Key::K);
    Frames(1);
    eng::Input::ReleaseKey(eng::Key::K);
    Frames(1);
    WeaponInstPtr w = GameRuntimeData::Instance().Weapon(8);
    EXPECT_EQ(w->Quality, 1);
    EXPECT_EQ(w->QualityStar, 0);
    EXPECT_EQ(w->Level, 0);
    EXPECT_EQ(events, 0);
}

}  // namespace
