// The battle screen over a real battle of level 1 (fixed seed) on the game scene's canvas: the speed
// switch, the clocks, the joystick, the wall's floating numbers, the bomb, field taps, the destroy hook,
// the offer cards, the refresh and the skill bar.
#include <gtest/gtest.h>

#include <memory>

#include "Base/Util/TablesUtil.h"
#include "Base/i18n/I18NTranslation.h"
#include "Gen/Tables.h"
#include "Main/Fight/Effect/DamageText.h"
#include "Main/Fight/Effect/EffectHeDan.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/House/HouseController.h"
#include "Main/Fight/IFightPointer.h"
#include "Main/Fight/Mode/NormalFightMode.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Main/Fight/Skill/SkillFactory.h"
#include "Main/Fight/Utils/BattleDriver.h"
#include "Main/UI/BuyHeDanModal.h"
#include "Main/UI/FightPanel.h"
#include "Save/BuildInst.h"
#include "Save/GameRuntimeData.h"
#include "Save/RecordHooks.h"
#include "Save/SkillInst.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/io/SaveFile.h"
#include "engine/io/Settings.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldText.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/UiScreenFixture.h"

namespace {

using GM::FightPanel;
using GM::FightSpeedTypeEnum;
using Main::Fight::FightManager;
using Main::Fight::NormalFightMode;

// Level 1 with the clock and moving rules a test asks for; it counts the drag hooks.
class TestMode : public NormalFightMode {
public:
    using NormalFightMode::NormalFightMode;
    // CountDown picks the clock for both hooks: 0 counts up, another value counts down from that
    // many seconds.
    bool UseTiming() override { return CountDown == 0; }
    int TimeCountDownSecond() override { return CountDown; }
    // Only counts and leaves the base out, so the end of the countdown has no further effect and
    // the test can see how often it was told.
    void OnTimeCountDownFinish() override { ++CountDownEnds; }
    // Read on each call, so a test can forbid moving in the middle of a battle.
    bool RoleCanMove() override { return CanMove; }
    // Counts and then passes the drag on, so the mode behaves as usual while it is observed;
    // OnEndDrag does the same.
    void OnStartDrag(Base::UI::IMoveTouch& touch) override {
        ++StartDrags;
        NormalFightMode::OnStartDrag(touch);
    }
    void OnEndDrag() override {
        ++EndDrags;
        NormalFightMode::OnEndDrag();
    }
    int CountDown = 0, CountDownEnds = 0, StartDrags = 0, EndDrags = 0;
    bool CanMove = true;
};

// A field unit that takes taps.
class TapProbe : public eng::Component, public Main::Fight::IFightPointer {
public:
    // Presses and releases are counted apart, so a release without its press shows up.
    void OnPointerDown(eng::PointerEventData&) override { ++Downs; }
    void OnPointerUp(eng::PointerEventData&) override { ++Ups; }
    int Downs = 0, Ups = 0;
};

// StartLevel builds the battle, and the tests then drive the screen by clicks or by calling its
// handlers directly. Mode and Fm belong to the battle started last.
class FightPanelTest : public support::UiScreenTest {
protected:
    // The walk hint is marked as seen, and the record owns the skills 1000 and 2000 before a
    // battle starts; later tests learn these two.
    void SetUp() override {
        UiScreenTest::SetUp();
        Main::Fight::SkillFactory::Init();
        eng::Settings::SetInt("TipWalk", 1);
        for (int id : {1000, 2000}) Record().SkillInsts.push_back(std::make_shared<SkillInst>(id));
    }
    static GameRuntimeData& Record() { return GameRuntimeData::Instance(); }
    // Level 1 started as the level tab starts it; before is run between the start and the screen's
    // first frame.
    FightPanel& StartLevel(std::function<void(TestMode&)> configure = {}, std::function<void()> before = {},
                           float animDuration = 0) {
        // The order matters: seed, configured mode, start, then the before hook, then the first
        // frame. The screen already exists when before runs but has not had a frame yet, so a test
        // can still change or measure its starting state.
        Main::Fight::BattleDriver::SeedAll(7);
        Mode = std::make_shared<TestMode>(Base::Util::TablesUtil::Tables().TbLevel().Get(1));
        if (configure) configure(*Mode);
        Fm = FightManager::StartFight(Mode, nullptr, animDuration);
        if (before) before();
        Frames(1);
        FightPanel* panel = FightPanel::Instance();
        // Throws because an ASSERT cannot be used in a function that returns a value.
        if (!panel) throw std::runtime_error("no battle screen");
        return *panel;
    }
    eng::GameObject* In(FightPanel& p, const std::string& path) { return p.Child(path); }
    std::string TextAt(FightPanel& p, const std::string& path) {
        auto* t = p.ChildComponent<eng::Text>(path);
        return t ? t->GetText() : "";
    }
    // Only the position is filled in; the other fields keep their defaults.
    static eng::PointerEventData At(eng::Vector2 position) {
        eng::PointerEventData e;
        e.Position = position;
        return e;
    }
    // Collects the floating numbers in view: active, with a text, and above Y -50. Those at or
    // below that height are left out, so callers can compare the count before and after an event.
    static std::vector<Main::Fight::DamageText*> ActiveTexts() {
        std::vector<Main::Fight::DamageText*> out;
        for (auto* t : eng::FindObjectsOfType<Main::Fight::DamageText>())
            if (t->GetGameObject()->ActiveInHierarchy() && t->Text() && t->GetTransform().Position().Y > -50)
                out.push_back(t);
        return out;
    }

