// The boss reward draw over a real battle of level 1 (fixed seed): the pool, the automatic stop on real
// time with the reels landing one after another, distinct upgrades, the close after every reel, the single
// grant of the drawn materials, and the results list's items.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "Base/Util/TablesUtil.h"
#include "Gen/Tables.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/Mode/NormalFightMode.h"
#include "Main/Fight/Mode/RewardGenerator.h"
#include "Main/Fight/Skill/SkillFactory.h"
#include "Main/Fight/Utils/BattleDriver.h"
#include "Main/UI/AutoLoopScroll.h"
#include "Main/UI/BossRewardModal.h"
#include "Main/UI/BossRewardScrollView.h"
#include "Save/GameRuntimeData.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/io/SaveFile.h"
#include "engine/io/Settings.h"
#include "engine/res/Template.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scroller.h"
#include "support/UiScreenFixture.h"

namespace {

using GM::BossRewardInst;
using GM::BossRewardModal;
using Main::Fight::FightManager;
using Main::Fight::NormalFightMode;

class BossRewardModalTest : public support::UiScreenTest {
protected:
    void SetUp() override {
        UiScreenTest::SetUp();
        // Skills are registered before any test starts a level and chooses them by id.
        Main::Fight::SkillFactory::Init();
        eng::Settings::SetInt("TipWalk", 1);
    }
    static GameRuntimeData& Record() { return GameRuntimeData::Instance(); }
    // Level 1 with the skills learned (the weapon line comes with the battle).
    FightManager& StartLevel(uint64_t seed, std::vector<int> skills) {
        // Seeding comes before the mode and the battle are made, so random draws during the start
        // repeat with the seed too.
        Main::Fight::BattleDriver::SeedAll(seed);
        Mode = std::make_shared<NormalFightMode>(Base::Util::TablesUtil::Tables().TbLevel().Get(1));
        Fm = FightManager::StartFight(Mode, nullptr, 0);
        Frames(1);
        for (int id : skills) Fm->ChooseSkill(id, 0);
        return *Fm;
    }
    // Each reward is also kept in Handed, so a test can count how often the modal handed something
    // over. A missing modal throws, because gtest's fatal assertions cannot be used in a function
    // that returns a value.
    BossRewardModal& Open(const cfg::CfgLevel& level) {
        // The normal mode's receiver, as its boss hook passes it.
        BossRewardModal* modal = BossRewardModal::Show(level, [this](const Goods& g) {
            Mode->AddBossReward(g);
            Handed.push_back(g);
        });
        if (!modal) throw std::runtime_error("no boss reward modal");
        Frames(1);
        return *modal;
    }
    static const cfg::CfgLevel& Level1() { return Base::Util::TablesUtil::Tables().TbLevel().Get(1); }
    // A material without a record counts as 0.
    static int Count(int materialId) {
        auto* m = Record().MaterialInst(materialId);
        return m ? m->Num : 0;
    }
    // Looks at the whole chain of parents, not just the child's own flag. A child that is not
    // found counts as hidden.
    static bool Shown(BossRewardModal& m, const char* path) {
        eng::GameObject* go = m.Child(path);
        return go && go->ActiveInHierarchy();
    }
    static int Results(BossRewardModal& m) { return m.Child("List/Viewport/Content")->GetTransform().ChildCount(); }

