// The battle screen's overlay "Finish" over a real battle of level 1 (fixed seed): the result form per
// result, the doubling by video, the confirmation's single settlement and the diamonds' fly, the exit step
// with its prompts, the pause form, giving up and the damage rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <thread>

#include "Base/Util/MainThreadDispatcher.h"
#include "Base/Util/TablesUtil.h"
#include "Gen/Tables.h"
#include "Main/Common/AudioManager.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/Mode/NormalFightMode.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Main/Fight/Skill/SkillFactory.h"
#include "Main/Fight/Utils/BattleDriver.h"
#include "Main/UI/FightPanel.h"
#include "Main/UI/TipModals.h"
#include "SDK/SimulatedRewardedVideo.h"
#include "SDK/TakuManager.h"
#include "Save/FightData.h"
#include "Save/GameRuntimeData.h"
#include "Save/SkillInst.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/io/SaveFile.h"
#include "engine/io/Settings.h"
#include "engine/time/Time.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/UiScreenFixture.h"

namespace {

using GM::FightPanel;
using Main::Fight::FightManager;
using Main::Fight::NormalFightMode;
using Main::Fight::RewardGenerator;

// Level 1 with rewards a test may adjust, and a log of the exit hook.
class ResultMode : public NormalFightMode {
public:
    using NormalFightMode::NormalFightMode;
    // The base fills the generator first, so the overrides below replace its finished values. They
    // only go one way: a negative ZuanShi keeps the generated amount while 0 is a real override,
    // and ToQianGuan can clear the bank flag but never set it.
    void OnGenerateReward(FinishTypeEnum type, RewardGenerator& g, bool fromPause) override {
        NormalFightMode::OnGenerateReward(type, g, fromPause);
        if (ZuanShi >= 0) g.SetZuanShi(ZuanShi);
        if (!ToQianGuan) g.IsZuanShiToQianGuan = false;
    }
    // The entry is written before the base runs, so the log shows that the hook was reached, and
    // how many times, whatever the base does next.
    void OnFightExit(FinishTypeEnum type) override {
        if (Events) Events->push_back("OnFightExit");
        NormalFightMode::OnFightExit(type);
    }
    // -1 means keep the amount the base generated.
    int ZuanShi = -1;
    bool ToQianGuan = true;
    // Borrowed from the test, so the vector must outlive the mode; null turns the log off.
    std::vector<std::string>* Events = nullptr;
};

// Tests start a battle with StartLevel, end it with Finish and then work the result form by
// clicks. Mode, Fm and Video carry the running battle between the helpers, and each StartLevel
// replaces the first two.
class FightPanelFinishTest : public support::UiScreenTest {
protected:
    // The two settings mark the walk hint as seen and the review request as accepted before any
    // battle starts, so neither appears in a test that does not ask for it. A test that wants one
    // sets its key back to 0.
    void SetUp() override {
        UiScreenTest::SetUp();
        Main::Fight::SkillFactory::Init();
        eng::Settings::SetInt("TipWalk", 1);
        eng::Settings::SetInt(GM::TipPingLunModal::SettingKey, 1);
        Base::Util::AudioManager::Create();
    }
    // The advert manager is reset while Video still holds the simulated SDK, so the SDK cannot be
    // destroyed in the middle of that reset. In tests without adverts Video is null and its reset
    // does nothing.
    void TearDown() override {
        Base::Util::TakuManager::Reset();
        Video.reset();
        UiScreenTest::TearDown();
    }
    // Asks for the instance on each call. Tests drop the record with GameRuntimeData::Clear() and
    // read it again, so a reference kept from before that call must not be used after it.
    static GameRuntimeData& Record() { return GameRuntimeData::Instance(); }
    // The mode is configured before StartFight receives it, so the overrides hold from the
    // battle's first moment. The animation length is 0, and one frame runs before the screen is
    // looked up.
    FightPanel& StartLevel(std::function<void(ResultMode&)> configure = {}) {
        // The seed comes before the mode and the battle are made, so their random draws repeat
        // from run to run.
        Main::Fight::BattleDriver::SeedAll(7);
        Mode = std::make_shared<ResultMode>(Base::Util::TablesUtil::Tables().TbLevel().Get(1));
        if (configure) configure(*Mode);
        Fm = FightManager::StartFight(Mode, nullptr, 0);
        Frames(1);
        FightPanel* panel = FightPanel::Instance();
        // A gtest ASSERT needs a function returning void; throwing ends the test here instead of
        // returning a reference to nothing.
        if (!panel) throw std::runtime_error("no battle screen");
        return *panel;
    }
    // Ends the battle as the manager does, and lets the form scale in.
    void Finish(FinishTypeEnum type) {
        // A delay of 0 leaves out the fade that a longer delay puts before the form. The two
        // frames let the form appear, and the 0.6 s after them covers its scaling.
        Fm->Finish(type, 0);
        Frames(2);
        Advance(0.6);
    }
    // A path that finds no object counts as not shown, so false does not tell a hidden object from
    // an absent one. Active in hierarchy means that a hidden parent hides the child too.
    bool Shown(FightPanel& p, const std::string& path) {
        eng::GameObject* go = p.Child(path);
        return go && go->ActiveInHierarchy();
    }
    // A missing text component reads as an empty string, so a comparison with real text fails
    // instead of crashing.
    std::string TextAt(FightPanel& p, const std::string& path) {
        auto* t = p.ChildComponent<eng::Text>(path);
        return t ? t->GetText() : "";
    }
    // The simulated advert SDK, loaded.
    void UseVideo() {
        // Added only when there is none, so a test that already has a dispatcher does not get a
        // second.
        if (!Base::Util::MainThreadDispatcher::Exists())
            eng::GameObject::Create("MainThreadDispatcher")->AddComponent<Base::Util::MainThreadDispatcher>();
        Video = std::make_shared<Base::Util::SimulatedRewardedVideo>(
            Base::Util::SimulatedRewardedVideo::Timing{0.01, 0.05});
        // The SDK is handed over before Init, and the wait below then lasts until it reports a
        // loaded video. Tests call this before StartLevel, so the result form finds the advert
        // ready.
        Base::Util::TakuManager::SetSdk(Video);
        Base::Util::TakuManager::Init();
        // A failed ASSERT leaves only this helper; the calling test is marked as failed but runs
        // on.
        ASSERT_TRUE(Pump([&] { return Video->Loaded(); }));
    }
    // Sleeps in real time between frames, for work that does not follow the engine's clock. It
    // gives up after 500 rounds of 5 ms, at least 2.5 s, and tests the condition once more at the
    // end, so success in the last frame counts. With a condition that is never true it is a plain
    // wait.
    static bool Pump(const std::function<bool()>& done) {
        for (int i = 0; i < 500 && !done(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            Frames(1);
        }
        return done();
    }
    // Runs real frames until the battle has ended (its manager gone).
    static bool UntilExited(double seconds = 8) {
        // The limit is a number of frames, not wall time: 8 seconds become at most 480 frames. The
        // loop stops early once the manager is gone, so a short exit costs little.
        for (int i = 0; i < static_cast<int>(seconds * 60) && FightManager::Instance(); ++i) Frames(1);
        return FightManager::Instance() == nullptr;
    }
    static int Purse() { return Record().ZuanShi; }
    template <class T>
    static int Modals() {
        int n = 0;
        // Objects already being destroyed are left out, so a modal closed in this very frame is
        // not counted.
        for (T* ui : eng::FindObjectsOfType<T>())
            if (!ui->IsDestroying()) ++n;
        return n;
    }

    std::shared_ptr<ResultMode> Mode;
    // Not owned. It dangles once the battle has been destroyed, so after an exit tests ask
    // FightManager::Instance() instead.
    FightManager* Fm = nullptr;
    std::shared_ptr<Base::Util::SimulatedRewardedVideo> Video;
};

// Each result gets its own battle in the same test. Success and Perfect differ in their title but
// share the victory music.
TEST_F(FightPanelFinishTest, EachResultShowsOnlyItsTitleAndPlaysItsMusicOnce) {
    struct Case {
        FinishTypeEnum Type;
        const char* Title;
        const char* Music;
    } cases[] = {{FinishTypeEnum::Success, "Success", "胜利音乐"},
                 {FinishTypeEnum::Perfect, "Perfect", "胜利音乐"},
                 {FinishTypeEnum::Fail, "Fail", "失败界面背景音乐"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Title);
        FightPanel& p = StartLevel();
        Finish(c.Type);
        // Looks at all three titles each time, so a title left over beside the right one fails as
        // well. For Fail the expected values are false, true, false.
        for (const char* title : {"Success", "Fail", "Perfect"})
            EXPECT_EQ(Shown(p, std::string("Finish/Content/") + title), std::string(title) == c.Title) << title;
        EXPECT_TRUE(Shown(p, "Finish/Content/AdBtn"));
        EXPECT_TRUE(Shown(p, "Finish/Content/OkBtn"));
        EXPECT_FALSE(Shown(p, "Finish/Content/Pause"));
        // The 0.6 s in Finish lies behind, so the scaling must have ended at exactly 1.
        EXPECT_FLOAT_EQ(p.Child("Finish/Content")->GetTransform().LocalScale().X, 1);
        eng::AudioSource* music = Base::Util::AudioManager::BackgroundSource();
        ASSERT_NE(music, nullptr);
        ASSERT_NE(music->Clip(), nullptr);
        EXPECT_EQ(music->Clip()->Name, c.Music);
        // A clip that does not loop is what makes the music play once.
        EXPECT_FALSE(music->Loop());
        EXPECT_EQ(eng::Time::TimeScale(), 0) << "time stands until the exit step";
        // The reward tiles: experience first.
        eng::GameObject* tiles = p.Child("Finish/Content/RewardList/Viewport/Content");
        ASSERT_GT(tiles->GetTransform().ChildCount(), 0);
        // Nobody confirms the form here, so no exit step removes the battle. The test destroys the
        // manager and closes the screen itself, and the frame lets both go before the next case
        // starts.
        eng::Object::Destroy(Fm->GetGameObject());
        Canvas().ClosePanel(p.GetGameObject());
        Frames(1);
    }
}

// Samples a fade of 2 seconds twice, at about 1 s and at 2.1 s, with the form due only after it.
TEST_F(FightPanelFinishTest, TheDefeatFadesInOnRealTimeBeforeTheFormShows) {
    FightPanel& p = StartLevel();
    Fm->Finish(FinishTypeEnum::Fail, 2);
    Frames(1);
    EXPECT_TRUE(Shown(p, "Finish"));
    EXPECT_FALSE(Shown(p, "Finish/Content"));
    Fm->Pause("Test");  // the fade runs on real time even while the battle stands
    Advance(1);
    EXPECT_FALSE(Shown(p, "Finish/Content"));
    // Halfway through the 2 s the mask has half of its final alpha, 0.5 * 1 / 2 = 0.25. The
    // tolerance leaves room for the frame that ran before.
    EXPECT_NEAR(p.ChildComponent<eng::Image>("Finish/Mask")->GetColor().A, 0.25f, 0.03f);
    // 1 + 1.1 = 2.1 s is just past the end of the fade.
    Advance(1.1);
    EXPECT_TRUE(Shown(p, "Finish/Content"));
    EXPECT_NEAR(p.ChildComponent<eng::Image>("Finish/Mask")->GetColor().A, 0.5f, 0.01f);
}

TEST_F(FightPanelFinishTest, OneDoublingLeftDoublesEveryAmountOnceAndTheNextBattleReadsZero) {
    UseVideo();
    Record().FightRewardDoubleRemainNum = 1;
    FightPanel& p = StartLevel();
    Finish(FinishTypeEnum::Success);
    EXPECT_NE(TextAt(p, "Finish/Content/AdBtn/Remain").find(":1/3"), std::string::npos);
    // Copied as numbers, since the doubling changes the amounts that p.Rewards() returns.
    const int exp = p.Rewards().Exp(), gold = p.Rewards().JinBi(), diamonds = p.Rewards().ZuanShi();
    // With 0 experience a doubling would change nothing, and the wait below could not notice it.
    ASSERT_GT(exp, 0);
    ASSERT_TRUE(Click(p.Child("Finish/Content/AdBtn")));
    // The reward comes only after the simulated video has run, so the test waits for the amount to
    // move before it compares.
    ASSERT_TRUE(Pump([&] { return p.Rewards().Exp() != exp; }));
    EXPECT_EQ(p.Rewards().Exp(), 2 * exp);
    EXPECT_EQ(p.Rewards().JinBi(), 2 * gold);
    EXPECT_EQ(p.Rewards().ZuanShi(), 2 * diamonds);
    EXPECT_EQ(Record().FightRewardDoubleRemainNum, 0);
    EXPECT_NE(TextAt(p, "Finish/Content/AdBtn/Remain").find(":0/3"), std::string::npos);
    EXPECT_FALSE(p.ChildComponent<eng::Button>("Finish/Content/AdBtn")->Interactable());
    // The click still lands on the disabled button, so a true result here says nothing about its
    // effect; the unchanged amount below does.
    ASSERT_TRUE(Click(p.Child("Finish/Content/AdBtn")));
    // Waits the full 500 rounds, long enough for a wrongly started video to pay out.
    Pump([] { return false; });
    EXPECT_EQ(p.Rewards().Exp(), 2 * exp) << "one doubling per battle";

    // The same day's next battle shows 0 left, and its button does nothing.
    eng::Object::Destroy(Fm->GetGameObject());
    Canvas().ClosePanel(p.GetGameObject());
    Frames(1);
    // The record is kept between the two battles, so the count of 0 carries over while the rewards
    // are generated anew.
    FightPanel& next = StartLevel();
    Finish(FinishTypeEnum::Success);
    EXPECT_TRUE(Shown(next, "Finish/Content/AdBtn"));
    EXPECT_NE(TextAt(next, "Finish/Content/AdBtn/Remain").find(":0/3"), std::string::npos);
    const int before = next.Rewards().Exp();
    ASSERT_TRUE(Click(next.Child("Finish/Content/AdBtn")));
    Pump([] { return false; });
    EXPECT_EQ(next.Rewards().Exp(), before);
}

// 580 in the bank plus 50 won would be 630; the bank stops at 600 and the 30 left over do not
// reach the purse either. The form still names the full 50.
TEST_F(FightPanelFinishTest, TheBankStopsAt600AndEverythingIsSavedOnceBeforeTheFly) {
    Record().QianGuanZuanShi = 580;
    const int purse = Purse();
    FightPanel& p = StartLevel([](ResultMode& m) { m.ZuanShi = 50; });
    Fm->SavaFightData();  // the battle's snapshot, as its autosave writes it
    Finish(FinishTypeEnum::Success);
    // Read after the battle has ended and before the confirmation, so the difference later is
    // exactly what the confirmation grants.
    const int gold = Record().JinBi;
    const int due = p.Rewards().JinBi();
    EXPECT_EQ(TextAt(p, "Finish/Content/QianGuan/Progress/Text"), "580/600");
    EXPECT_EQ(TextAt(p, "Finish/Content/QianGuan/Get"), "50");
    ASSERT_TRUE(FightData::Exist());
    ASSERT_TRUE(Click(p.Child("Finish/Content/OkBtn")));
    EXPECT_TRUE(p.Flying());
    EXPECT_FALSE(Shown(p, "Finish/Content/OkBtn")) << "no second confirmation during the fly";
    EXPECT_TRUE(Shown(p, "Finish/Content/QianGuan"));
    // A kill now: the saved record already holds the victory and marks the snapshot settled.
    eng::SaveFile::Flush();
    // Flush writes the pending save and Clear drops the record in memory, so the reads below come
    // from what was saved while the diamonds were still flying.
    GameRuntimeData::Clear();
    EXPECT_EQ(Record().QianGuanZuanShi, 600);
    EXPECT_EQ(Purse(), purse) << "the diamonds go into the bank";
    EXPECT_EQ(Record().JinBi, gold + due);
    auto snapshot = FightData::Read();
    ASSERT_NE(snapshot, nullptr);
    // The record names the id of the snapshot it has settled, which ties this victory to that very
    // battle.
    EXPECT_EQ(Record().FightDataSettledId, snapshot->Id);

    ASSERT_TRUE(UntilExited());
    // The same amounts after the exit show that the end of the fly does not settle a second time.
    EXPECT_EQ(Record().QianGuanZuanShi, 600);
    EXPECT_EQ(Record().JinBi, gold + due) << "granted once";
}

// The counterpart of the bank test: the flag is off, so the bank stays at 100, the purse gets all
// 50 and there is no fly to delay the exit.
TEST_F(FightPanelFinishTest, WithoutTheBankFlagTheDiamondsGoToThePurseAndTheExitRunsAtOnce) {
    Record().QianGuanZuanShi = 100;
    const int purse = Purse();
    FightPanel& p = StartLevel([](ResultMode& m) {
        m.ZuanShi = 50;
        m.ToQianGuan = false;
    });
    Finish(FinishTypeEnum::Success);
    ASSERT_TRUE(Click(p.Child("Finish/Content/OkBtn")));
    EXPECT_EQ(Purse(), purse + 50);
    EXPECT_EQ(Record().QianGuanZuanShi, 100);
    // One frame is enough for the manager and the screen to be gone, where the bank's fly needs
    // UntilExited.
    Frames(1);
    EXPECT_EQ(FightManager::Instance(), nullptr);
    EXPECT_EQ(FightPanel::Instance(), nullptr);
}

// The checks up to the prompts run right after the click with no frame between, so they prove that
// the exit step happens within the confirmation itself.
TEST_F(FightPanelFinishTest, TheExitStepRunsInItsOrderAndUnlocksTheSkillsOfThePlayersLevel) {
    std::vector<std::string> events;
    // The player reaches level 4: skills 3000 (level 2), 7000 (3) and 4000 (4) are new, in table order.
    Record().Level = 4;
    // Takes away the skills from 3000 up except 8000 and 14000, so 3000, 4000 and 7000 count as
    // new while those below 3000 stay known.
    std::erase_if(Record().SkillInsts, [](const SkillInstPtr& s) {
        return s && s->DataId >= 3000 && s->DataId != 8000 && s->DataId != 14000;
    });
    FightPanel& p = StartLevel([&](ResultMode& m) {
        m.Events = &events;
        m.ToQianGuan = false;
    });
    Finish(FinishTypeEnum::Success);
    ASSERT_TRUE(Click(p.Child("Finish/Content/OkBtn")));
    EXPECT_EQ(eng::Time::TimeScale(), 1);
    EXPECT_FALSE(FightData::Exist());
    EXPECT_EQ(events, std::vector<std::string>{"OnFightExit"});
    std::vector<int> prompts;
    // The prompt's skill is read from its icon: substr(6) skips a prefix as long as "Skill/" and
    // stoi stops at the first non-digit, so "Skill/3000" gives 3000.
    for (auto* tip : eng::FindObjectsOfType<GM::TipUnlockSkillModal>())
        prompts.push_back(std::stoi(tip->ChildComponent<eng::Image>("Content/Icon")->SpritePath().substr(6)));
    // Sorted because the search promises no order here; the test checks which prompts exist, not
    // how they are stacked.
    std::sort(prompts.begin(), prompts.end());
    EXPECT_EQ(prompts, (std::vector<int>{3000, 4000, 7000}));
    eng::SaveFile::Flush();
    GameRuntimeData::Clear();
    int unlocked = 0;
    // The null check comes first because the list may hold empty entries; each match adds 1.
    for (auto& s : Record().SkillInsts) unlocked += s && (s->DataId == 3000 || s->DataId == 4000 || s->DataId == 7000);
    EXPECT_EQ(unlocked, 3) << "saved by the exit step";
    Frames(1);
    EXPECT_EQ(FightManager::Instance(), nullptr);
    EXPECT_EQ(FightPanel::Instance(), nullptr);
}

// With 0, 1 or 2 earlier defeats the prompt appears, with 3 it does not. The counter goes on
// rising past the limit, from 3 to 4.
TEST_F(FightPanelFinishTest, TheGetStrongerPromptFollowsOnlyTheFirstThreeDefeats) {
    for (int earlier : {0, 1, 2, 3}) {
        SCOPED_TRACE(earlier);
        Record().FightFailTipCounter = earlier;
        FightPanel& p = StartLevel();
        Finish(FinishTypeEnum::Fail);
        Advance(1);
        ASSERT_TRUE(Click(p.Child("Finish/Content/OkBtn")));
        ASSERT_TRUE(UntilExited());
        EXPECT_EQ(Modals<GM::TipBianQiangModal>(), earlier <= 2 ? 1 : 0);
        EXPECT_EQ(Record().FightFailTipCounter, earlier + 1);
        // Closes this round's prompt, so the next round counts only its own.
        for (auto* tip : eng::FindObjectsOfType<GM::TipBianQiangModal>()) Canvas().CloseModal(tip->GetGameObject());
        Frames(1);
    }
}

// Calls the mode's exit hook directly without a battle, so the prompts can come only from that
// hook.
TEST_F(FightPanelFinishTest, AWonLevelOpensItsDeviceWeaponAndReviewPromptsTheLastOnTop) {
    // Level 3 unlocks device 1 and weapon 1; the review request follows above level 2 until accepted.
    eng::Settings::SetInt(GM::TipPingLunModal::SettingKey, 0);
    NormalFightMode level3(Base::Util::TablesUtil::Tables().TbLevel().Get(3));
    level3.OnFightExit(FinishTypeEnum::Success);
    Frames(1);
    // The prompts are looked up among the children of the layer that holds "Match". Child order is
    // the stacking order, the last child lying on top.
    eng::GameObject* modals = At("Match")->GetTransform().Parent()->GetGameObject();
    std::vector<std::string> order;
    for (int i = 0; i < modals->GetTransform().ChildCount(); ++i) {
        const std::string name = modals->GetTransform().GetChild(i)->GetGameObject()->Name();
        // rfind at position 0 tests for a prefix, which passes over children that are not prompts
        // and leaves room for a suffix in the names.
        if (name.rfind("Tip", 0) == 0) order.push_back(name);
    }
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0].rfind("TipUnlockHouseEquipModal", 0), 0u) << order[0];
    EXPECT_EQ(order[1].rfind("TipUnlockWeaponModal", 0), 0u) << order[1];
    EXPECT_EQ(order[2].rfind("TipPingLunModal", 0), 0u) << order[2];

