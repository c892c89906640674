// The firing cycle: first firing, duration, cooldown, retry, continuous launches, restored and cut
// cooldowns, external firings and the floors of the waits.
#include <cmath>

#include "Main/Fight/Mode/NormalFightMode.h"
#include "Main/Fight/Skill/SkillFamilies.h"
#include "Save/FightData.h"
#include "support/SkillFixture.h"

namespace skill {
namespace {

// Checks when a skill trigger fires by running it on the fight's clock with fixed numbers. Fix
// sets a row's cooldown, duration and launch count, LogLaunches puts a recording launch in place
// of the real one, and Learn creates the trigger. Fix and LogLaunches have to come before Learn,
// because learning fires at once unless a cooldown is restored. Run then advances the time, and
// the tests compare the recorded launches with the duration and cooldown events. The launch table
// is shared by all triggers, and the factory's init starts it afresh.
constexpr double Frame = 0.04;  // a delayed call lands within a few frames of its time

// A recorded call holds its time, the index of the launch within its firing and the number of
// launches in that firing.
double TimeOf(const std::tuple<double, int, int>& call) { return std::get<0>(call); }

TEST_F(SkillTest, ADurationComesFirstThenTheCooldownThenTheNextFiring) {
    Fix(6000, 10, 4);
    auto launches = LogLaunches(6000);
    SkillTrigger& t = Learn(6000);
    ASSERT_EQ(launches->Calls.size(), 1u) << "fires at once when learned";
    ASSERT_EQ(Durations.size(), 1u);
    EXPECT_EQ(std::get<1>(Durations[0]), 6000);
    EXPECT_FLOAT_EQ(std::get<2>(Durations[0]), 4);
    EXPECT_TRUE(CoolDowns.empty()) << "no cooldown while the duration runs";
    EXPECT_FALSE(t.IsCoolingDown());
    t.ReduceCoolDowningTime(0.5f);
    EXPECT_TRUE(CoolDowns.empty()) << "a cut during the duration does nothing";

    Run(4.1);
    ASSERT_EQ(CoolDowns.size(), 1u);
    EXPECT_NEAR(std::get<0>(CoolDowns[0]), 4, Frame);
    EXPECT_FLOAT_EQ(std::get<2>(CoolDowns[0]), 10);
    // The third value of an event is the whole cooldown and the fourth what remains of it. They
    // are equal at the start and differ once a cut is made.
    EXPECT_FLOAT_EQ(std::get<3>(CoolDowns[0]), 10);
    EXPECT_TRUE(t.IsCoolingDown());

    Run(10);
    ASSERT_EQ(launches->Calls.size(), 2u);
    // The firing at 0 is followed by 4 s of duration and then 10 s of cooldown, so the next one is
    // due at 14, not at 10.
    EXPECT_NEAR(TimeOf(launches->Calls[1]), 14, Frame);
    EXPECT_EQ(Durations.size(), 2u);
    EXPECT_FALSE(t.IsCoolingDown());
}

TEST_F(SkillTest, WithNothingToTargetItRetriesEveryHalfSecondWithoutEvents) {
    Fix(1000, 3);
    auto launches = LogLaunches(1000);
    launches->Succeed = false;
    SkillTrigger& t = Learn(1000);
    Run(1.2);
    // Tries fall at 0, 0.5 and 1 s; the next is due at 1.5, after this run.
    ASSERT_EQ(launches->Calls.size(), 3u);
    EXPECT_NEAR(TimeOf(launches->Calls[1]), 0.5, Frame);
    EXPECT_NEAR(TimeOf(launches->Calls[2]), 1.0, Frame);
    EXPECT_TRUE(CoolDowns.empty());
    EXPECT_TRUE(t.IsRetrying());
    EXPECT_TRUE(M->SkillUseCoolDown().empty()) << "a retry wait is no cooldown";
    t.ReduceCoolDowningTime(0.5f);
    EXPECT_TRUE(CoolDowns.empty()) << "a cut during the retry wait does nothing";

    launches->Succeed = true;  // a zombie came within reach
    // Reaches 1.7 s, past the try at 1.5. That one succeeds and starts the 3 s cooldown, so no
    // further try follows at 2.
    Run(0.5);
    ASSERT_EQ(launches->Calls.size(), 4u);
    EXPECT_NEAR(TimeOf(launches->Calls[3]), 1.5, Frame);
    ASSERT_EQ(CoolDowns.size(), 1u);
    EXPECT_FALSE(t.IsRetrying());
    EXPECT_TRUE(t.IsCoolingDown());
}

TEST_F(SkillTest, ARowWithoutALaunchNeverFiresAndKeepsRetrying) {
    // No family launches the extend rows: the launch table has no entry, so every firing fails.
    ASSERT_FALSE(SkillTrigger::HasLaunch(100001));
    SkillChooseInfo info(100001);
    // The trigger is built and started by hand, since this row is not learned through the fight.
    auto* object = eng::GameObject::Create(SkillTrigger::ObjectName(100001), &M->GetTransform());
    auto* t = object->AddComponent<SkillTrigger>();
    t->StartTrigger(info, 0);
    Run(2.1);
    EXPECT_TRUE(t->IsRetrying());
    EXPECT_FALSE(t->IsCoolingDown());
    // The retry wait uses the same delayed call as the end of a cooldown, so a pending call alone
    // does not tell the two states apart; IsRetrying and IsCoolingDown do.
    EXPECT_TRUE(t->IsInvoking("CoolDownFinish"));
    EXPECT_TRUE(CoolDowns.empty());
    EXPECT_TRUE(Durations.empty());
}

TEST_F(SkillTest, ContinuousLaunchesFollowAtTheSkillsWaitAndIgnoreTheirResults) {
    // The cooldown of 20 s is far longer than the run, so all three launches belong to one firing.
    Fix(4000, 20, -1, 3);
    auto launches = LogLaunches(4000);
    // Only the first launch decides whether the firing succeeded. A later one that fails neither
    // stops the rest nor starts a retry.
    launches->Then = [](SkillTrigger&, int i, int) { return i != 1; };  // the second launch finds nothing
    Learn(4000);
    Run(6);
    ASSERT_EQ(launches->Calls.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(std::get<1>(launches->Calls[i]), i);
        EXPECT_EQ(std::get<2>(launches->Calls[i]), 3);
    }
    EXPECT_NEAR(TimeOf(launches->Calls[1]), 2.8, Frame);
    EXPECT_NEAR(TimeOf(launches->Calls[2]), 5.6, Frame);
    EXPECT_EQ(CoolDowns.size(), 1u) << "the cooldown started with the first launch only";

    EXPECT_FLOAT_EQ(SkillTrigger::ContinuousWait(1000), 0.5f);
    EXPECT_FLOAT_EQ(SkillTrigger::ContinuousWait(9000), 0.3f);
    EXPECT_FLOAT_EQ(SkillTrigger::ContinuousWait(10000), 3.0f);
    EXPECT_FLOAT_EQ(SkillTrigger::ContinuousWait(6000), 1.0f);
}

TEST_F(SkillTest, ARestoredCooldownFiresAfterTheRemainderEvenAtTheBattlesStart) {
    Fix(1000, 5);
    auto launches = LogLaunches(1000);
    SkillTrigger& t = Learn(1000, 2);
    EXPECT_TRUE(launches->Calls.empty()) << "no firing now";
    EXPECT_TRUE(CoolDowns.empty()) << "no event for a restored cooldown";
    EXPECT_TRUE(t.IsCoolingDown()) << "cooling down, whatever the engine time";
    // The start time is set back by the elapsed part. On a clock at 0 it would be -2, so a start
    // time at or below zero must not be taken for no cooldown.
    EXPECT_NEAR(eng::Time::ScaledTime() - t.CoolDownStartTime(), 2, 1e-6);
    Run(2.9);
    EXPECT_TRUE(launches->Calls.empty());
    Run(0.2);
    ASSERT_EQ(launches->Calls.size(), 1u);
    EXPECT_NEAR(TimeOf(launches->Calls[0]), 3, Frame);
}

TEST_F(SkillTest, CutsShortenWhatReallyRemainsAndTheSnapshotAgrees) {
    Fix(1000, 10);
    auto launches = LogLaunches(1000);
    SkillTrigger& t = Learn(1000);
    Run(1);
    t.ReduceCoolDowningTime(0.3f);
    ASSERT_EQ(CoolDowns.size(), 2u);
    // A cut takes a share of the whole cooldown, not of the rest: 9 s remain after 1 s, less 0.3 *
    // 10 leaves 6. A share of the rest would leave 6.3.
    EXPECT_NEAR(std::get<3>(CoolDowns[1]), 6, Frame);
    Run(1);
    t.ReduceCoolDowningTime(0.3f);
    ASSERT_EQ(CoolDowns.size(), 3u);
    EXPECT_FLOAT_EQ(std::get<2>(CoolDowns[2]), 10);
    // One more second brings the 6 s down to 5, and the second cut of 3 s leaves 2.
    EXPECT_NEAR(std::get<3>(CoolDowns[2]), 2, Frame) << "7 s left after the first cut, less 3";
    // What the battle saves: the part of the cooldown already gone.
    EXPECT_NEAR(eng::Time::ScaledTime() - t.CoolDownStartTime(), 8, Frame);
    // Cuts move the start time back along with the end, so the elapsed 8 s and the remaining 2 s
    // still add up to the full 10.
    EXPECT_NEAR(t.CoolDownEndTime() - eng::Time::ScaledTime(), 2, Frame);
    // And what the battle screen reads when it opens.
    const auto shown = M->SkillUseCoolDown();
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_EQ(shown.count(1000), 1u);
    EXPECT_FLOAT_EQ(shown.at(1000).TotalTime, 10);
    EXPECT_NEAR(shown.at(1000).RemainTime, 2, Frame);
    Run(1.9);
    EXPECT_EQ(launches->Calls.size(), 1u);
    Run(0.2);
    ASSERT_EQ(launches->Calls.size(), 2u);
    EXPECT_NEAR(TimeOf(launches->Calls[1]), 4, Frame);

    // A cut bigger than what remains ends the cooldown at once.
    Run(1);
    // Asks for 20 s off when about 9 remain. The rest stops at 0 instead of going negative, and
    // the firing follows within the next frames.
    t.ReduceCoolDowningTime(2.0f);
    EXPECT_FLOAT_EQ(std::get<3>(CoolDowns.back()), 0);
    Run(0.05);
    EXPECT_EQ(launches->Calls.size(), 3u);
}

TEST_F(SkillTest, AnExternalFiringChangesNoCooldownDoesNotRetryAndStillRunsItsContinuousLaunches) {
    Fix(1000, 10, -1, 2);
    auto launches = LogLaunches(1000);
    SkillTrigger& t = Learn(1000);
    Run(1);
    // Already 2 here, because the learned firing made its launches at 0 and 0.5 s.
    const size_t before = launches->Calls.size();
    const double end = t.CoolDownEndTime();
    const size_t events = CoolDowns.size();
    t.ExternalTrigger();
    EXPECT_EQ(launches->Calls.size(), before + 1);
    Run(0.6);
    EXPECT_EQ(launches->Calls.size(), before + 2) << "its further launch after 0.5 s";
    EXPECT_EQ(std::get<1>(launches->Calls.back()), 1);
    EXPECT_EQ(t.CoolDownEndTime(), end);
    EXPECT_EQ(CoolDowns.size(), events);
    EXPECT_TRUE(Durations.empty());

    launches->Succeed = false;
    t.ExternalTrigger();
    Run(1);
    // One second would be enough for a retry as well as for the second launch, both due after 0.5
    // s. A single extra call shows that a failed first launch brings neither.
    EXPECT_EQ(launches->Calls.size(), before + 3) << "a failed external firing is not retried";
    EXPECT_FALSE(t.IsRetrying());
    EXPECT_TRUE(t.IsCoolingDown());
}

TEST_F(SkillTest, ZeroCooldownsAndDurationsAreFlooredButTheGettersAreNot) {
    Fix(6000, 0, 0);
    auto launches = LogLaunches(6000);
    SkillTrigger& t = Learn(6000);
    // The floor is applied to the waits only, so the getters still report the plain 0.
    EXPECT_FLOAT_EQ(t.ChooseInfo()->CoolDownTime(), 0);
    EXPECT_FLOAT_EQ(t.ChooseInfo()->Duration(), 0);
    Run(1);
    // Each firing waits at least the floor twice (duration, then cooldown).
    const size_t fired = launches->Calls.size();
    EXPECT_GE(fired, 3u) << "the loop keeps advancing";
    // One firing at the start plus one for each pair of floored waits in the second. With a
    // MinWait of 0.1, for example, that would be 1 + 5 = 6.
    EXPECT_LE(fired, static_cast<size_t>(std::lround(1 + 1.0 / (2 * SkillTrigger::MinWait))));
    for (size_t i = 1; i < fired; ++i)
        EXPECT_GE(TimeOf(launches->Calls[i]) - TimeOf(launches->Calls[i - 1]), 2 * SkillTrigger::MinWait - 1e-6);
}

TEST_F(SkillTest, PausingTheBattleFreezesTheCycle) {
    Fix(1000, 2);
    auto launches = LogLaunches(1000);
    Learn(1000);
    M->Pause("test");
    // Longer than two whole cooldowns, so a cycle that ignored the pause would have fired again.
    // After the resume the full 2 s are still to be waited.
    Run(5);
    EXPECT_EQ(launches->Calls.size(), 1u);
    M->Resume("test");
    Run(2.1);
    EXPECT_EQ(launches->Calls.size(), 2u);
}

}  // namespace
}  // namespace skill