    // Mode and Fm are replaced by each StartLevel, so in the tests that loop over seeds they refer
    // to the latest battle. Handed is not cleared between them.
    std::shared_ptr<NormalFightMode> Mode;
    FightManager* Fm = nullptr;
    std::vector<Goods> Handed;
};

TEST_F(BossRewardModalTest, TheSkillRowIsSharedByTheLearnedSkillsAndTheGoldIsFixedWhenOpened) {
    FightManager& fm = StartLevel(3, {1000, 2000});
    ASSERT_EQ(fm.SkillChooseInfos.size(), 3u) << "the weapon line and two skills";
    // A copy of the table row, so the gold can be set to 1000 without changing the shared table.
    // The drawn amount must then lie between 200 and 400.
    cfg::CfgLevel level = Level1();
    level.Jinbi = 1000;
    BossRewardModal& m = Open(level);
    const auto& pool = m.RewardInsts();
    std::vector<int> skills;
    for (const BossRewardInst& e : pool)
        if (e.SkillId > 0) {
            skills.push_back(e.SkillId);
            EXPECT_FLOAT_EQ(e.Prob, 10);
        }
    // Compares the order as well: the pool lists skills as SkillChooseInfos does.
    EXPECT_EQ(skills, (std::vector<int>{fm.SkillChooseInfos[0].first, 1000, 2000}));
    EXPECT_EQ(skills.front(), 14000) << "the weapon line first";
    auto gold = std::find_if(pool.begin(), pool.end(), [](const BossRewardInst& e) { return e.MaterialId == 1; });
    // Must stop the test here, since the next lines read through the iterator.
    ASSERT_NE(gold, pool.end());
    EXPECT_GE(gold->Num, 200);
    EXPECT_LE(gold->Num, 400);
    EXPECT_EQ(std::count_if(pool.begin(), pool.end(), [](const BossRewardInst& e) { return e.MaterialId == 50; }), 0)
        << "a row of negative weight is not used";
    // Every reel spins through the same pool, the same gold.
    ASSERT_EQ(m.ReelCount(), 5);
    for (int i = 0; i < m.ReelCount(); ++i) {
        auto* view = m.Child("Chou/Content")
                         ->GetTransform()
                         .GetChild(i)
                         ->GetGameObject()
                         ->GetComponent<GM::BossRewardScrollView>();
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(view->Items().size(), pool.size());
        EXPECT_EQ(view->Scroller()->TotalCount(), static_cast<int>(pool.size()));
        // Equal amounts entry by entry show that the gold was rolled once for the pool and not
        // again for each reel.
        for (size_t k = 0; k < pool.size(); ++k) EXPECT_EQ(view->Items()[k].Num, pool[k].Num);
    }
    EXPECT_EQ(eng::Time::TimeScale(), 0) << "the battle is held";
}

TEST_F(BossRewardModalTest, WithoutAPressTheReelsStopAfter5sOneEvery03sAndCloseResumesTheBattle) {
    StartLevel(5, {1000});
    // Read before opening, because the modal sets the time scale to 0. Closing must bring back
    // this speed, whatever it is, and not simply 1.
    const float speed = Fm->CurrentSpeed;
    BossRewardModal& m = Open(Level1());
    EXPECT_FALSE(Shown(m, "Chou/LeaveBtn"));
    EXPECT_FALSE(Shown(m, "Close"));
    eng::Scroller* first =
        m.Child("Chou/Content")->GetTransform().GetChild(0)->GetGameObject()->GetComponent<eng::Scroller>();
    const float at = first->Position();
    Advance(1);
    EXPECT_GT(first->Position(), at + 5) << "a reel steps on real time while the battle stands";
    // With the second above this makes 4.9 s, just short of the limit. The next 0.15 s reaches
    // 5.05 s, and four more steps of 0.3 s stop the last reel by 6.25 s.
    Advance(3.9);
    EXPECT_FALSE(m.IsStoping());
    Advance(0.15);
    ASSERT_TRUE(m.IsStoping());
    EXPECT_EQ(m.StopCount(), 1) << "the first reel at once";
    // The draw may hold fewer results than there are reels, so the list grows with the stopped
    // reels only up to that number.
    EXPECT_EQ(Results(m), std::min<int>(1, static_cast<int>(m.GenRewardInsts().size())));
    for (int n = 2; n <= 5; ++n) {
        Advance(0.3);
        EXPECT_EQ(m.StopCount(), n);
        EXPECT_EQ(Results(m), std::min<int>(n, static_cast<int>(m.GenRewardInsts().size())));
        // The close button comes with the fifth reel and not earlier, so the draw cannot be left
        // halfway.
        EXPECT_EQ(Shown(m, "Close"), n == 5) << n;
    }
    // Stopped reels stay on their entries.
    const std::vector<eng::GameObject*> reels = [&] {
        std::vector<eng::GameObject*> out;
        for (int i = 0; i < m.ReelCount(); ++i)
            out.push_back(m.Child("Chou/Content")->GetTransform().GetChild(i)->GetGameObject());
        return out;
    }();
    // Gives a reel that is still moving time to drift off its entry before the check.
    Advance(0.5);
    for (eng::GameObject* reel : reels) {
        auto* loop = reel->GetComponent<GM::AutoLoopScroll>();
        EXPECT_TRUE(loop->IsStoped());
        // The position is a float and is rounded to the nearest entry. StopSelect can count past
        // the end of the list, so the remainder gives the entry: with 8 entries, 19 means entry 3.
        EXPECT_EQ(static_cast<int>(std::nearbyint(loop->Scroller()->Position())),
                  loop->StopSelect() % loop->TotalCount());
    }
    m.Stop();
    EXPECT_EQ(m.StopCount(), 5) << "a second stop does nothing";
    // Stopping the reels does not resume the battle; the click on Close below does.
    EXPECT_EQ(eng::Time::TimeScale(), 0);
    ASSERT_TRUE(Click(m.Child("Close")));
    Frames(1);
    EXPECT_EQ(eng::FindObjectOfType<BossRewardModal>(), nullptr);
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), speed);
}