    // Accepted once: no more review requests.
    auto* review = eng::FindObjectOfType<GM::TipPingLunModal>();
    ASSERT_TRUE(Click(review->Child("Content/OkBtn")));
    EXPECT_EQ(eng::Settings::GetInt(GM::TipPingLunModal::SettingKey, 0), 1);
    Frames(1);
    EXPECT_EQ(Modals<GM::TipPingLunModal>(), 0);
    // Level 4 lies above level 2 as well, so only the accepted setting can keep the request away.
    NormalFightMode level4(Base::Util::TablesUtil::Tables().TbLevel().Get(4));
    level4.OnFightExit(FinishTypeEnum::Success);
    Frames(1);
    EXPECT_EQ(Modals<GM::TipPingLunModal>(), 0);
}

// Pauses twice: the first time to resume, the second time to give up, comparing the amounts of the
// pause form with those of the defeat form.
TEST_F(FightPanelFinishTest, GivingUpGrantsExactlyWhatThePauseFormShowedAndResumingRestoresTheSpeed) {
    FightPanel& p = StartLevel();
    ASSERT_FLOAT_EQ(eng::Time::TimeScale(), 1.5f);
    Advance(3);
    ASSERT_TRUE(p.OfferIds().empty()) << "no offer over the pause button";
    ASSERT_TRUE(Click(p.Child("Top/BaoXiang")));
    EXPECT_EQ(eng::Time::TimeScale(), 0);
    EXPECT_TRUE(Shown(p, "Finish/Content/Pause"));
    EXPECT_FALSE(Shown(p, "Finish/Content/OkBtn"));
    EXPECT_FALSE(Shown(p, "Finish/Content/QianGuan"));
    ASSERT_TRUE(Click(p.Child("Finish/Content/Pause/OkBtn")));
    // Back to the 1.5 from before the pause, not to a plain 1.
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 1.5f);
    EXPECT_FALSE(Shown(p, "Finish"));

    ASSERT_TRUE(Click(p.Child("Top/BaoXiang")));
    // Read from the second opening. Time stands at 0 from here until the exit, so the battle
    // cannot earn more in between.
    const int exp = p.Rewards().Exp(), gold = p.Rewards().JinBi();
    const size_t tiles = p.Child("Finish/Content/RewardList/Viewport/Content")->GetTransform().ChildCount();
    ASSERT_TRUE(Click(p.Child("Finish/Content/Pause/ExitBtn")));
    Advance(0.6);
    EXPECT_TRUE(Shown(p, "Finish/Content/Fail"));
    EXPECT_EQ(eng::Time::TimeScale(), 0) << "stands until the exit step";
    EXPECT_EQ(p.Rewards().Exp(), exp);
    EXPECT_EQ(p.Child("Finish/Content/RewardList/Viewport/Content")->GetTransform().ChildCount(), tiles);
    // Level and experience are joined into one number so that a level-up does not look like a
    // loss: level 1 with 90 gives 100090, level 2 with 10 gives 200010. It only supports "more
    // than before", while gold is compared exactly.
    const int playerExp = Record().Exp + Record().Level * 100000, playerGold = Record().JinBi;
    ASSERT_TRUE(Click(p.Child("Finish/Content/OkBtn")));
    ASSERT_TRUE(UntilExited());
    EXPECT_EQ(Record().JinBi, playerGold + gold);
    EXPECT_GT(Record().Exp + Record().Level * 100000, playerExp);
}