    std::shared_ptr<TestMode> Mode;
    // Not owned, and valid only while the battle lasts.
    FightManager* Fm = nullptr;
};

// Without the card the switch goes 1.5, 1, 1.5. With it the next press goes on to 2, and the one
// after that wraps round to 1.
TEST_F(FightPanelTest, ANormalBattleStartsAt15AndTheSwitchCyclesWithMonthCard2Only) {
    FightPanel& p = StartLevel();
    EXPECT_EQ(p.SpeedType(), FightSpeedTypeEnum::UpFirst);
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 1.5f);
    EXPECT_TRUE(In(p, "Top/Speed1.5")->ActiveSelf());
    EXPECT_FALSE(In(p, "Top/Speed2")->ActiveSelf());

    ASSERT_TRUE(Click(In(p, "Top/Speed")));
    EXPECT_EQ(p.SpeedType(), FightSpeedTypeEnum::Normal) << "no month card 2";
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 1);
    EXPECT_FALSE(In(p, "Top/Speed1.5")->ActiveSelf());
    // Back to 1.5 without the card, so the press after the purchase starts from the step where the
    // card makes the difference.
    ASSERT_TRUE(Click(In(p, "Top/Speed")));
    // max keeps the stored time above zero even if the clock reads 0.
    Record().MapKeyToBuyTime[GameRuntimeData::BuyTimeYueKa2] = std::max<int64_t>(1, RecordHooks::Now());  // bought now
    ASSERT_TRUE(Click(In(p, "Top/Speed")));
    EXPECT_EQ(p.SpeedType(), FightSpeedTypeEnum::UpSecond);
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 2);
    EXPECT_TRUE(In(p, "Top/Speed2")->ActiveSelf());

    // Under a pause source a press changes the speed only; the last resume applies it.
    Fm->Pause("Test");
    ASSERT_TRUE(Click(In(p, "Top/Speed")));
    // The press moves the speed from 2 round to 1 and stores it, while the pause still holds the
    // time scale at 0.
    EXPECT_FLOAT_EQ(Fm->CurrentSpeed, 1);
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 0);
    Fm->Resume("Test");
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 1);
}