// Two reels can only clash over an upgrade when both draw the same skill, so seeds are tried until
// one does that. Upgrades are checked for repeats on each seed tried, and the test fails if none
// of the 40 gives the wanted case.
TEST_F(BossRewardModalTest, ReelsDrawingOneSkillGetDifferentUpgradesWhichCloseLearns) {
    bool sameSkillTwice = false;
    for (uint64_t seed = 1; seed <= 40 && !sameSkillTwice; ++seed) {
        SCOPED_TRACE(seed);
        FightManager& fm = StartLevel(seed, {1000});
        BossRewardModal& m = Open(Level1());
        // Stopping by hand makes the draw available at once, without the 5 s wait.
        m.Stop();
        std::set<int> upgrades;
        std::map<int, int> perSkill;
        for (const BossRewardInst& r : m.GenRewardInsts())
            if (r.SkillId > 0) {
                EXPECT_GT(r.SubSkillId, 0);
                EXPECT_TRUE(upgrades.insert(r.SubSkillId).second) << "upgrade " << r.SubSkillId << " drawn twice";
                // A second reel with the same skill brings its count to 2, which ends the search
                // after this seed.
                sameSkillTwice |= ++perSkill[r.SkillId] > 1;
            }
        const int picks = fm.SkillChooseInfo(1000)->Level() + fm.SkillChooseInfo(14000)->Level();
        // The four remaining reels need 1.2 s after the first, so this is long enough for Close to
        // appear.
        Advance(1.5);
        ASSERT_TRUE(Shown(m, "Close"));
        ASSERT_TRUE(Click(m.Child("Close")));
        EXPECT_EQ(fm.SkillChooseInfo(1000)->Level() + fm.SkillChooseInfo(14000)->Level(),
                  picks + static_cast<int>(upgrades.size()));
        // The battle and its panel are removed before the next seed starts another one. The frames
        // run last, because fm is still used after the Destroy call.
        eng::Object::Destroy(fm.GetGameObject());
        if (eng::GameObject* panel = fm.FightPanel()) Canvas().ClosePanel(panel);
        Frames(2);
    }
    EXPECT_TRUE(sameSkillTwice) << "no seed drew one skill on two reels";
}