TEST_F(FightPanelFinishTest, ADamageRowShowsTheTotalAndTheRoundedDamagePerBattleSecond) {
    FightPanel& p = StartLevel();
    // The skill has to be learned first, or there would be no statistics entry to change.
    Fm->ChooseSkill(1000, 0);
    Main::Fight::SkillChooseInfo* info = Fm->SkillChooseInfo(1000);
    ASSERT_NE(info, nullptr);
    // Puts the start 10 battle seconds back. No frame runs before the update, so the row is worked
    // out over exactly 10 s: 1234 / 10 = 123.4, shown as 123.
    info->StartTime = eng::Time::ScaledTime() - 10;
    info->TotalDamage = 1234;
    p.UpdateSkillStat();
    eng::GameObject* rows = p.Child("Finish/Content/DamageList/Viewport/Content");
    eng::GameObject* row = nullptr;
    // Ends with the last row, or with null when the list is empty, which the assertion below
    // catches.
    for (int i = 0; i < rows->GetTransform().ChildCount(); ++i) row = rows->GetTransform().GetChild(i)->GetGameObject();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetTransform().Find("Damage")->GetGameObject()->GetComponent<eng::Text>()->GetText(), "1234");
    EXPECT_EQ(row->GetTransform().Find("DamagePer")->GetGameObject()->GetComponent<eng::Text>()->GetText(), "123");
}

}  // namespace
