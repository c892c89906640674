// The driver's per-frame form: a level stepped frame by frame with offers held for the player and taken
// by tapping their cards, the boss draw, counted pauses, the sounds and the settle step.
#include <gtest/gtest.h>

#include <algorithm>

#include "Main/Common/AudioManager.h"
#include "Main/Fight/House/HouseHealther.h"
#include "Main/Fight/Mode/NormalFightMode.h"
#include "Main/Fight/Utils/BattleDriver.h"
#include "Main/UI/BossRewardModal.h"
#include "Save/FightData.h"
#include "Save/SkillInst.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Settings.h"
#include "engine/ui/EventSystem.h"
#include "support/FightFixture.h"

namespace fight {
namespace {

// Drives battles one Step at a time, the way a window would, with the pick policy set so that
// skill offers wait for Choose. Tests build their options here, call Start, step through offers,
// boss draws and pauses, and finish with Settle where the result matters. The player record, the
// time scale and the FightManager instance are shared global state, so the checks read them
// directly beside the driver's own report.
class FrameDriverTest : public FightTest {
protected:
    BattleOptions Options(int level = 1) {
        eng::Settings::SetInt("TipWalk", 1);
        // Taking the maximum only ever raises the unlock, so a record that is already further on
        // keeps its progress while the requested level becomes playable.
        GameRuntimeData::Instance().UnlockLevelId = std::max(GameRuntimeData::Instance().UnlockLevelId, level);
        BattleOptions o;
        o.LevelId = level;
        o.Seed = 9;
        o.Pick = PickPolicy::Player;
        return o;
    }
    // A record without a stamina entry counts as 0, so callers can compare amounts without a null
    // check.
    static int Stamina() {
        auto* tili = GameRuntimeData::Instance().MaterialInst(MaterialInst::ID_TILI);
        return tili ? tili->Num : 0;
    }
};

TEST_F(FrameDriverTest, AHeldOfferIsTakenByATapOnItsCardAndCountsItsPauseWithTheWindows) {
    GameRuntimeData::Instance().SkillInsts.push_back(std::make_shared<SkillInst>(1000));
    BattleDriver d;
    d.Start(Options());
    d.Step(1.0 / 60);  // the screen's first frame
    FightManager& m = *FightManager::Instance();
    const float speed = m.CurrentSpeed;
    EXPECT_FLOAT_EQ(speed, 1.5f) << "the screen's fast start";
    EXPECT_EQ(d.Choose(0), false) << "no offer yet";
    m.WaitChooseSkill(0);
    ASSERT_FALSE(d.Offers().empty()) << "the offer's cards wait for the player";
    EXPECT_EQ(eng::Time::TimeScale(), 0);
    // Valid indexes end at size minus one, so this is the first index out of range. The refusal
    // must leave the offer open for the tap further down.
    EXPECT_FALSE(d.Choose(d.Offers().size())) << "a card past the list takes nothing";

    // A boss draw while the offer shows opens once its card is taken, so its learned upgrades cannot
    // close the player's offer.
    NormalFightMode::ShowBossRewardDialog(Base::Util::TablesUtil::Tables().TbLevel().Get(1), {});
    EXPECT_TRUE(m.IsShowingChooseSkill());
    // The draw was requested above but must not exist yet, because the offer is still showing.
    EXPECT_EQ(BattleDriver::BossDraw(), nullptr);

    // This hold is added while the offer already keeps the time scale at 0. The two overlap, so
    // taking the card must not restart time as long as the window's hold remains.
    d.Pause("Window");
    // The skill id is kept before the tap, because Offers is empty once Choose succeeds.
    const int offered = d.Offers().front();
    ASSERT_TRUE(d.Choose(0));
    EXPECT_TRUE(d.Offers().empty()) << "tapped";
    EXPECT_FALSE(d.Choose(0)) << "one tap";
    d.Step(1.0 / 60);
    EXPECT_EQ(m.SkillChooseInfo(Base::Util::TablesUtil::Tables().TbSkill().Get(offered).MainId), nullptr)
        << "the card's animation first";
    // Forty steps of 1/60 s give about 0.67 s, enough for the card's animation to end and the
    // skill to be learned. The window's hold is still on, so this has to progress while battle
    // time stands still.
    for (int i = 0; i < 40; ++i) d.Step(1.0 / 60);
    EXPECT_NE(m.SkillChooseInfo(Base::Util::TablesUtil::Tables().TbSkill().Get(offered).MainId), nullptr);
    GM::BossRewardModal* draw = BattleDriver::BossDraw();
    ASSERT_NE(draw, nullptr) << "opened once the card was taken";
    // The player's draw: stopped by its own clock after 5 s, closed by its button.
    for (int i = 0; i < 60 * 7; ++i) d.Step(1.0 / 60);
    ASSERT_TRUE(draw->Child("Close")->ActiveInHierarchy());
    EXPECT_TRUE(std::any_of(d.Report().Events.begin(), d.Report().Events.end(),
                            [](const std::string& e) { return e.rfind("boss reward", 0) == 0; }));
    eng::EventSystem::Click(*draw->Child("Close"));
    d.Step(1.0 / 60);
    d.Step(1.0 / 60);
    EXPECT_EQ(BattleDriver::BossDraw(), nullptr);
    EXPECT_EQ(eng::Time::TimeScale(), 0) << "the window's own hold remains";
    // Battle seconds must not move during a hold, even when a step brings a large delta such as
    // 0.1 s.
    const double frozen = d.Seconds();
    d.Step(0.1);
    EXPECT_EQ(d.Seconds(), frozen);
    d.Resume("Window");
    // The scale returns to the speed read before the offer, not to 1, so the overlapping holds did
    // not lose the fast start.
    EXPECT_EQ(eng::Time::TimeScale(), speed);
    EXPECT_FALSE(d.Status().Paused);
}

TEST_F(FrameDriverTest, AfterABattleNoSoundOfItPlays) {
    Base::Util::AudioManager::Create();
    BattleDriver d;
    d.Start(Options());
    for (int i = 0; i < 120; ++i) d.Step(1.0 / 60);
    // The result form's own sounds (its buttons' click, the diamonds' fly into the piggy bank) may still be
    // heard.
    auto playing = [] {
        // Counts playing sources over the three pools. Null entries add nothing, and neither do
        // sources playing one of the two exempt result form clips; a playing source without a clip
        // still counts.
        int n = 0;
        for (const auto* pool : {&Base::Util::AudioManager::EffectSources(),
                                 &Base::Util::AudioManager::NoPauseSources(), &Base::Util::AudioManager::LoopSources()})
            for (const eng::AudioSource* s : *pool)
                n += s && s->IsPlaying() &&
                     !(s->Clip() &&
                       (s->Clip()->Name == "结算界面钻石飞向小金猪时候" || s->Clip()->Name == "通用按钮音效"));
        return n;
    };
    // A count above zero here proves that the counter sees battle sounds, which gives the zero
    // after Settle its meaning.
    EXPECT_GT(playing(), 0) << "the wall's loop plays during the battle";
    d.Settle();
    EXPECT_EQ(playing(), 0);
}

TEST_F(FrameDriverTest, UnevenRealFramesPlayToASettledResult) {
    const int stamina = Stamina();
    BattleDriver d;
    d.Start(Options());
    // Starting costs 5 stamina, taken at once and not at the end of the battle.
    EXPECT_EQ(Stamina(), stamina - 5);
    EXPECT_THROW(d.Start(Options()), std::invalid_argument) << "one battle at a time";
    // Real frame deltas as a window gives them, uneven, with dropped frames.
    const double deltas[] = {0.016, 0.034, 0.017, 0.05};
    int frame = 0, offers = 0;
    // The frame limit keeps a stuck battle from looping forever. The four deltas average 0.02925
    // s, so 40000 frames stand for about 1170 s of real time.
    for (; !d.Finished() && frame < 40000; ++frame) {
        if (!d.Offers().empty()) {
            ++offers;
            EXPECT_TRUE(d.Choose(0));
        }
        // The player stops and closes each boss draw.
        if (GM::BossRewardModal* draw = BattleDriver::BossDraw(); draw && frame % 30 == 0) {
            if (!draw->IsStoping())
                eng::EventSystem::Click(*draw->Child("Chou/StopBtn"));
            else if (draw->Child("Close")->ActiveInHierarchy())
                eng::EventSystem::Click(*draw->Child("Close"));
        }
        // Level-ups recompute the hero's attack: a strong hero every frame.
        if (FightManager* m = FightManager::Instance()) m->RoleHealtherInst->Attack = 1e7f;
        d.Step(deltas[frame % 4]);
    }
    ASSERT_TRUE(d.Finished());
    EXPECT_GT(offers, 0);
    EXPECT_TRUE(std::any_of(d.Report().Events.begin(), d.Report().Events.end(), [](const std::string& e) {
        return e.rfind("boss reward", 0) == 0;
    })) << "the boss reward was drawn";
    // Taken before Settle, which ends the battle and leaves no FightManager behind.
    const BattleStatus live = d.Status();
    EXPECT_EQ(live.Wave, 25);
    EXPECT_GT(live.BulletsMax, 0);
    BattleReport r = d.Settle();
    EXPECT_TRUE(r.Finished);
    EXPECT_NE(r.Result, FinishTypeEnum::Fail);
    EXPECT_FALSE(d.Running());
    EXPECT_EQ(FightManager::Instance(), nullptr);
    EXPECT_FALSE(FightData::Exist());
    // The options started from level 1, so winning it moves the unlock on by one.
    EXPECT_EQ(GameRuntimeData::Instance().UnlockLevelId, 2);
    const int exp = GameRuntimeData::Instance().Exp;
    d.Settle();
    EXPECT_EQ(GameRuntimeData::Instance().Exp, exp) << "a second settle grants nothing";
}

TEST_F(FrameDriverTest, SettlingARunningBattleGivesItUpAndTooLittleStaminaTakesNothing) {
    BattleDriver d;
    d.Start(Options());
    // 300 steps of 1/60 s are 5 s, so the battle is still running when it is settled.
    for (int i = 0; i < 300; ++i) d.Step(1.0 / 60);
    BattleReport r = d.Settle();
    EXPECT_FALSE(r.Finished);
    EXPECT_EQ(r.Result, FinishTypeEnum::Fail);
    // Giving up counts as a failure but still pays 15 experience.
    EXPECT_EQ(r.Exp, 15);
    EXPECT_FALSE(FightData::Exist());
    EXPECT_EQ(FightManager::Instance(), nullptr);

    // One less than the 5 a start costs. The refused start must leave all 4 in place and no battle
    // running.
    if (auto* tili = GameRuntimeData::Instance().MaterialInst(MaterialInst::ID_TILI)) tili->Num = 4;
    EXPECT_THROW(d.Start(Options()), std::invalid_argument);
    EXPECT_EQ(Stamina(), 4);
    EXPECT_FALSE(d.Running());
}

}  // namespace
}  // namespace fight