// Runs both clocks second by second, then checks that a pause stops the text. Shown[0] is the text
// after the first frame, and each later entry follows one more second.
TEST_F(FightPanelTest, TheClockCountsUpOrDownOnBattleTimeAndFreezesWhilePaused) {
    struct Case {
        int CountDown;
        std::vector<std::string> Shown;  // after the start, then after each battle second
    };
    const Case cases[] = {
        // Started 0.4 s after the battle: nothing in the first second, then 00:01, 00:02.
        {0, {"--", "00:01", "00:02"}},
        {3, {"00:03", "00:02", "00:01", "00:00", "00:00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.CountDown);
        // Each case gets a fresh fixture. The calls stay balanced: this TearDown ends the SetUp
        // before it, and gtest's own TearDown ends the last one.
        TearDown();
        SetUp();
        FightPanel& p = StartLevel([&](TestMode& m) { m.CountDown = c.CountDown; },
                                   [&] {
                                       // Moving the start back by 0.4 s puts the checks inside a
                                       // second, at 1.4 and 2.4, so a small timing error cannot
                                       // tip the text over to its neighbour.
                                       Fm->FightStartTime -= 0.4;
                                       // A marker the clock would never write: it survives the
                                       // first second when counting up, and a countdown replaces
                                       // it at once with 00:03.
                                       FightPanel::Instance()->ChildComponent<eng::Text>("Top/Time")->SetText("--");
                                   });
        // At normal speed one advanced second is one battle second; at the starting 1.5 the table
        // would not fit.
        p.SetSpeed(FightSpeedTypeEnum::Normal);
        EXPECT_EQ(TextAt(p, "Top/Time"), c.Shown[0]);
        EXPECT_EQ(p.FightSecond(), 0);
        for (size_t i = 1; i < c.Shown.size(); ++i) {
            Advance(1.0);
            EXPECT_EQ(TextAt(p, "Top/Time"), c.Shown[i]) << "second " << i;
        }
        if (c.CountDown == 0) {
            EXPECT_EQ(p.FightSecond(), 2);
        } else {
            // Four seconds have passed for a countdown of 3: 00:00 is reached after the third, and
            // the mode is told during the fourth, once.
            EXPECT_EQ(Mode->CountDownEnds, 1) << "told one second after 00:00";
        }
        const std::string frozen = TextAt(p, "Top/Time");
        Fm->Pause("Test");
        // Without the freeze the count-up clock would move on from 00:02 to 00:05.
        Advance(3.0);
        EXPECT_EQ(TextAt(p, "Top/Time"), frozen);
        Fm->Resume("Test");
    }
}

TEST_F(FightPanelTest, TheJoystickClampsItsKnobAndTheWalkHintIsWrittenOncePerDragItShowedIn) {
    // Set before the battle starts, since SetUp has marked the hint as seen.
    eng::Settings::SetInt("TipWalk", 0);
    FightPanel& p = StartLevel();
    ASSERT_TRUE(In(p, "TouchTip")->ActiveSelf()) << "level 1's walk hint";
    auto start = At({400, 800});
    p.OnBeginDrag(start);
    EXPECT_TRUE(In(p, "Touch")->ActiveSelf());
    auto e = At({700, 800});
    p.OnDrag(e);
    // The vector keeps the full distance, 700 - 400 = 300, though the knob below stops at 520,
    // which is 120 from where the drag began.
    EXPECT_FLOAT_EQ(p.MoveVector().X, 300);
    EXPECT_FLOAT_EQ(p.MoveVector().Y, 0);
    const eng::Vector3 knob = In(p, "Touch/Value")->GetTransform().Position();
    EXPECT_NEAR(knob.X, 520, 0.01);
    EXPECT_NEAR(knob.Y, 800, 0.01);
    // The first movement writes the setting and hides the hint; the later drag below must leave
    // the setting at 0.
    EXPECT_EQ(eng::Settings::GetInt("TipWalk"), 1);
    EXPECT_FALSE(In(p, "TouchTip")->ActiveSelf());
    p.OnEndDrag(e);
    // The end of the drag clears the vector, so no movement is left over after the finger has
    // gone.
    EXPECT_FLOAT_EQ(p.MoveVector().X, 0);
    EXPECT_FALSE(In(p, "Touch")->ActiveSelf());
    EXPECT_EQ(Mode->StartDrags, 1);
    EXPECT_EQ(Mode->EndDrags, 1);
    // A later drag finds the hint hidden and writes nothing.
    eng::Settings::SetInt("TipWalk", 0);
    p.OnBeginDrag(e);
    p.OnDrag(e);
    p.OnEndDrag(e);
    EXPECT_EQ(eng::Settings::GetInt("TipWalk"), 0);

    // A mode that forbids moving never hears the start, and still hears the end.
    Mode->CanMove = false;
    // With moving forbidden the same three calls run again; only the start hook is kept from the
    // mode.
    p.OnBeginDrag(e);
    p.OnDrag(e);
    p.OnEndDrag(e);
    // Two allowed drags make 2 starts. The forbidden one adds no start but still an end, which
    // makes 3.
    EXPECT_EQ(Mode->StartDrags, 2);
    EXPECT_EQ(Mode->EndDrags, 3);
}

// Reports a wall health of 1500 out of 3000 with different changes, and looks for the one number
// each report adds.
TEST_F(FightPanelTest, TheWallsFloatingNumberIsGreenOrRedAndNeverRightOf48) {
    FightPanel& p = StartLevel();
    struct Case {
        int Add;
        const char* Text;
        eng::Color Colour;
    };
    // The sign decides both text and colour, and 0 counts as a gain: "+0" in green.
    const Case cases[] = {{50, "+50", {0, 1, 0, 1}}, {-12, "-12", {1, 0, 0, 1}}, {0, "+0", {0, 1, 0, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        // Numbers from earlier cases may still be in view, so the test expects one more than
        // before rather than exactly one.
        const auto before = ActiveTexts().size();
        p.OnHouseHealthChange(1500, 3000, c.Add);
        EXPECT_EQ(TextAt(p, "Health/Num"), "1500");
        // The bar scales with the share of the maximum, 1500 / 3000 = 0.5; the change itself does
        // not enter into it.
        EXPECT_FLOAT_EQ(In(p, "Health/Value")->GetTransform().LocalScale().X, 0.5f);
        auto texts = ActiveTexts();
        ASSERT_EQ(texts.size(), before + 1);
        Main::Fight::DamageText* made = nullptr;
        for (auto* t : texts)
            if (t->Text()->Text() == c.Text) made = t;
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->Text()->GetColor(), c.Colour);
        // The small margin allows for float rounding at the limit.
        EXPECT_LE(made->GetTransform().Position().X, FightPanel::FloatTextMaxX + 1e-4f);
    }
}

// Walks one battle through the stock: 0 opens the dialog, 2 becomes 1, and then neither a paused
// nor a finished battle uses the last one.
TEST_F(FightPanelTest, TheBombUsesOneFromStockOrOpensTheDialogAndNothingWhilePausedOrFinished) {
    // Building 7 holds the bomb stock. It is set to built before the battle starts, so the button
    // is there from the first frame.
    BuildInstPtr workshop = Record().BuildInst(7);
    ASSERT_NE(workshop, nullptr);
    workshop->IsBuild = true;
    workshop->Num = 0;
    FightPanel& p = StartLevel();
    ASSERT_TRUE(In(p, "HeDan")->ActiveSelf());
    EXPECT_EQ(TextAt(p, "HeDan/Num"), "x0");
    ASSERT_TRUE(Click(In(p, "HeDan")));
    EXPECT_NE(eng::FindObjectOfType<GM::BuyHeDanModal>(), nullptr);
    EXPECT_EQ(workshop->Num, 0);
    // The dialog has to be gone before the next click on the button.
    Canvas().CloseModal();
    Frames(1);

    workshop->Num = 2;
    // The stock was written straight into the record, so the test sends the change notice itself.
    GameRuntimeData::OnHeDanNumChange();
    ASSERT_TRUE(Click(In(p, "HeDan")));
    EXPECT_EQ(workshop->Num, 1);
    EXPECT_EQ(TextAt(p, "HeDan/Num"), "x1");
    EXPECT_NE(eng::FindObjectOfType<Main::Fight::EffectHeDan>(), nullptr);
    eng::SaveFile::Flush();
    // Drops the record in memory, so the next read shows what reached the save.
    GameRuntimeData::Clear();
    EXPECT_EQ(Record().BuildInst(7)->Num, 1) << "saved at once";
    // The old pointer belongs to the dropped record; without fetching it again the checks below
    // would watch an object that the battle no longer changes.
    workshop = Record().BuildInst(7);

    Fm->Pause("Test");
    // Calls the handler directly instead of clicking, so its own check is tested and not whether
    // the button can be reached.
    p.OnHeDanClick();
    EXPECT_EQ(workshop->Num, 1) << "paused";
    Fm->Resume("Test");
    Fm->Finish(FinishTypeEnum::Fail, 0);
    Frames(2);
    // Needed first: if the battle had not finished, an unchanged stock would be no proof about the
    // finished state.
    ASSERT_TRUE(p.HasFinished());
    p.OnHeDanClick();
    EXPECT_EQ(workshop->Num, 1) << "finished";
}

// Places a unit of 1 by 1 at (2, 3) in the field and taps it through the screen, which has to find
// it from a screen position.
TEST_F(FightPanelTest, APressOnAFieldUnitReachesItAndItsReleaseFollows) {
    FightPanel& p = StartLevel();
    eng::GameObject* unit = eng::GameObject::Create("Unit");
    unit->GetTransform().SetPosition({2, 3, 0});
    unit->AddComponent<eng::BoxCollider2D>()->SetSize({1, 1});
    auto* probe = unit->AddComponent<TapProbe>();
    Frames(1);
    // Taps are given in screen coordinates, so the unit's world position goes through the camera
    // first.
    const eng::Vector3 screen = eng::Camera::Main()->WorldToScreenPoint({2, 3, 0});
    TapAt({screen.X, screen.Y});
    EXPECT_EQ(probe->Downs, 1);
    EXPECT_EQ(probe->Ups, 1);
    // Empty field and a lone release pass nothing on.
    TapAt({screen.X - 300, screen.Y});
    auto e = At({screen.X, screen.Y});
    p.OnPointerUp(e);
    EXPECT_EQ(probe->Downs, 1);
    EXPECT_EQ(probe->Ups, 1);
}

TEST_F(FightPanelTest, AStartWithAnAnimationSlidesTheFourGroupsInOnBattleTime) {
    struct Group {
        const char* Path;
        eng::Vector2 Offset;
    };
    // Each offset is where the group starts relative to its final place; Top, for example, starts
    // 220 higher.
    const Group groups[] = {
        {"Top", {0, 220}}, {"Weapon", {160, 0}}, {"ChooseSkillList", {120, 0}}, {"Health", {0, -60}}};
    std::vector<eng::Vector2> places;
    FightPanel& p = StartLevel(
        {},
        [&] {
            eng::GameObject* panel = Fm->FightPanel();
            ASSERT_NE(panel, nullptr);
            for (const Group& g : groups) {
                // Before the first frame the groups already stand at their shifted starts, so
                // subtracting the offset gives the final places: a Top found at y + 220 belongs at
                // y.
                const eng::Vector2 at =
                    eng::RectTransform::Of(*panel->GetTransform().Find(g.Path)->GetGameObject())->AnchoredPosition();
                places.push_back(at - g.Offset);
            }
        },
        1.5f);
    EXPECT_EQ(p.GetGameObject(), Fm->FightPanel()) << "the battle's screen root";
    Advance(1.9);  // 2.85 battle seconds at 1.5: not yet in place
    const eng::Vector2 top = eng::RectTransform::Of(*In(p, "Top"))->AnchoredPosition();
    EXPECT_GT(top.Y, places[0].Y + 0.01f);
    // Another 0.3 * 1.5 = 0.45 makes 3.3 battle seconds, by which time the slide is over. Together
    // the two checks fix its end between 2.85 and 3.3.
    Advance(0.3);
    for (size_t i = 0; i < places.size(); ++i) {
        const eng::Vector2 at = eng::RectTransform::Of(*In(p, groups[i].Path))->AnchoredPosition();
        EXPECT_NEAR(at.X, places[i].X, 0.01) << groups[i].Path;
        EXPECT_NEAR(at.Y, places[i].Y, 0.01) << groups[i].Path;
    }
}

TEST_F(FightPanelTest, DestroyingTheScreenWhilePausedGivesTimeScale1) {
    FightPanel& p = StartLevel();
    // Never resumed: if destroying the screen did not restore the scale, whatever runs next would
    // stand still at 0.
    Fm->Pause("Test");
    eng::Object::Destroy(p.GetGameObject());
    Frames(1);
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 1);
}

// Covers the ASCII comma, the full-width comma and the enumeration comma. A space after the comma
// goes with it, so "a， b" and "a,b" give the same result, and a text without commas stays as it
// is.
TEST_F(FightPanelTest, DescriptionsBreakAtEveryCommaAndEnumerationComma) {
    struct Case {
        const char* In;
        const char* Out;
    };
    const Case cases[] = {
        {"伤害+10%, 速度+5%，范围+1、冷却-1", "伤害+10%<br>速度+5%<br>范围+1<br>冷却-1"},
        {"a， b", "a<br>b"},
        {"a,b", "a<br>b"},
        {"plain", "plain"},
    };
    for (const Case& c : cases) EXPECT_EQ(FightPanel::BreakLines(c.In), c.Out) << c.In;
}

// Checks the cards of the first offer, then takes one and follows it through its animation to the
// learned skill.
TEST_F(FightPanelTest, AnOfferShowsItsCardsAndATakenCardResumesOnlyAfterItsAnimation) {
    FightPanel& p = StartLevel();
    Fm->WaitChooseSkill(0);
    Frames(1);
    ASSERT_TRUE(In(p, "Skill")->ActiveSelf());
    ASSERT_EQ(p.OfferIds().size(), 3u);
    const auto& skills = Base::Util::TablesUtil::Tables().TbSkill();
    int fresh = 0;
    for (size_t k = 0; k < p.OfferIds().size(); ++k) {
        const cfg::CfgSkill& row = skills.Get(p.OfferIds()[k]);
        eng::GameObject* card = p.Card(k);
        ASSERT_NE(card, nullptr);
        // A row that is its own main skill is a new skill; other rows belong to a skill named by
        // MainId and carry no "New" mark.
        const bool isNew = row.MainId == row.Id;
        EXPECT_EQ(card->GetTransform().Find("New")->GetGameObject()->ActiveSelf(), isNew);
        if (!isNew) continue;
        ++fresh;
        const std::string desc =
            card->GetTransform().Find("Desc")->GetGameObject()->GetComponent<eng::Text>()->GetText();
        using Base::Util::i18n::I18NTranslation;
        EXPECT_EQ(desc, I18NTranslation::FormatText("1088") + " " + I18NTranslation::FormatText(row.Name));
    }
    // Makes sure that the description check in the loop ran at least once.
    EXPECT_GT(fresh, 0) << "the first offers bring new skills";

    // Copied before the click, since the offer may change once a card has been taken.
    const int taken = p.OfferIds()[0];
    ASSERT_TRUE(Click(p.Card(0)));
    EXPECT_TRUE(p.Choosing());
    // The click lands, but it must not take a second card; the number of learned skills below
    // proves that.
    ASSERT_TRUE(Click(p.Card(1))) << "every card stopped listening";
    Advance(0.3);
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 0) << "the battle waits for the animation";
    EXPECT_EQ(Fm->SkillChooseInfo(skills.Get(taken).MainId), nullptr);
    // The animation runs on real time while the battle stands at 0. It ends between 0.3 and 0.6 s,
    // and only then is the skill learned and the earlier speed of 1.5 restored.
    Advance(0.3);
    EXPECT_NE(Fm->SkillChooseInfo(skills.Get(taken).MainId), nullptr);
    // The battle already held one skill, so one card makes 2; a second card would have made 3.
    EXPECT_EQ(Fm->SkillChooseInfos.size(), 2u) << "one card taken";
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 1.5f);
    EXPECT_FALSE(In(p, "Skill")->ActiveSelf());
}

