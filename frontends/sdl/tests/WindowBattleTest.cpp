// The window's battle without a window: starts, the overlay, keys, clicks, drags, the window's pause
// and the result screen.
#include <gtest/gtest.h>

#include <cmath>

#include "Base/Util/TablesUtil.h"
#include "Gen/Tables.h"
#include "Save/FightData.h"
#include "Save/SkillInst.h"
#include "WindowBattle.h"
#include "engine/io/Files.h"
#include "engine/io/SaveFile.h"
#include "engine/io/Settings.h"
#include "engine/platform/Application.h"
#include "support/FightFixture.h"

namespace {

using fight::FightTest;
using Main::Fight::FightManager;
using win::WindowBattle;

class WindowBattleTest : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        eng::Settings::SetInt("TipWalk", 1);
    }
    void TearDown() override {
        eng::Application::ResetQuit();
        FightTest::TearDown();
    }
    static win::GameOptions Options(int level) {
        win::GameOptions o;
        o.Level = level;
        o.Seed = 3;
        return o;
    }
    static int Stamina() {
        auto* tili = GameRuntimeData::Instance().MaterialInst(MaterialInst::ID_TILI);
        return tili ? tili->Num : 0;
    }
    static void SetStamina(int n) {
        if (auto* tili = GameRuntimeData::Instance().MaterialInst(MaterialInst::ID_TILI))
            tili->Num = n;
        else
            GameRuntimeData::Instance().AddMaterials({MaterialInst(MaterialInst::ID_TILI, n)});
    }
    static bool Shows(const WindowBattle& w, const std::string& text) {
        for (const auto& line : w.Overlay())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    static size_t LineOf(const WindowBattle& w, const std::string& text) {
        auto lines = w.Overlay();
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].find(text) != std::string::npos) return i;
        return lines.size();
    }
};

TEST_F(WindowBattleTest, TooLittleStaminaIsSaidOnScreenAndAKeyTriesAgain) {
    SetStamina(4);
    WindowBattle w;
    w.Start(Options(0));
    EXPECT_EQ(w.CurrentPhase(), WindowBattle::Phase::Waiting);
    EXPECT_TRUE(Shows(w, "too little stamina (4 of 5)"));
    EXPECT_EQ(Stamina(), 4) << "nothing taken";
    w.Step(1.0 / 60);
    SetStamina(7);
    EXPECT_TRUE(w.OnKey(eng::Key::Space));
    EXPECT_EQ(w.CurrentPhase(), WindowBattle::Phase::Playing);
    EXPECT_EQ(Stamina(), 2);
    EXPECT_TRUE(Shows(w, "Level 1  wave"));
    EXPECT_TRUE(Shows(w, "wall 3000/3000"));
    EXPECT_TRUE(Shows(w, "bullets "));
    EXPECT_TRUE(Shows(w, "speed x1.5"));
}

TEST_F(WindowBattleTest, OffersTakenByKeyOrClickUnderTheWindowsOwnPause) {
    for (int id : {1000, 2000}) GameRuntimeData::Instance().SkillInsts.push_back(std::make_shared<SkillInst>(id));
    WindowBattle w;
    w.Start(Options(1));
    ASSERT_EQ(w.CurrentPhase(), WindowBattle::Phase::Playing);
    FightManager& m = *FightManager::Instance();
    const float speed = m.CurrentSpeed;

    m.WaitChooseSkill(0);
    ASSERT_EQ(w.Driver().Offers().size(), 3u);
    EXPECT_TRUE(Shows(w, "3. "));
    EXPECT_FALSE(w.OnKey(eng::Key::Alpha4)) << "no fourth card";
    EXPECT_FALSE(w.OnPointer(win::PointerPhase::Down, {500, 1000})) << "no drag under an offer";
    EXPECT_TRUE(w.OnKey(eng::Key::Space));
    EXPECT_TRUE(w.WindowPaused());
    EXPECT_TRUE(Shows(w, "PAUSED"));
    EXPECT_TRUE(w.OnKey(eng::Key::Alpha1));
    EXPECT_TRUE(w.Driver().Offers().empty());
    EXPECT_EQ(eng::Time::TimeScale(), 0) << "the card does not resume a battle the window holds";
    EXPECT_TRUE(w.OnKey(eng::Key::Space));
    EXPECT_EQ(eng::Time::TimeScale(), speed);

    // Space while an offer holds the battle: releasing the window's hold leaves the offer's.
    m.WaitChooseSkill(0);
    ASSERT_GE(w.Driver().Offers().size(), 2u);
    w.OnKey(eng::Key::Space);
    w.OnKey(eng::Key::Space);
    EXPECT_EQ(eng::Time::TimeScale(), 0);
    const size_t second = LineOf(w, "2. ");
    ASSERT_LT(second, w.Overlay().size());
    const int picked = w.Driver().Offers()[1];
    EXPECT_TRUE(w.OnOverlayClick(second));
    EXPECT_TRUE(w.Driver().Offers().empty());
    EXPECT_EQ(eng::Time::TimeScale(), speed);
    EXPECT_NE(w.Driver().Report().Events.back().find("-> " + std::to_string(picked)), std::string::npos);
}