namespace skill {
namespace {

class Marker : public eng::Component {};

TEST_F(SkillTest, AFamilyRegistersComponentsAtStartUpAndRowsAtTheFactorysInit) {
    // Both registrars receive the same kinds of call, and the stage decides which take effect:
    // this one adds the component and ignores the launch, the other does the reverse.
    SkillFamilyRegistrar components(SkillFamilyRegistrar::Stage::Components);
    components.Component<Marker>("TestSkillMarker");
    components.Launch(99001, [](SkillTrigger&, int, int) { return true; });
    EXPECT_TRUE(eng::ComponentRegistry::Has("TestSkillMarker"));
    EXPECT_FALSE(SkillTrigger::HasLaunch(99001));

    SkillFamilyRegistrar rows(SkillFamilyRegistrar::Stage::Rows);
    rows.Component<Marker>("TestSkillMarker2");
    rows.Launch(99001, [](SkillTrigger&, int, int) { return true; });
    EXPECT_FALSE(eng::ComponentRegistry::Has("TestSkillMarker2"));
    EXPECT_TRUE(SkillTrigger::HasLaunch(99001));

    SkillFactory::Init();
    EXPECT_FALSE(SkillTrigger::HasLaunch(99001)) << "the factory's init starts the table afresh";
    EXPECT_FALSE(SkillTrigger::HasLaunch(14000)) << "the gun line never fires through a trigger";
    // The component registry is separate from the launch table, so the test takes its entry out
    // itself. The second marker was never registered and needs no removal.
    eng::ComponentRegistry::Unregister("TestSkillMarker");
}

}  // namespace
}  // namespace skill