TEST_F(FightPanelTest, TheRefreshBudgetIsPerBattleAndAMissingSkillGivesNoCard) {
    FightPanel& p = StartLevel();
    // The budget depends on the build, so the expected text is put together from it: "1/1" in a
    // normal build.
    const int allowed = eng::Application::IsDevelopmentBuild() ? 9999 : 1;
    EXPECT_EQ(p.RefreshNum(), allowed);
    const std::string full = std::to_string(allowed) + "/" + std::to_string(allowed);
    EXPECT_NE(TextAt(p, "Skill/RemainTip").find(full), std::string::npos) << TextAt(p, "Skill/RemainTip");

    Fm->WaitChooseSkill(0);
    Frames(1);
    ASSERT_TRUE(In(p, "Skill/AdBtn")->ActiveSelf());
    // The refresh's reward: a new draw, one refresh used.
    const std::vector<int> fresh = Fm->GenerateChooseSkillIds();
    ASSERT_FALSE(fresh.empty());
    p.UpdateChooseSkillList(fresh);
    EXPECT_EQ(p.OfferIds(), fresh);
    Frames(1);
    // Indices start at 0, so this asks for the card just past the last one. The frame before lets
    // the replaced cards go; a leftover would be found here.
    EXPECT_EQ(p.Card(fresh.size()), nullptr) << "the earlier cards are gone";

    // Cleared so that only an error from the next call can satisfy the check.
    Logs.Clear();
    // 987654 is not in the skill table: it is logged and skipped, and the valid id beside it still
    // gets its card.
    p.UpdateChooseSkillList({987654, fresh[0]});
    EXPECT_EQ(p.OfferIds(), std::vector<int>{fresh[0]});
    EXPECT_TRUE(Logs.Contains("987654", eng::LogType::Error));
}

