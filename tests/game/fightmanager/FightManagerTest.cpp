/*
 * Takes a FightManager through set-up, spawning, pausing, autosave, finish and tear-down. The
 * recording mode and the logging stubs write to one shared Events log, so the order and number of
 * calls can be compared as text. Checks right after Start see what set-up did at once, while
 * checks after Run see what timers and coroutines did later. A mode or a registration has to be in
 * place before Start, because set-up already calls into it.
 */
#include <algorithm>

#include "Main/Fight/House/HouseHealther.h"
#include "Main/Fight/JingShi/JingShiCombineInst.h"
#include "Main/Fight/JingShi/JingShiModifier.h"
#include "Main/Fight/ZombieSkill/ZombieSkillHandlerFactory.h"
#include "Save/GameRuntimeData.h"
#include "Save/HouseEquipInst.h"
#include "engine/io/Settings.h"
#include "engine/platform/Vibration.h"
#include "engine/render/Camera.h"
#include "engine/render/FogOfWar.h"
#include "support/FightFixture.h"

namespace fight {
namespace {

// Shares the fixture's log, so its lines fall into sequence with those of the mode. A hero without
// a record is logged as "?", which shows up as a text difference instead of a crash.
class LoggingWeaponSkill : public WeaponSkill {
public:
    explicit LoggingWeaponSkill(std::shared_ptr<Log> log) : L(std::move(log)) {}
    void OnInitFight(HealtherController& hero) override {
        L->push_back(std::string("WeaponSkill.OnInitFight ") + (hero.healther ? hero.healther->Id : "?"));
    }
    std::shared_ptr<Log> L;
};

class LoggingDevice : public HouseEquipModifier {
public:
    explicit LoggingDevice(std::shared_ptr<Log> log) : L(std::move(log)) {}
    // Logs the parent's name and the flag because both are part of what the set-up test pins: the
    // mount point and the call coming from a battle.
    void OnInitFight(HousePartInst&, HouseEquipInst&, eng::Transform* parent, float, bool fromFight) override {
        L->push_back("Device.OnInitFight under " + (parent ? parent->GetGameObject()->Name() : std::string("?")) +
                     (fromFight ? " from fight" : ""));
    }
    std::shared_ptr<Log> L;
};

class LoggingCrystal : public JingShiModifier {
public:
    explicit LoggingCrystal(std::shared_ptr<Log> log) : L(std::move(log)) {}
    void OnStartFight(JingShiCombineInst&) override { L->push_back("Crystal.OnStartFight"); }
    std::shared_ptr<Log> L;
};

TEST_F(FightTest, StartFightSetsUpInTheFixedOrder) {
    const int weaponId = GameRuntimeData::Instance().WeaponId;
    SkillFactory::RegisterWeaponSkill(weaponId, std::make_shared<LoggingWeaponSkill>(Events));
    SkillFactory::RegisterHouseEquipModifier(9001, std::make_shared<LoggingDevice>(Events));
    // Runs inside StartFight. What the mode places here is still picked up, because the manager
    // turns to devices and crystals after the mode's set-up.
    Mode->OnInitHook = [this] {
        FightManager* m = FightManager::Instance();
        // A failed ASSERT leaves only this lambda, so the test itself would carry on and then fail
        // on the event list.
        ASSERT_NE(m, nullptr);
        // The wall and the hero exist before the mode's set-up.
        ASSERT_NE(m->HouseHealtherInst, nullptr);
        EXPECT_EQ(m->HouseHealtherInst->Id, "House");
        EXPECT_EQ(m->HouseHealtherInst->Health, GameRuntimeData::Instance().HouseInst.FinalHealth());
        ASSERT_NE(m->RoleHealther(), nullptr);
        EXPECT_EQ(m->RoleHealther()->Transform.Get()->GetTransform().LocalPosition().Y, -10);
        auto part = std::make_shared<HousePartInst>(HousePartEnum::LeftPaoTa);
        part->EquipInst = std::make_shared<HouseEquipInst>();
        part->EquipInst->DataId = 9001;
        m->HousePartInstList.push_back(part);
        auto group = std::make_shared<JingShiCombineInst>();
        group->JingShiModifier = std::make_shared<LoggingCrystal>(Events);
        m->JingShiCombineInstList.push_back(group);
        Events->push_back("mode placed a device and a crystal");
    };
    FightManager& m = Start(1.5f);
    // This marker separates what StartFight does before it returns from what waits for later
    // frames, namely the crystal's start hook and the first wave.
    Events->push_back("StartFight returned");
    Run(0.05);

    // The 1.5 passed to Start appears both as the delay and as the duration of the slide-ins.
    const Log expected = {
        "OnInit",
        "mode placed a device and a crystal",
        "WeaponSkill.OnInitFight Role",
        "Device.OnInitFight under FightData from fight",
        "IsSaveFightData",
        "IsStartDfy",
        "ShowPanel Prefabs/UIPanel/FightPanel 1.5",
        "SlideIn Top 0,220 after 1.5 for 1.5",
        "SlideIn Weapon 160,0 after 1.5 for 1.5",
        "SlideIn ChooseSkillList 120,0 after 1.5 for 1.5",
        "SlideIn Health 0,-60 after 1.5 for 1.5",
        "StartFight returned",
        "Crystal.OnStartFight",
        "OnGenZombie 0 with data",
    };
    EXPECT_EQ(*Events, expected);
    // The battle state is filled and the containers exist.
    EXPECT_EQ(BattleState::Current(), &m);
    EXPECT_EQ(FightManager::Instance(), &m);
    ASSERT_NE(m.SkillChooseInfo(14000), nullptr);
    for (const char* child : {"DamageTexts", "EffectShoujis", "EffectExplosions", "EffectDeads", "YanWu"})
        EXPECT_NE(m.GetTransform().TryFind(child), nullptr) << child;
    EXPECT_TRUE(MapObject()->GetTransform().Find("Fight")->GetGameObject()->ActiveSelf());
}

TEST_F(FightTest, NoSlideInWithoutAnimationTime) {
    Start(0);
    // rfind with position 0 tests whether the entry begins with the word.
    EXPECT_EQ(std::count_if(Events->begin(), Events->end(), [](auto& e) { return e.rfind("SlideIn", 0) == 0; }), 0);
}

struct SpawnCase {
    const char* Name;
    int Kind;
    eng::Vector3 Pos;
    bool BossEnter;
    // The place where the zombie should end up, which differs from Pos when its kind is clamped or
    // dropped in.
    float ExpectX, ExpectY;
    bool Left, Elite, Boss;
    float Scale;
};

TEST_F(FightTest, CreateZombiePlacesScalesAndTurnsByKind) {
    // Ordinary zombies keep their x, elites are clamped to -2..2 and bosses are put at 0. Facing
    // follows the placed x, not the requested one: the boss asked for x 3 lands at 0 and does not
    // turn, while an ordinary zombie at 3 turns left.
    const SpawnCase cases[] = {
        {"ordinary left of centre", 2, {-3, 10, 0}, false, -3, 10, false, false, false, 1},
        {"ordinary right of centre faces left", 2, {3, 10, 0}, false, 3, 10, true, false, false, 1},
        {"ordinary at x 0 keeps facing", 2, {0, 10, 0}, false, 0, 10, false, false, false, 1},
        {"elite clamped to 2 and doubled", 24, {4.5f, 10, 0}, false, 2, 10, true, true, false, 2},
        {"elite clamped to -2", 24, {-4.5f, 10, 0}, false, -2, 10, false, true, false, 2},
        {"boss at x 0", 65, {3, 12, 0}, false, 0, 12, false, false, true, 1},
        {"boss dropping in from y 5.6", 65, {-3, 12, 0}, true, 0, 5.6f, false, false, true, 1},
    };
    FightManager& m = Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ZombieInstPtr z = Spawn(m, c.Kind, c.Pos, c.BossEnter);
        eng::GameObject* o = z->Transform.Get();
        ASSERT_NE(o, nullptr);
        EXPECT_FLOAT_EQ(o->GetTransform().LocalPosition().X, c.ExpectX);
        EXPECT_FLOAT_EQ(o->GetTransform().LocalPosition().Y, c.ExpectY);
        EXPECT_EQ(o->Name(), "Z-" + std::to_string(c.Kind) + "-" + z->Id);
        EXPECT_EQ(o->GetComponent<ZombieController>()->IsRotateLeft(), c.Left);
        EXPECT_EQ(z->IsJingYing, c.Elite);
        EXPECT_EQ(z->IsBoss, c.Boss);
        EXPECT_EQ(z->IsIgnoreNagetiveEffect, c.Elite || c.Boss);
        EXPECT_FLOAT_EQ(o->GetTransform().LocalScale().X, c.Scale);
        const bool listed = std::find(m.JingYingBossZombieInsts.begin(), m.JingYingBossZombieInsts.end(), z) !=
                            m.JingYingBossZombieInsts.end();
        // Elites and bosses are kept in a second list besides ZombieInsts, and ordinary zombies
        // must not get into it.
        EXPECT_EQ(listed, c.Elite || c.Boss);
        const ZombieSkillRow* row = ZombieSkillHandlerFactory::Row(c.Kind);
        // A kind gets one skill handler if its row has a Maker and none otherwise, so a missing
        // row is acceptable.
        EXPECT_EQ(z->SkillHandlers.size(), row && row->Maker ? 1u : 0u);
    }
    EXPECT_EQ(m.ZombieInsts.size(), std::size(cases));
    EXPECT_EQ(std::count(Events->begin(), Events->end(), "OnInitZombie"), static_cast<long>(std::size(cases)));
}

TEST_F(FightTest, ABossDropsInAndMayMoveOnlyOnceLanded) {
    FightManager& m = Start();
    ZombieInstPtr boss = Spawn(m, 65, {-1, 12, 0}, true);
    auto* c = boss->Transform.Get()->GetComponent<ZombieController>();
    eng::Transform* skin = boss->Transform.Get()->GetTransform().Find("Skin");
    // Only the Skin child is lifted by 10 and falls; the root already stands at its final place.
    // Code that reads the root's position therefore sees the landing point during the whole drop.
    EXPECT_FLOAT_EQ(skin->LocalPosition().Y, 10);
    EXPECT_TRUE(c->IsStopMove());
    Run(0.5);
    EXPECT_GT(skin->LocalPosition().Y, 0);
    EXPECT_TRUE(c->IsStopMove());
    // At 0.5 s the boss is still falling, and by 1.1 s it has landed and is released to move.
    Run(0.6);
    EXPECT_FLOAT_EQ(skin->LocalPosition().Y, 0);
    EXPECT_FALSE(c->IsStopMove());
}

TEST_F(FightTest, RemoteKindsStopFourUnitsHigher) {
    FightManager& m = Start();
    ZombieInstPtr remote = Spawn(m, 3, {0, 10, 0});
    ZombieInstPtr melee = Spawn(m, 2, {0, 10, 0});
    // Kind 3 attacks from a distance and stops at -8 + 4 = -4.
    EXPECT_FLOAT_EQ(remote->Transform.Get()->GetComponent<ZombieController>()->MoveTargetY(), -4);
    EXPECT_FLOAT_EQ(melee->Transform.Get()->GetComponent<ZombieController>()->MoveTargetY(), -8);
}

TEST_F(FightTest, AMissingZombieTemplateIsLoggedNotACrash) {
    FightManager& m = Start();
    auto z = std::make_shared<ZombieInst>(Row(2), 1);
    // Without a template the call returns null and must not list the zombie, or ZombieInsts would
    // hold an entry that has no object.
    EXPECT_EQ(m.CreateZombie(z, {0, 10, 0}, nullptr, false), nullptr);
    EXPECT_TRUE(m.ZombieInsts.empty());
    EXPECT_TRUE(Logs.Contains("no template for zombie 2", eng::LogType::Error));
}

TEST_F(FightTest, AZombieReportedDeadTwiceCountsOnce) {
    FightManager& m = Start();
    ZombieInstPtr z = Spawn(m, 2, {0, 5, 0});
    eng::Handle<eng::GameObject> object(z->Transform.Get());
    // The second argument is the delay before the object goes: it is still there after 0.3 s and
    // gone after 0.7 s. The record leaves ZombieInsts at once, so living zombies and visible
    // objects differ for that time.
    m.ZombieDead(*z, 0.5f);
    m.ZombieDead(*z, 0.5f);
    EXPECT_EQ(m.KillZombieCount, 1);
    EXPECT_EQ(std::count(Events->begin(), Events->end(), "OnZombieDead"), 1);
    EXPECT_TRUE(m.ZombieInsts.empty());
    Run(0.3);
    EXPECT_TRUE(object.Get());
    Run(0.4);
    EXPECT_FALSE(object.Get());
}

TEST_F(FightTest, AFailIsAnnouncedAtOnceAndFinishedAfterItsDelayInBattleTime) {
    FightManager& m = Start();
    std::vector<float> fails;
    std::vector<FinishTypeEnum> finishes;
    m.OnFightFail.Add([&](float d) { fails.push_back(d); });
    m.OnFinish.Add([&](FinishTypeEnum t) { finishes.push_back(t); });
    m.Finish(FinishTypeEnum::Fail, 2);
    // The announcement carries the delay and comes before any time passes, whereas OnFinish waits
    // for the delay to end.
    ASSERT_EQ(fails, std::vector<float>{2});
    Run(1);
    m.Pause("menu");
    Run(5);  // paused: the delay does not run down
    EXPECT_TRUE(finishes.empty());
    m.Resume("menu");
    // Only unpaused time counts: 1 + 0.9 = 1.9 s is still short of the 2 s, and the next 0.2 s
    // passes it.
    Run(0.9);
    EXPECT_TRUE(finishes.empty());
    Run(0.2);
    ASSERT_EQ(finishes, std::vector<FinishTypeEnum>{FinishTypeEnum::Fail});
    // A completed finish leaves time stopped.
    EXPECT_EQ(eng::Time::TimeScale(), 0);
}

TEST_F(FightTest, ASecondFinishIsIgnoredAndAVetoResumesTheBattle) {
    FightManager& m = Start();
    std::vector<FinishTypeEnum> finishes;
    int fails = 0;
    m.OnFightFail.Add([&](float) { ++fails; });
    m.OnFinish.Add([&](FinishTypeEnum t) { finishes.push_back(t); });
    // A true result from OnPreFinish cancels the finish when its delay has run out.
    Mode->Veto = true;
    m.Finish(FinishTypeEnum::Success, 3);
    m.Finish(FinishTypeEnum::Fail, 0.5f);  // ignored: the first finish holds
    // Neither a success nor the ignored second call may announce a fail.
    EXPECT_EQ(fails, 0);
    Run(3.1);
    // One entry after 3.1 s shows that the ignored call did not start a timer of its own, which
    // would have ended after 0.5 s.
    EXPECT_EQ(std::count(Events->begin(), Events->end(), "OnPreFinish 0"), 1);
    EXPECT_TRUE(finishes.empty());
    // The veto has to clear the finishing state, or the Finish below would be ignored like the
    // second one above.
    EXPECT_FALSE(m.IsFinishing());
    EXPECT_GT(eng::Time::TimeScale(), 0);
    Mode->Veto = false;
    m.Finish(FinishTypeEnum::Fail, 0.5f);
    EXPECT_EQ(fails, 1);
    Run(0.6);
    EXPECT_EQ(finishes, std::vector<FinishTypeEnum>{FinishTypeEnum::Fail});
}

TEST_F(FightTest, AutosaveComesAfterTwoSecondsThenEveryFiveUntilTheFinish) {
    Mode->SaveData = true;
    FightManager& m = Start();
    // Saves fall at 2, 7 and 12 s. The runs add up to 1.9, 2.1, 6.9, 7.2 and 12.2 s, which checks
    // just before and after the first two.
    Run(1.9);
    EXPECT_EQ(Mode->Saves, 0);
    Run(0.2);
    EXPECT_EQ(Mode->Saves, 1);
    Run(4.8);
    EXPECT_EQ(Mode->Saves, 1);
    Run(0.3);
    EXPECT_EQ(Mode->Saves, 2);
    Run(5);
    EXPECT_EQ(Mode->Saves, 3);
    m.Finish(FinishTypeEnum::Success, 0);
    Run(0.1);
    // The finish stopped time, so the scale is set back to 1. Otherwise no battle time would pass
    // and the 20 s would prove nothing.
    eng::Time::SetTimeScale(1);
    Run(20);
    EXPECT_EQ(Mode->Saves, 3);
}

TEST_F(FightTest, NoAutosaveWhenTheModeDoesNotAskForIt) {
    Start();
    // Long enough for the saves due at 2 and 7 s, had they been scheduled.
    Run(12);
    EXPECT_EQ(Mode->Saves, 0);
}

TEST_F(FightTest, DestroyingTheManagerRestoresTheScene) {
    MapObject()->SetActive(false);  // as on the main screen before the battle
    // Starting a battle must clear whatever the map preview still shows, so a child is planted
    // here to watch it go.
    eng::GameObject* preview = eng::GameObject::Create("level", MapObject()->GetTransform().Find("Preview"));
    eng::Handle<eng::GameObject> previewChild(preview);
    auto* fog = eng::Camera::Main()->GetGameObject()->AddComponent<eng::FogOfWar>();
    FightManager& m = Start();
    Run(0.05);
    EXPECT_TRUE(MapObject()->ActiveSelf());
    EXPECT_FALSE(previewChild.Get());
    // FightData hangs under the house and not under the manager, so it does not disappear with the
    // manager's object and has to be removed separately.
    eng::Handle<eng::GameObject> fightData(House().GetTransform().Find("FightData")->GetGameObject());
    EXPECT_TRUE(fog->IsOn());

    eng::Object::Destroy(m.GetGameObject());
    Run(0.05);
    EXPECT_EQ(FightManager::Instance(), nullptr);
    EXPECT_EQ(BattleState::Current(), nullptr);
    // The map returns to the state it had before the battle, which was inactive here. The next
    // test covers the opposite case.
    EXPECT_FALSE(MapObject()->ActiveSelf());
    EXPECT_FALSE(MapObject()->GetTransform().Find("Fight")->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(fightData.Get());
    EXPECT_FALSE(fog->IsOn());
}

TEST_F(FightTest, AMapActiveBeforeTheBattleStaysActive) {
    FightManager& m = Start();
    eng::Object::Destroy(m.GetGameObject());
    Run(0.05);
    EXPECT_TRUE(MapObject()->ActiveSelf());
}

TEST_F(FightTest, VibrationFollowsTheSetting) {
    eng::Vibration::Silent().ResetCount();
    eng::Settings::SetInt("vibrate", 0);
    FightManager* m = &Start();
    m->Vibrate();
    EXPECT_EQ(eng::Vibration::Silent().Count(), 0);
    // Instance and Current refer to a single battle, so the first manager is destroyed and a frame
    // run before the next one starts. The setting changes between battles, and a change during a
    // battle is not covered.
    eng::Object::Destroy(m->GetGameObject());
    Run(0.05);
    eng::Settings::SetInt("vibrate", 1);
    m = &Start();
    m->Vibrate();
    EXPECT_EQ(eng::Vibration::Silent().Count(), 1);
}

TEST_F(FightTest, PauseAndResumeSetTheTimeScale) {
    FightManager& m = Start();
    m.CurrentSpeed = 1.5f;
    m.Pause("offer");
    EXPECT_EQ(eng::Time::TimeScale(), 0);
    m.Resume("offer");
    // Resume goes back to CurrentSpeed, not to 1, so a sped-up battle keeps its pace after a
    // pause.
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 1.5f);
}

TEST_F(FightTest, TheMercenaryTalkNeedsAMercenary) {
    FightManager& m = Start();
    m.PlayYongBingTalk();
    // With no mercenary the call returns quietly; not even a warning is logged.
    EXPECT_FALSE(Logs.Contains("EffectTalk", eng::LogType::Warning));
}

TEST_F(FightTest, FightModeDefaults) {
    IFightMode defaults;
    // False lets the finish go ahead.
    EXPECT_FALSE(defaults.OnPreFinish(FinishTypeEnum::Success));
    EXPECT_TRUE(defaults.RoleCanMove());
    EXPECT_FALSE(defaults.IsSaveFightData());
    EXPECT_FALSE(defaults.IsFastSpeed());
    EXPECT_TRUE(defaults.UseTiming());
    EXPECT_TRUE(defaults.IsShowSkill());
    EXPECT_EQ(defaults.TimeCountDownSecond(), 0);
    EXPECT_EQ(defaults.ZombieHealthPctAdd(Row(2), 3), 0);
    // The opening voice about half the time, from the battle's generator.
    FightManager& m = Start();
    int yes = 0;
    for (int i = 0; i < 1000; ++i) yes += defaults.IsStartDfy() ? 1 : 0;
    // The band is centred on 510. For 1000 even draws the standard deviation is about 16, so both
    // limits lie roughly three or more deviations from 500.
    EXPECT_GT(yes, 450);
    EXPECT_LT(yes, 570);
    // The default wave generator ends at once.
    eng::GameObject* host = eng::GameObject::Create("host", &m.GetTransform());
    auto* runner = host->AddComponent<HealtherController>();
    eng::RoutineHandle gen = runner->StartCoroutine(defaults.OnGenZombie(nullptr, 0));
    // No frame has run since the coroutine started, so the default generator ends without waiting
    // even once.
    EXPECT_FALSE(gen.IsRunning());
}

// Forces the opening voice on, so that the test does not depend on a random draw.
class VoicedMode : public RecordingMode {
public:
    using RecordingMode::RecordingMode;
    bool IsStartDfy() override { return true; }
};

TEST_F(FightTest, TheOpeningVoiceEndsWithTheHerosAngryBubble) {
    // Replaced before Start, which reads the mode during set-up. It gets the same Events log as
    // the mode it replaces.
    Mode = std::make_shared<VoicedMode>(Events);
    FightManager& m = Start();
    eng::Transform* talk = m.RoleHealther()->Transform.Get()->GetTransform().Find("Skin/Talk");
    // The bubble appears about 4 s into the battle: not yet at 3.9 s, there by 4.1 s.
    Run(3.9);
    EXPECT_EQ(talk->ChildCount(), 0);
    Run(0.2);
    EXPECT_EQ(talk->ChildCount(), 1);
}

TEST_F(FightTest, TheBossWarningWaitsForAPendingOffer) {
    FightManager& m = Start();
    int offers = 0;
    m.Bind("WaitChooseSkill", [&] { ++offers; });
    // Scheduling the offer for 1 s later makes it pending. The warning brings it forward to now
    // and puts itself off, so the two do not appear together.
    m.Invoke("WaitChooseSkill", 1);
    m.ShowBossWarning();
    EXPECT_EQ(offers, 1);  // shown at once, the warning retried in 0.5 s
    EXPECT_EQ(m.GetTransform().TryFind("BossWarning"), nullptr);
    // The retry after 0.5 s finds no pending offer and shows the warning, which then removes
    // itself within the next 3 s.
    Run(0.6);
    ASSERT_NE(m.GetTransform().TryFind("BossWarning"), nullptr);
    Run(3);
    EXPECT_EQ(m.GetTransform().TryFind("BossWarning"), nullptr);
}

TEST_F(FightTest, DevicesMountUnderTheWallExceptTheMachine) {
    FightManager& m = Start();
    // The machine hangs on the manager itself, while the cannon goes under the house's FightData
    // node. Tear-down has to deal with both places.
    EXPECT_EQ(m.HousePartParent(HousePartEnum::JiGuan), &m.GetTransform());
    EXPECT_EQ(m.HousePartParent(HousePartEnum::LeftPaoTa), House().GetTransform().Find("FightData"));
}

}  // namespace
}  // namespace fight