TEST_F(BossRewardModalTest, DrawnMaterialsAreGrantedAndSavedOnceAndTheResultListsThemWithoutPayingAgain) {
    // A seed whose draw holds a material.
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        StartLevel(seed, {});
        // Read before the modal opens, since the draw itself already pays out.
        const int stones = Count(12), skillStones = Count(13), gold = Record().JinBi;
        BossRewardModal& m = Open(Level1());
        m.Stop();
        // This seed drew no material. The modal is taken off the canvas directly instead of
        // through its button, and the next seed is tried.
        if (m.Granted().MaterialInsts.empty()) {
            eng::Object::Destroy(Fm->GetGameObject());
            Canvas().CloseModal(m.GetGameObject());
            Canvas().ClosePanel(Fm->FightPanel());
            Frames(2);
            continue;
        }
        ASSERT_EQ(Handed.size(), 1u) << "copies go to the mode";
        eng::SaveFile::Flush();
        // Drops the record in memory after the save was written, so the amounts below come from
        // the saved data and prove that the grant reached it.
        GameRuntimeData::Clear();
        int drawnGold = 0, drawnStones = 0;
        for (const MaterialInst& g : m.Granted().MaterialInsts) {
            // Gold is id 1 among the drawn goods but is kept in JinBi, while id 12 has a material
            // record of its own.
            drawnGold += g.DataId == 1 ? g.Num : 0;
            drawnStones += g.DataId == 12 ? g.Num : 0;
        }
        EXPECT_EQ(Record().JinBi, gold + drawnGold) << "saved at the draw";
        EXPECT_EQ(Count(12), stones + drawnStones);
        (void)skillStones;
        Advance(1.5);
        ASSERT_TRUE(Click(m.Child("Close")));
        Frames(1);
        // The mode lists the copies; the result's confirmation pays only the battle's own rewards.
        Main::Fight::RewardGenerator rewards;
        Mode->OnGenerateReward(FinishTypeEnum::Fail, rewards, false);
        // This amount mixes the drawn copies with the stones the battle itself gives.
        const int listedStones = [&] {
            int n = 0;
            for (const MaterialInst& x : rewards.MaterialInsts()) n += x.DataId == 12 ? x.Num : 0;
            return n;
        }();
        // The draw has already paid its stones by now, so the difference measures what Grant adds.
        const int before = Count(12);
        // Doubling comes before the grant. If 3 stones were drawn and 5 are listed, 2 are the
        // battle's own: the list then shows 3 + 2 * 2 = 7, and Grant pays 4.
        rewards.DoubleReward();
        rewards.Grant(Record());
        int doubled = 0;
        for (const MaterialInst& x : rewards.MaterialInsts()) doubled += x.DataId == 12 ? x.Num : 0;
        EXPECT_EQ(doubled, drawnStones + 2 * (listedStones - drawnStones)) << "the drawn copies do not double";
        EXPECT_EQ(Count(12) - before, 2 * (listedStones - drawnStones)) << "nor are they paid again";
        // The first seed with a material settles the test; leaving the loop means that none of the
        // 20 had one.
        return;
    }
    FAIL() << "no seed drew a material";
}

TEST_F(BossRewardModalTest, AResultItemShowsJunkOnItsOwnBackgroundAndAnUpgradeByItsRow) {
    // Both cases use the same two backgrounds the other way round, so each checks that the right
    // one is on and the other is off.
    struct Case {
        BossRewardInst Result;
        const char* Shown;
        const char* Hidden;
    } cases[] = {{BossRewardInst(51, 1, 1), "NoUseBg", "MaterialBg"},
                 {BossRewardInst(12, 5, 1), "MaterialBg", "NoUseBg"}};
    for (const Case& c : cases) {
        eng::GameObject* item = eng::Templates::Instantiate(BossRewardModal::GetItemPath);
        ASSERT_NE(item, nullptr);
        BossRewardModal::FillGetItem(*item, c.Result);
        EXPECT_TRUE(item->GetTransform().Find(c.Shown)->GetGameObject()->ActiveSelf()) << c.Shown;
        EXPECT_FALSE(item->GetTransform().Find(c.Hidden)->GetGameObject()->ActiveSelf()) << c.Hidden;
        EXPECT_TRUE(item->GetTransform().Find("Material")->GetGameObject()->ActiveSelf());
        EXPECT_FALSE(item->GetTransform().Find("Skill")->GetGameObject()->ActiveSelf());
        eng::Object::Destroy(item);
    }
    // The two-argument form makes a skill entry, and the upgrade is set separately. The icon
    // expected below is that of skill 1000, not one named after upgrade 1001.
    BossRewardInst upgrade(1000, 10);
    upgrade.SubSkillId = 1001;
    eng::GameObject* item = eng::Templates::Instantiate(BossRewardModal::GetItemPath);
    BossRewardModal::FillGetItem(*item, upgrade);
    EXPECT_TRUE(item->GetTransform().Find("Skill")->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(item->GetTransform().Find("Material")->GetGameObject()->ActiveSelf());
    EXPECT_EQ(item->GetTransform().Find("Skill/Image")->GetGameObject()->GetComponent<eng::Image>()->SpritePath(),
              "Skill/1000");
}

}  // namespace
