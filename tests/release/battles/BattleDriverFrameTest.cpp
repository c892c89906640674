// The driver's per-frame form: a level stepped frame by frame with offers held for the player, the boss
// dialog, counted pauses and the settle step.
#include <gtest/gtest.h>

#include "Main/Fight/House/HouseHealther.h"
#include "Main/Fight/Mode/NormalFightMode.h"
#include "Main/Fight/Utils/BattleDriver.h"
#include "Save/FightData.h"
#include "Save/SkillInst.h"
#include "engine/io/Settings.h"
#include "support/FightFixture.h"

namespace fight {
namespace {

class FrameDriverTest : public FightTest {
protected:
    BattleOptions Options(int level = 1) {
        eng::Settings::SetInt("TipWalk", 1);
        GameRuntimeData::Instance().UnlockLevelId = std::max(GameRuntimeData::Instance().UnlockLevelId, level);
        BattleOptions o;
        o.LevelId = level;
        o.Seed = 9;
        o.Pick = PickPolicy::Player;
        return o;
    }
    static int Stamina() {
        auto* tili = GameRuntimeData::Instance().MaterialInst(MaterialInst::ID_TILI);
        return tili ? tili->Num : 0;
    }
};

TEST_F(FrameDriverTest, HeldOfferAndBossDialogCountTheirPausesWithTheWindows) {
    GameRuntimeData::Instance().SkillInsts.push_back(std::make_shared<SkillInst>(1000));
    BattleDriver d;
    d.Start(Options());
    FightManager& m = *FightManager::Instance();
    const float speed = m.CurrentSpeed;
    EXPECT_EQ(d.Choose(0), false) << "no offer yet";
    m.WaitChooseSkill(0);
    ASSERT_FALSE(d.Offers().empty()) << "the offer waits for the player";
    EXPECT_EQ(eng::Time::TimeScale(), 0);
    EXPECT_FALSE(d.Choose(d.Offers().size())) << "a card past the list takes nothing";
    ASSERT_FALSE(d.Offers().empty());

    // A boss dialog opening while the offer is shown draws only after the card, so its taken sub-skills
    // cannot close the player's offer.
    NormalFightMode::ShowBossRewardDialog(Base::Util::TablesUtil::Tables().TbLevel().Get(1), {});
    EXPECT_TRUE(d.BossDialogOpen());
    EXPECT_TRUE(d.BossDialogRewards().empty());
    EXPECT_FALSE(d.CloseBossDialog()) << "not drawn yet";
    EXPECT_TRUE(m.IsShowingChooseSkill());

    d.Pause("Window");
    const int offered = d.Offers().front();
    ASSERT_TRUE(d.Choose(0));
    EXPECT_TRUE(d.Offers().empty());
    EXPECT_NE(m.SkillChooseInfo(Base::Util::TablesUtil::Tables().TbSkill().Get(offered).MainId), nullptr);
    EXPECT_EQ(d.BossDialogRewards().size(), 5u) << "drawn once the card was taken";
    // Each result is a copy of its wheel entry: a chosen main skill with the sub-skill drawn for it, or a
    // material with its count.
    for (const GM::BossRewardInst& reward : d.BossDialogRewards()) {
        if (reward.SkillId > 0) {
            EXPECT_NE(m.SkillChooseInfo(reward.SkillId), nullptr);
            EXPECT_EQ(Base::Util::TablesUtil::Tables().TbSkill().Get(reward.SubSkillId).MainId, reward.SkillId);
            EXPECT_EQ(reward.MaterialId, 0);
        } else {
            EXPECT_GT(reward.MaterialId, 0);
            EXPECT_GT(reward.Num, 0);
            EXPECT_EQ(reward.SubSkillId, 0);
        }
        EXPECT_GT(reward.Prob, 0);
    }
    EXPECT_EQ(eng::Time::TimeScale(), 0) << "the dialog and the window still hold the battle";
    ASSERT_TRUE(d.CloseBossDialog());
    EXPECT_FALSE(d.BossDialogOpen());
    EXPECT_EQ(eng::Time::TimeScale(), 0) << "the window's own hold remains";
    const double frozen = d.Seconds();
    d.Step(0.1);
    EXPECT_EQ(d.Seconds(), frozen);
    d.Resume("Window");
    EXPECT_EQ(eng::Time::TimeScale(), speed);
    EXPECT_FALSE(d.Status().Paused);
}

TEST_F(FrameDriverTest, UnevenRealFramesPlayToASettledResult) {
    const int stamina = Stamina();
    BattleDriver d;
    d.Start(Options());
    EXPECT_EQ(Stamina(), stamina - 5);
    EXPECT_THROW(d.Start(Options()), std::invalid_argument) << "one battle at a time";
    // Real frame deltas as a window gives them, uneven, with dropped frames.
    const double deltas[] = {0.016, 0.034, 0.017, 0.05};
    int frame = 0, offers = 0, bosses = 0;
    for (; !d.Finished() && frame < 40000; ++frame) {
        if (!d.Offers().empty()) {
            ++offers;
            EXPECT_TRUE(d.Choose(0));
        }
        if (d.BossDialogOpen()) bosses += d.CloseBossDialog();
        // Level-ups recompute the hero's attack: a strong hero every frame.
        if (FightManager* m = FightManager::Instance()) m->RoleHealtherInst->Attack = 1e7f;
        d.Step(deltas[frame % 4]);
    }
    ASSERT_TRUE(d.Finished());
    EXPECT_GT(offers, 0);
    EXPECT_GT(bosses, 0) << "the boss dialog held the battle until closed";
    const BattleStatus live = d.Status();
    EXPECT_EQ(live.Wave, 25);
    EXPECT_GT(live.BulletsMax, 0);
    BattleReport r = d.Settle();
    EXPECT_TRUE(r.Finished);
    EXPECT_NE(r.Result, FinishTypeEnum::Fail);
    EXPECT_FALSE(d.Running());
    EXPECT_EQ(FightManager::Instance(), nullptr);
    EXPECT_FALSE(FightData::Exist());
    EXPECT_EQ(GameRuntimeData::Instance().UnlockLevelId, 2);
    const int exp = GameRuntimeData::Instance().Exp;
    d.Settle();
    EXPECT_EQ(GameRuntimeData::Instance().Exp, exp) << "a second settle grants nothing";
}

TEST_F(FrameDriverTest, SettlingARunningBattleGivesItUpAndTooLittleStaminaTakesNothing) {
    BattleDriver d;
    d.Start(Options());
    for (int i = 0; i < 300; ++i) d.Step(1.0 / 60);
    BattleReport r = d.Settle();
    EXPECT_FALSE(r.Finished);
    EXPECT_EQ(r.Result, FinishTypeEnum::Fail);
    EXPECT_EQ(r.Exp, 15);
    EXPECT_FALSE(FightData::Exist());
    EXPECT_EQ(FightManager::Instance(), nullptr);

    if (auto* tili = GameRuntimeData::Instance().MaterialInst(MaterialInst::ID_TILI)) tili->Num = 4;
    EXPECT_THROW(d.Start(Options()), std::invalid_argument);
    EXPECT_EQ(Stamina(), 4);
    EXPECT_FALSE(d.Running());
}

}  // namespace
}  // namespace fight