// Learns two skills and then an upgrade of the first, and checks that the order of the slots
// follows the learning.
TEST_F(FightPanelTest, SlotsFollowTheLearningOrderWithTheirPickCounts) {
    FightPanel& p = StartLevel();
    const auto& skills = Base::Util::TablesUtil::Tables().TbSkill();
    Fm->ChooseSkill(1000, 0);
    Fm->ChooseSkill(2000, 0);
    eng::GameObject* list = In(p, "ChooseSkillList");
    ASSERT_EQ(list->GetTransform().GetChild(0)->GetGameObject()->Name(), "1000");
    ASSERT_EQ(list->GetTransform().GetChild(1)->GetGameObject()->Name(), "2000");
    // Learning the main skill itself does not count as a pick, so the slot starts at 0.
    EXPECT_EQ(TextAt(p, "ChooseSkillList/1000/Level"), "0");
    EXPECT_TRUE(In(p, "ChooseSkillList/1000/Image")->ActiveSelf());
    EXPECT_EQ(In(p, "ChooseSkillList/1000/Image")->GetComponent<eng::Image>()->SpritePath(), "Skill/1000fight");
    int sub = 0;
    // Finds the first row that belongs to skill 1000 without being it, so the test does not depend
    // on a fixed id.
    for (const cfg::CfgSkill& row : skills.DataList())
        if (row.MainId == 1000 && row.Id != 1000) {
            sub = row.Id;
            break;
        }
    ASSERT_NE(sub, 0);
    Fm->ChooseSkill(sub, 0);
    // The upgrade is credited to the slot of its main skill, which goes to 1 while its neighbour
    // stays at 0.
    EXPECT_EQ(TextAt(p, "ChooseSkillList/1000/Level"), "1");
    EXPECT_EQ(TextAt(p, "ChooseSkillList/2000/Level"), "0");
    EXPECT_FALSE(In(p, "ChooseSkillList/Slot3/Image")->ActiveSelf()) << "slots past the skills keep their state";
}