TEST_F(WindowBattleTest, DraggingOnTheFieldMovesTheHeroThroughTheDriver) {
    eng::Settings::SetInt("TipWalk", 0);
    WindowBattle w;
    w.Start(Options(1));
    EXPECT_TRUE(Shows(w, "Drag on the field"));
    EXPECT_TRUE(w.OnPointer(win::PointerPhase::Down, {500, 600}));
    EXPECT_TRUE(w.OnPointer(win::PointerPhase::Move, {560, 580}));
    EXPECT_FLOAT_EQ(w.Driver().MoveVector().X, 60);
    EXPECT_FLOAT_EQ(w.Driver().MoveVector().Y, -20);
    EXPECT_EQ(eng::Settings::GetInt("TipWalk"), 1);
    EXPECT_FALSE(Shows(w, "Drag on the field"));
    EXPECT_TRUE(w.OnPointer(win::PointerPhase::Up, {560, 580}));
    EXPECT_FLOAT_EQ(w.Driver().MoveVector().X, 0);
    EXPECT_FALSE(w.OnPointer(win::PointerPhase::Move, {700, 700})) << "no drag after the release";
}

FightData Unfinished(int levelId, int roleLevel) {
    FightData d;
    d.LevelId = levelId;
    d.RoleLevel = roleLevel;
    d.HouseHealth = 2000;
    d.GameTime = 40;
    return d;
}

TEST_F(WindowBattleTest, AnUnfinishedBattleIsSettledOnceBeforeTheFirstStartAndTheLineSaysWhat) {
    GameRuntimeData& record = GameRuntimeData::Instance();
    ASSERT_TRUE(record.OpSave());
    const int gold = record.JinBi, piggy = record.QianGuanZuanShi;
    ASSERT_TRUE(Unfinished(1, 5).Save());
    WindowBattle w;
    w.Start(Options(1));
    ASSERT_EQ(w.CurrentPhase(), WindowBattle::Phase::Playing);
    // A defeat at hero level 4 on level 1: gold Jinbi / 25 x 4, diamonds 4 x 30 / 25 to the piggy bank.
    const int jinbi = Base::Util::TablesUtil::Tables().TbLevel().Get(1).Jinbi;
    const int due = static_cast<int>(std::nearbyint(static_cast<float>(jinbi) / 25.0f * 4.0f));
    EXPECT_EQ(GameRuntimeData::Instance().JinBi, gold + due);
    EXPECT_EQ(GameRuntimeData::Instance().QianGuanZuanShi, piggy + 4);
    EXPECT_NE(GameRuntimeData::Instance().FightDataSettledId, "");
    EXPECT_EQ(LineOf(w, "Unfinished battle on level 1 settled: exp 15, gold " + std::to_string(due)), 0u);
    // Gone before the new battle's first snapshot, which is the new battle's own.
    for (int i = 0; i < 60 * 3; ++i) w.Step(1.0 / 60);
    auto snapshot = FightData::Read();
    ASSERT_NE(snapshot, nullptr);
    EXPECT_NE(snapshot->Id, GameRuntimeData::Instance().FightDataSettledId);
}

TEST_F(WindowBattleTest, AnUnfinishedBattleThatCannotBeSettledStartsNoBattleUntilItIs) {
    ASSERT_TRUE(GameRuntimeData::Instance().OpSave());
    ASSERT_TRUE(Unfinished(1, 5).Save());
    const int stamina = Stamina();
    WindowBattle w;
    eng::Files::SetFailBeforeRename(true);
    w.Start(Options(1));
    eng::Files::SetFailBeforeRename(false);
    EXPECT_EQ(w.CurrentPhase(), WindowBattle::Phase::Waiting);
    EXPECT_TRUE(Shows(w, "could not be settled"));
    EXPECT_TRUE(FightData::Exist());
    EXPECT_EQ(FightManager::Instance(), nullptr);
    EXPECT_EQ(Stamina(), stamina);
    // Nor may the driver's own start replace the snapshot.
    EXPECT_EQ(Main::Fight::BattleDriver::CanStart(1), "an unfinished battle is not settled yet");
    // A key tries again: settled now, and the battle starts.
    EXPECT_TRUE(w.OnKey(eng::Key::Space));
    EXPECT_EQ(w.CurrentPhase(), WindowBattle::Phase::Playing);
    EXPECT_EQ(Stamina(), stamina - 5);
    EXPECT_TRUE(Shows(w, "Unfinished battle on level 1 settled"));
}

TEST_F(WindowBattleTest, TheResultStaysUntilAKeyThenTheNextLevelStarts) {
    WindowBattle w;
    w.Start(Options(1));
    FightManager::Instance()->Finish(FinishTypeEnum::Fail, 0);
    for (int i = 0; i < 120 && w.CurrentPhase() == WindowBattle::Phase::Playing; ++i) w.Step(1.0 / 60);
    ASSERT_EQ(w.CurrentPhase(), WindowBattle::Phase::Result);
    EXPECT_TRUE(Shows(w, "Level 1: defeat"));
    EXPECT_TRUE(Shows(w, "exp 15"));
    EXPECT_EQ(FightManager::Instance(), nullptr) << "settled as soon as the result is known";
    const int stamina = Stamina();
    for (int i = 0; i < 60; ++i) w.Step(1.0 / 60);
    EXPECT_EQ(w.CurrentPhase(), WindowBattle::Phase::Result) << "stays on screen";

    EXPECT_TRUE(w.OnKey(eng::Key::Return));
    EXPECT_EQ(w.CurrentPhase(), WindowBattle::Phase::Playing);
    EXPECT_EQ(Stamina(), stamina - 5);
    FightManager::Instance()->Finish(FinishTypeEnum::Fail, 0);
    for (int i = 0; i < 120 && w.CurrentPhase() == WindowBattle::Phase::Playing; ++i) w.Step(1.0 / 60);
    ASSERT_EQ(w.CurrentPhase(), WindowBattle::Phase::Result);

    // Esc on the result is the back key's: passed on to the exit screen, no next level.
    EXPECT_FALSE(w.OnKey(eng::Key::Escape));
    EXPECT_EQ(w.CurrentPhase(), WindowBattle::Phase::Result);
    EXPECT_FALSE(eng::Application::QuitRequested());
}

}  // namespace