namespace skill {
namespace {

// Uses the plain fight fixture, because the test starts the battle itself and keeps the mode
// object whose save method it calls.
class SnapshotTest : public fight::FightTest {};

TEST_F(SnapshotTest, TheSavedBattleKeepsTheCooldownAsCut) {
    const cfg::CfgLevel level = Base::Util::TablesUtil::Tables().TbLevel().Get(1);
    auto normal = std::make_shared<NormalFightMode>(level);
    FightManager* m = FightManager::StartFight(normal, nullptr, 0);
    auto fixed = std::make_shared<FixedNumbers>();
    fixed->CoolDown = 10;
    SkillFactory::RegisterSkillModifier(1000, fixed);
    // Registered before the skill is chosen, since choosing fires at once. A launch that succeeds
    // without a target lets the cooldown begin at time 0.
    SkillTrigger::RegisterLaunch(1000, [](SkillTrigger&, int, int) { return true; });
    m->ChooseSkill(1000, 0);
    SkillTrigger* t = m->SkillTrigger(1000);
    ASSERT_NE(t, nullptr);
    Run(1);
    t->ReduceCoolDowningTime(0.3f);
    Run(1);
    t->ReduceCoolDowningTime(0.3f);
    FightData data;
    normal->OnSaveFightData(data);
    const FightSkillChooseInfo* saved = nullptr;
    for (auto& info : data.SkillChooseInfos)
        if (info.Id == 1000) saved = &info;
    ASSERT_NE(saved, nullptr);
    // Two seconds passed and two cuts of 3 s each make 8. Saving only the time that passed would
    // give 2 and make a restored skill wait 8 s instead of 2.
    EXPECT_NEAR(saved->ElapsedCoolDownTime, 8, 0.04) << "2 s left of 10: a restore fires after what really remains";
}

}  // namespace
}  // namespace skill