TEST_F(FightPanelTest, ACooldownDialEmptiesOverBattleSecondsAndHaltsWhilePaused) {
    FightPanel& p = StartLevel();
    // At normal speed the seconds advanced below equal battle seconds.
    p.SetSpeed(FightSpeedTypeEnum::Normal);
    // The list is built by hand and given only to the screen. The manager has not learned 3000, so
    // the test's own call sets the dial going.
    FightManager::SkillChooseList learned;
    learned.emplace_back(3000, std::make_unique<Main::Fight::SkillChooseInfo>(3000));
    p.OnSkillChange(learned);
    eng::Image* dial = In(p, "ChooseSkillList/3000/Image/Value")->GetComponent<eng::Image>();
    // 8 of 8 seconds remain, so the dial starts full; after 4 s it shows 4 / 8 = 0.5.
    p.OnSkillCoolDown(3000, 8, 8);
    EXPECT_FLOAT_EQ(dial->FillAmount(), 1);
    Advance(4.0);
    EXPECT_NEAR(dial->FillAmount(), 0.5f, 0.01f);
    Fm->Pause("Test");
    Advance(2.0);
    EXPECT_NEAR(dial->FillAmount(), 0.5f, 0.01f);
    Fm->Resume("Test");
    // 4 + 4.1 = 8.1 battle seconds are past the end, and the dial must stop at exactly 0. The 2 s
    // spent paused do not count.
    Advance(4.1);
    EXPECT_FLOAT_EQ(dial->FillAmount(), 0);

    // A press on a slot not named by a learned skill shows no range; a learned one shows the house's.
    eng::GameObject* range = Fm->House()->GetTransform().Find("Range")->GetGameObject();
    ASSERT_TRUE(Press(In(p, "ChooseSkillList/Slot2")));
    EXPECT_FALSE(range->ActiveSelf());
    // Ends the press, so that no slot is left held down.
    ASSERT_TRUE(Release(In(p, "ChooseSkillList/Slot2")));
}

}  // namespace
