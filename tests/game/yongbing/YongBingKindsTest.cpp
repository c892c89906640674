// Mercenary kinds 4 to 12: their skills on a manual clock with the battle's seeded generator, and their
// templates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "Base/Util/MyUtil.h"
#include "Gen/CfgHouseEquip.h"
#include "Gen/CfgYongBing.h"
#include "Main/Fight/Effect/EffectVertigoModifier.h"
#include "Main/Fight/House/HouseHealther.h"
#include "Main/Fight/HouseEquip/HouseEquipSkillBase.h"
#include "Main/Fight/YongBing/YongBing10Attack.h"
#include "Main/Fight/YongBing/YongBing11Attack.h"
#include "Main/Fight/YongBing/YongBing12Attack.h"
#include "Main/Fight/YongBing/YongBing4Attack.h"
#include "Main/Fight/YongBing/YongBing5Attack.h"
#include "Main/Fight/YongBing/YongBing6Attack.h"
#include "Main/Fight/YongBing/YongBing7Attack.h"
#include "Main/Fight/YongBing/YongBing8Attack.h"
#include "Main/Fight/YongBing/YongBing9Attack.h"
#include "Save/GameRuntimeData.h"
#include "Save/HouseEquipInst.h"
#include "Save/HousePartInst.h"
#include "engine/anim/SkeletonAnimation.h"
#include "game/yongbing/YongBingFixture.h"
#include "support/LogCapture.h"

namespace {

using namespace Main::Fight;
using namespace yongbing;

// Tests the skills of mercenary kinds 4 to 12 by triggering a skill on a placed unit, or by making
// a single shot without one, and then running the battle in small steps. What a skill creates is
// found by polling the fight manager's children with Live and Fresh; damage is read from handlers
// hung on the zombies and repairs from the house's health event. Table rows are shared by all
// tests, so changes to them go through Patch, which puts the old value back. Times carry a
// tolerance of a frame or more, because events are noticed only between steps.
constexpr double Frame = 1.0 / 60;

double Now() { return eng::Time::ScaledTime(); }

// The row belongs to the tables and not to the temporary record, so the reference stays good after
// the call. A write through it reaches all users of that kind until it is undone.
cfg::CfgYongBing& Data(int id) { return const_cast<cfg::CfgYongBing&>(YongBingInst(id).Data()); }

// The live components of kind T, in the order of the fight manager's children.
template <class T>
std::vector<T*> Live() {
    std::vector<T*> out;
    // Looks at direct children only and skips objects already marked for destruction, which can
    // still hang in the tree.
    eng::Transform& root = FightManager::Instance()->GetTransform();
    for (int i = 0; i < root.ChildCount(); ++i)
        if (T* c = root.GetChild(i)->GetGameObject()->GetComponent<T>(); c && !c->GetGameObject()->IsDestroying())
            out.push_back(c);
    return out;
}

// Those of Live<T>() not seen before (now marked seen).
template <class T>
std::vector<T*> Fresh(std::set<T*>& seen) {
    // Calling it once and dropping the result sets a baseline, so that objects already in the
    // battle are not reported later as new.
    std::vector<T*> out;
    for (T* c : Live<T>())
        if (seen.insert(c).second) out.push_back(c);
    return out;
}

// Every hit on the unit: when, how much at the ability stage, whether it kills outright (cleared when asked).
class HitLog : public ISkillHandler {
public:
    struct Hit {
        double At;
        float Damage;
        bool DirectKill;
    };
    std::vector<Hit> Hits;
    // For tests that strike one zombie many times: a kill that went through would end the series
    // at its first success.
    bool ClearDirectKill = false;
    void OnModifyDamage(HealtherController&, DamageContext& hit) override {
        // Recorded before the flag is cleared, so the log keeps what the hit asked for even when
        // the zombie is then spared.
        Hits.push_back({Now(), hit.Damage.Update(), hit.IsDirectKill});
        if (ClearDirectKill) hit.IsDirectKill = false;
    }
};

class YongBingKindsTest : public YongBingTest {
protected:
    std::shared_ptr<HitLog> Log(const ZombieInstPtr& z) {
        auto log = std::make_shared<HitLog>();
        z->SkillHandlers.push_back(log);
        return log;
    }
    // A record with no unit on the field, for shots whose effect is tested alone. The Id is filled
    // in by hand.
    static YongBingHealtherPtr Record(int id, int quality) {
        auto record = std::make_shared<YongBingHealther>(Merc(id, quality));
        record->Id = "YongBing" + std::to_string(id);
        return record;
    }
    // A shot of kind T made from a skill template at pos, fired by record.
    template <class T>
    T* Shot(const std::string& name, eng::Vector3 pos, const YongBingHealtherPtr& record) {
        // Made under the fight manager, which is where Live and Fresh look for it.
        eng::GameObject* o = YongBingAttack::CreateUnderFight(YongBingAttack::LoadSkillTemplate(name), pos);
        EXPECT_NE(o, nullptr) << name;
        auto* shot = o->AddComponent<T>();
        shot->SetFrom(record);
        return shot;
    }
    // A target with a place but no healther behind it, so a shot can be aimed at an empty spot.
    static AttackTarget Spot(eng::Vector3 pos) {
        AttackTarget t(nullptr);
        t.Position = pos;
        return t;
    }
    // Stops are kept by key: this one ends only when the same key "test" is released, whatever
    // other stops come and go.
    static HealtherController& Stop(YongBingAttack& a) {
        auto& c = *a.GetComponent<HealtherController>();
        c.SetStopAttack("test", true);
        return c;
    }
};

// ---- Kind 4 ----

TEST_F(YongBingKindsTest, Kind4EmergencyRepairsFireInOrderOnceAndEndWithTheUnit) {
    // Heals in the order they start: this log hears the house before the unit does.
    std::vector<int> heals;
    // The filter keeps gains only, so the blows dealt by the test, whose change is negative, stay
    // out of the list.
    M->OnHouseHealthChange.Add([&](int, int, int add) {
        if (add > 0) heals.push_back(add);
    });
    auto& a = static_cast<YongBing4Attack&>(Place(4, 5));
    EXPECT_EQ(a.AddHealthPerSecond(), 6);  // R(P0), no skill 6
    Run(0.05);
    HouseController& house = House();
    Healther& h = *house.healther;
    h.HealthMax = 10000;
    h.Health = 8500;
    house.AddHealth(-7000);  // 85 % to 15 % in one blow: 80, 50 and 20 % in that order
    // The repairs are 5, 10 and 15 % of 10000. The last one comes although the first two have
    // already lifted 1500 to 3000, above the 20 % mark: passing a mark is enough. In the end 1500
    // + 3000 = 4500.
    EXPECT_EQ(heals, (std::vector<int>{500, 1000, 1500}));
    EXPECT_EQ(h.Health, 4500);
    EXPECT_FALSE(eng::FindObjectsOfType<YongBing4XiuLiAnim>().empty());
    heals.clear();
    house.AddHealth(-4400);  // down to 1 %: none fires again
    EXPECT_TRUE(heals.empty());

    // Skill 2 repairs 6 a second, only below full health.
    h.Health = h.HealthMax;
    Run(2.5);
    EXPECT_TRUE(heals.empty());
    h.Health = 5000;
    Run(2.5);
    // Where the one-second ticks fall within this run isn't fixed, so 2.5 s can hold two or three
    // of them.
    ASSERT_GE(heals.size(), 2u);
    EXPECT_LE(heals.size(), 3u);
    for (int add : heals) EXPECT_EQ(add, 6);

    // A unit destroyed before any repair is asked nothing more.
    eng::GameObject::Destroy(a.GetGameObject());
    auto& b = Place(4, 3);
    Run(0.05);
    eng::GameObject::Destroy(b.GetGameObject());
    Run(0.05);
    heals.clear();
    // From 9000 to 4000 of 10000 the house passes the 80 and 50 % marks, which the first unit
    // answered with repairs.
    h.Health = 9000;
    house.AddHealth(-5000);
    EXPECT_TRUE(heals.empty());
}

TEST_F(YongBingKindsTest, Kind4RepairHammerSwingsAQuarterTurnAboutItsPivotAndBackInASecond) {
    eng::GameObject* hammer = YongBing4XiuLiAnim::Show();
    ASSERT_NE(hammer, nullptr);
    EXPECT_EQ(hammer->GetTransform().Parent(), nullptr);
    // The handle turns null once the object is destroyed, which the raw pointer can't show at the
    // end of the test.
    eng::Handle<eng::GameObject> held(hammer);
    Run(Frame);
    const eng::Vector3 start = hammer->GetTransform().Position();
    EXPECT_NEAR(start.Y, M->HouseHealtherInst->RangeY() - 2, 0.05);
    Run(0.5 - Frame);  // the far end: turned 90 degrees about (0, 0.67) above it
    EXPECT_NEAR(hammer->GetTransform().Rotation(), 90, 4);
    // The hammer starts at (0, -0.67) seen from the pivot, and a quarter turn anticlockwise makes
    // that (0.67, 0). From its start it has therefore moved by 0.67 to the right and 0.67 up, both
    // equal to PivotY.
    EXPECT_NEAR(hammer->GetTransform().Position().X - start.X, YongBing4XiuLiAnim::PivotY, 0.05);
    EXPECT_NEAR(hammer->GetTransform().Position().Y - start.Y, YongBing4XiuLiAnim::PivotY, 0.05);
    // 1.1 s in all, just past the full second of the swing, after which the hammer removes itself.
    Run(0.6);
    EXPECT_FALSE(held.Get());
}

// ---- Kind 5 ----

TEST_F(YongBingKindsTest, Kind5RaisesTheHousesDefenceAndSlowsZombiesThatHitItUntilAStunReplacesIt) {
    auto& a = static_cast<YongBing5Attack&>(Place(5, 6));
    // Without its attack the unit fires no fireball of its own that could replace the slowing
    // effect under test.
    Stop(a);
    auto z = Stand({0, 0, 0});
    Run(0.05);
    HouseController& house = House();
    ASSERT_TRUE(house.HasEffect("ybs5"));
    house.healther->HealthMax = house.healther->Health = 1000000;
    house.healther->Defense = 100;
    // Returns what one hit of 500 by the zombie costs the house. The zombie is passed as the
    // attacker, so the house can slow it in return.
    auto blow = [&] {
        const int before = house.healther->Health;
        DamageContext hit(0, z, 500);
        house.Damage(hit);
        return before - house.healther->Health;
    };
    HealtherController& zc = Controller(*z);
    const float normal = zc.AttackCdTime();
    EXPECT_EQ(blow(), 500 - 120);  // defence 100 + 20 %
    // The zombie that hit the house attacks 51 times slower under "ybs5".
    ASSERT_TRUE(zc.HasEffect("ybs5"));
    EXPECT_NEAR(zc.AttackCdTime(), normal * 51, normal * 0.01);
    // A fireball's stun replaces it under the same key; when the stun ends the rate is normal.
    auto* fireball = Shot<YongBing5Skill1>("5", {0, 0, 0}, a.Record());
    fireball->Explosion(2, 1, false, "");
    EXPECT_TRUE(zc.IsVertigo());
    // Effects are stored by key, so the stun takes the slowdown's place instead of adding to it.
    // The rate is therefore normal even while the stun still lasts.
    EXPECT_NEAR(zc.AttackCdTime(), normal, 1e-4);
    Run(2.1);
    EXPECT_FALSE(zc.HasEffect("ybs5"));
    EXPECT_NEAR(zc.AttackCdTime(), normal, 1e-4);
    house.RemoveEffect("ybs5");
    // Without the effect on the house its defence is 100 again, so the blow costs 500 - 100. The
    // attacker is still slowed: that part does not hang on the house's effect.
    EXPECT_EQ(blow(), 400);
    EXPECT_NEAR(zc.AttackCdTime(), normal * 51, normal * 0.01);
}

TEST_F(YongBingKindsTest, Kind5BuffsTheHerosAttackCooldownForP2Seconds) {
    auto& a = static_cast<YongBing5Attack&>(Place(5, 2));
    auto& hero = *M->RoleHealtherInst->Transform->GetComponent<HealtherController>();
    const float normal = hero.AttackCdTime();
    a.TriggerSkill2();
    // The expected factor and the duration are read from the row, so the test still holds when the
    // table's numbers are changed.
    EXPECT_NEAR(hero.AttackCdTime(), normal * (1 - Data(5).Skill2Param1), 1e-4);
    Run(Data(5).Skill2Param2 + 0.1);
    EXPECT_NEAR(hero.AttackCdTime(), normal, 1e-4);
}

// A battle whose mode mounts the record's slots and places its mercenaries, in a normal level's order.
class YongBingDeviceTest : public fight::FightTest {};

TEST_F(YongBingDeviceTest, Kind5Skill4TurnsAMountedDevicesTwoSecondCooldownIntoOnePointSix) {
    auto& row = const_cast<cfg::CfgHouseEquip&>(Base::Util::TablesUtil::Tables().TbHouseEquip().Get(10));
    // A round cooldown makes the result easy to read: the skill takes a fifth off, 2.0 * 0.8 =
    // 1.6. Quality 3 lacks the skill and serves as the control.
    Patch<float> twoSeconds(row.ShootSpeed, 2.0f);
    auto& record = GameRuntimeData::Instance();
    auto slot = std::make_shared<HousePartInst>(HousePartEnum::RightPaoTa);
    slot->EquipInst = std::make_shared<HouseEquipInst>(10, 1);
    record.HousePartInsts.push_back(slot);
    for (int quality : {3, 4}) {
        SCOPED_TRACE(quality);
        // Each pass needs a fresh battle, since the slots are mounted at its start. After the
        // reset the layers are registered before the scene is built.
        eng::Engine::Reset();
        GM::GameLayers::Register();
        ASSERT_TRUE(GameScene::Build());
        // The hook runs inside Start, so quality is captured by value. It adds the slots before
        // the mercenary, the order a normal level uses.
        Mode->OnInitHook = [quality] {
            FightManager* m = FightManager::Instance();
            for (auto& part : GameRuntimeData::Instance().HousePartInsts)
                if (part && part->EquipInst) m->HousePartInstList.push_back(part);
            PlaceYongBing(Merc(5, quality));
        };
        Start();
        auto devices = eng::FindObjectsOfType<GM::HouseEquipSkillBase>(true);
        ASSERT_EQ(devices.size(), 1u);
        EXPECT_FLOAT_EQ(devices[0]->CoolDownTime(), quality >= 4 ? 1.6f : 2.0f);
    }
    // The record is a single shared instance, so the slot would otherwise stay mounted for
    // whatever uses it next.
    record.HousePartInsts.clear();
}

// ---- Kind 6 ----

TEST_F(YongBingKindsTest, Kind6RollsFiveDrumsOnePerLaneFromMinusEightHalfASecondToOneAndAHalfLate) {
    auto& a = static_cast<YongBing6Attack&>(Place(6, 5));
    a.TriggerSkill2();
    const double t0 = Now();
    std::set<YongBing6Skill2*> seen;
    std::vector<float> xs;
    while (Now() - t0 < 1.7) {
        // One frame at a time, so a drum is seen at most a frame after it appears and has barely
        // left its starting height.
        Run(Frame);
        for (auto* drum : Fresh(seen)) {
            const eng::Vector3 p = drum->GetTransform().Position();
            EXPECT_NEAR(p.Y, -8, 0.15);
            EXPECT_GE(Now() - t0, 0.5 - Frame);
            EXPECT_LE(Now() - t0, 1.5 + Frame);
            xs.push_back(p.X);
        }
    }
    // The drums need not come in the order of their lanes, so they are sorted before being
    // compared with centres 2.16 apart.
    std::sort(xs.begin(), xs.end());
    ASSERT_EQ(xs.size(), 5u);
    const float centres[] = {-4.32f, -2.16f, 0, 2.16f, 4.32f};
    for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(xs[i], centres[i], 1e-3);
}

TEST_F(YongBingKindsTest, Kind6FireFieldWithoutSkill6TakesOnePercentEachSecondFromATenthInEightTicks) {
    auto z = Stand({2, 3, 0});
    // Lowered from the billion that Stand gives, so that one percent is a plain 10.
    z->HealthMax = z->Health = 1000;
    auto log = Log(z);
    eng::GameObject* field =
        eng::Templates::Instantiate(YongBing6Skill2::FireTemplate, {2, 3, 0}, 0, &M->GetTransform());
    ASSERT_NE(field, nullptr);
    field->AddComponent<YongBing6Skill4>()->SetFrom(Record(6, 5));
    eng::Handle<eng::GameObject> held(field);
    const double t0 = Now();
    // The eighth tick comes at 7.1 s; running to 9 would also catch a ninth at 8.1.
    Run(9);
    ASSERT_EQ(log->Hits.size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_NEAR(log->Hits[i].At - t0, 0.1 + static_cast<double>(i), 0.03);
        // Each tick takes the full 10, so the percentage is of HealthMax and not of the shrinking
        // health, which would give 9.9 at the second tick.
        EXPECT_NEAR(log->Hits[i].Damage, 10, 1e-3);
    }
    EXPECT_FALSE(held.Get());
}

// ---- Kind 7 ----

TEST_F(YongBingKindsTest, Kind7BombsABossTwiceAndABombClustersAtDistinctZombiesUnlessItHitsOneFirst) {
    auto& a = static_cast<YongBing7Attack&>(Place(7, 2));
    auto boss = Stand({-4, 0, 0});
    boss->IsBoss = true;
    Run(0.05);
    std::set<YongBing7Skill2*> bombs;
    // Marks whatever bombs are already in the air, so that the next call reports those of this
    // trigger alone.
    Fresh(bombs);
    a.TriggerSkill2();
    EXPECT_EQ(Fresh(bombs).size(), 2u);
    eng::GameObject::Destroy(a.GetGameObject());
    eng::GameObject::Destroy(boss->Transform.Get());
    // Time for the bombs still flying to finish, so they can't add cluster bullets to the count
    // below.
    Run(2);

    // P1 = 4: four cluster bullets, each turned towards another zombie.
    Patch<float> four(Data(7).Skill2Param1, 4.0f);
    std::vector<ZombieInstPtr> zs;
    // Five zombies for four bullets, so the bullets can all have different targets and one zombie
    // is left over.
    for (float x : {-4.0f, -1.5f, 1.5f, 4.0f, 0.0f}) zs.push_back(Stand({x, x == 0 ? 9.0f : 6.0f, 0}));
    auto record = Record(7, 2);
    const eng::Vector3 from{0, -9, 0};
    // Flies sideways along y = -9, far below the zombies at 6 and 9, so it reaches its spot
    // without hitting any and bursts there.
    Shot<YongBing7Skill2>("7_2", from, record)->SetTarget(Spot({3, -9, 0}), 1);
    std::set<YongBing7Skill3*> cluster;
    std::vector<YongBing7Skill3*> made;
    // Stops in the first frame that shows bullets, while their rotation can still be compared with
    // the bearing from where they are. It gives up after 30 frames, half a second.
    for (int i = 0; i < 30 && made.empty(); ++i) {
        Run(Frame);
        made = Fresh(cluster);
    }
    ASSERT_EQ(made.size(), 4u);
    std::set<Healther*> aimed;
    for (auto* bullet : made) {
        const eng::Vector3 at = bullet->GetTransform().Position();
        // A bullet counts for a zombie when its rotation is within half a degree of the bearing to
        // it. Collecting the zombies in a set makes two bullets at one target count once.
        for (auto& z : zs)
            if (std::fabs(GM::MyUtil::RotationUpPic(z->Transform->GetTransform().Position(), at) -
                          bullet->GetTransform().Rotation()) < 0.5f)
                aimed.insert(z.get());
    }
    EXPECT_EQ(aimed.size(), 4u);
    Run(3);

    // A bomb that meets a zombie on its way hits it and releases none.
    auto inTheWay = Stand({-3, -6, 0});
    // Stand appends a counter for each zombie, so the last one belongs to the zombie just placed.
    const int before = Hits(Counters.size() - 1);
    Shot<YongBing7Skill2>("7_2", {-3, -9, 0}, record)->SetTarget(Spot({-3, -6, 0}), 6);
    Run(1.5);
    EXPECT_EQ(Hits(Counters.size() - 1), before + 1);
    // The bullets of the first bomb are already in the set, so anything reported here would come
    // from this bomb.
    EXPECT_TRUE(Fresh(cluster).empty());
}

// ---- Kind 8 ----

TEST_F(YongBingKindsTest, Kind8ReflectionRays) {
    auto& a = static_cast<YongBing8Attack&>(Place(8, 2));
    const float w = GM::MyUtil::ScreenRightTopWorldPoint().X, h = GM::MyUtil::ScreenRightTopWorldPoint().Y;
    // The cases below use -w for the left edge, which holds only while the camera is centred.
    ASSERT_FLOAT_EQ(GM::MyUtil::ScreenLeftBottomWorldPoint().X, -w);
    // Each part of a unit vector at 45 degrees. The second case starts 0.5 from the left edge and
    // goes up and left, so it meets the edge 0.5 higher, and only the X part of its direction is
    // turned round.
    const float r = std::sqrt(0.5f);
    struct Case {
        const char* Name;
        eng::Vector2 Start, Dir;
        bool Meets;
        eng::Vector2 Origin, Direction;
    };
    const Case cases[] = {
        {"into the top-left corner: the left edge",
         {0, 0},
         eng::Vector2{-w, h}.Normalized(),
         true,
         {-w, h},
         eng::Vector2{w, h}.Normalized()},
        {"near the left edge, up and left: the left edge first", {-w + 0.5f, 0}, {-r, r}, true, {-w, 0.5f}, {r, r}},
        {"from the left edge it left: the right edge", {-w, 0}, {r, r}, true, {w, 2 * w}, {-r, r}},
        {"from the top edge it left: the right edge", {0, h}, {r, -r}, true, {w, h - w}, {-r, -r}},
        {"straight up, 2 below the top", {0, h - 2}, {0, 1}, true, {0, h}, {0, -1}},
        {"straight up, within 1 of the top: no top test", {0, h - 0.5f}, {0, 1}, false, {}, {}},
        {"along the left edge it started on", {-w, 0}, {-r, r}, false, {}, {}},
    };
    std::set<YongBing8Skill2*> beams;
    Fresh(beams);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const ZheSheRay ray = a.SetZheShe(c.Start, c.Dir, "1");
        const size_t made = Fresh(beams).size();
        // When no edge is met the ray comes back with both vectors zero and no beam is made, so a
        // caller can tell it from a real reflection by its direction.
        if (!c.Meets) {
            EXPECT_EQ(ray.Origin.SqrMagnitude(), 0);
            EXPECT_EQ(ray.Direction.SqrMagnitude(), 0);
            EXPECT_EQ(made, 0u);
            continue;
        }
        EXPECT_EQ(made, 1u);
        EXPECT_NEAR(ray.Origin.X, c.Origin.X, 1e-4);
        EXPECT_NEAR(ray.Origin.Y, c.Origin.Y, 1e-4);
        EXPECT_NEAR(ray.Direction.X, c.Direction.X, 1e-4);
        EXPECT_NEAR(ray.Direction.Y, c.Direction.Y, 1e-4);
    }
}

TEST_F(YongBingKindsTest, Kind8WithSkills3To5SendsThreeBeamsEachReflectedUpToThreeTimesAllPlayingOneAnimation) {
    Patch<float> two(Data(8).Skill2Param1, 2.0f);
    auto& a = static_cast<YongBing8Attack&>(Place(8, 5));
    Stop(a);
    for (float x : {-3.0f, 0.0f, 3.0f}) Stand({x, 5, 0});
    Run(0.05);
    a.GetComponent<HealtherController>()->SetStopAttack("test", false);
    std::set<YongBing8Skill2*> beams;
    Fresh(beams);
    a.TriggerSkill2();
    // No frame runs between the trigger and this line, so the beams and their reflections are all
    // made within the call.
    const auto made = Fresh(beams);
    // Three from the muzzle; the first reflection of each always meets an edge.
    EXPECT_GE(made.size(), 6u);
    // Three beams with at most three reflections each: 3 + 3 * 3 = 12. The lower bound is one
    // reflection each, 3 + 3 = 6.
    EXPECT_LE(made.size(), 12u);
    std::set<std::string> anims;
    for (auto* beam : made) {
        auto entry = beam->GetComponent<eng::SkeletonAnimation>()->Current(0);
        ASSERT_TRUE(entry);
        anims.insert(entry->Animation());
        // Catches a rotation worked out from a direction that isn't a valid vector, which would
        // show up as NaN.
        EXPECT_TRUE(std::isfinite(beam->GetTransform().Rotation()));
    }
    EXPECT_EQ(anims.size(), 1u);
    // A beam lives for its animation.
    Run(0.6);
    EXPECT_TRUE(Live<YongBing8Skill2>().empty());
}

// ---- Kind 9 ----

TEST_F(YongBingKindsTest, Kind9SlashesUpToEightAWaveInTwoWavesHalfASecondApart) {
    Patch<float> two(Data(9).Skill2Param1, 2.0f);
    auto& a = static_cast<YongBing9Attack&>(Place(9, 5));
    EXPECT_EQ(a.TargetNum(), 8);
    // Ten zombies, more than the eight a wave may take, so the limit and not the crowd decides the
    // count.
    for (int i = 0; i < 10; ++i) Stand({-6.0f + 0.8f * static_cast<float>(i), -4, 0});
    Run(0.05);
    std::set<YongBing9Skill2*> seen;
    a.TriggerSkill2();
    // The slashes start from the strike's moment in the attack animation, so that delay is
    // subtracted to make the times relative to it.
    const double t0 = Now(), strike = a.KeyFrameDelay(0.1f);
    std::vector<double> at;
    while (Now() - t0 < 2) {
        Run(Frame);
        for (size_t i = 0, n = Fresh(seen).size(); i < n; ++i) at.push_back(Now() - t0 - strike);
    }
    // Two waves of eight. The loop runs for 2 s, long enough for a third wave to show up as a
    // wrong count.
    ASSERT_EQ(at.size(), 16u);
    for (size_t i = 0; i < 16; ++i) {
        // Times are collected in order, and the windows 0.1 to 0.3 and 0.6 to 0.8 don't overlap,
        // so the index alone tells which wave a slash belongs to.
        const double wave = i < 8 ? 0 : 0.5;
        EXPECT_GE(at[i], wave + 0.1 - Frame);
        EXPECT_LE(at[i], wave + 0.3 + Frame);
    }
}

TEST_F(YongBingKindsTest, Kind9KillsNegativelyAffectedPlainZombiesOutrightAboutTwoInFiveAndABossNever) {
    auto plain = Stand({-2, 0, 0}), clean = Stand({0, 0, 0}), boss = Stand({2, 0, 0});
    boss->IsBoss = true;
    Controller(*plain).AddEffect("test", 0, std::make_shared<EffectVertigoModifier>());
    Controller(*boss).AddEffect("test", 0, std::make_shared<EffectVertigoModifier>());
    auto plainLog = Log(plain), cleanLog = Log(clean);
    plainLog->ClearDirectKill = true;
    // Placed away from the three zombies; the contacts are made by calling its trigger handler
    // directly, as often as the test needs.
    auto* slash = Shot<YongBing9Skill2>("9", {5, 5, 0}, Record(9, 6));
    const int n = 400;
    for (auto& z : {plain, clean})
        for (int i = 0; i < n; ++i) slash->OnTriggerEnter2D(*z->Transform->GetComponent<eng::CircleCollider2D>());
    int killed = 0;
    for (auto& hit : plainLog->Hits) killed += hit.DirectKill;
    // With 400 hits at 0.41 the share has a standard deviation of about 0.025, so 0.07 leaves
    // nearly three of them on each side.
    EXPECT_NEAR(killed / double(n), 0.41, 0.07);
    for (auto& hit : cleanLog->Hits) EXPECT_FALSE(hit.DirectKill);
    // A boss takes only the slash's damage.
    for (int i = 0; i < 40; ++i) slash->OnTriggerEnter2D(*boss->Transform->GetComponent<eng::CircleCollider2D>());
    // At two in five a zombie open to the outright kill would survive forty hits with a chance
    // below one in a billion, so a living boss shows that it is exempt.
    EXPECT_FALSE(boss->IsDead);
    EXPECT_LT(boss->Health, boss->HealthMax);
    EXPECT_GT(boss->Health, boss->HealthMax / 2);
}

// ---- Kind 10 ----

TEST_F(YongBingKindsTest, Kind10StunnedStillSendsItsSkill4WavesButSkipsSkill2) {
    auto& a = static_cast<YongBing10Attack&>(Place(10, 4));
    Stand({-4, -5, 0});
    Stand({-3, -4, 0});
    Run(0.1);
    // Stops the attack without a stun effect being applied; skill 2 is then triggered by hand and
    // must send nothing.
    a.GetComponent<HealtherController>()->SetStopAttack("vertigo", true);
    std::set<YongBing10Skill2*> waves;
    Fresh(waves);
    a.TriggerSkill2();
    Run(0.6);  // past the strike at half the attack animation
    EXPECT_TRUE(Fresh(waves).empty());
    // The stop is still in force, so the waves that come show that this skill doesn't wait for it.
    a.TriggerSkill4();
    Run(0.6);
    EXPECT_EQ(Fresh(waves).size(), 2u);
}

// ---- Kind 11 ----

TEST_F(YongBingKindsTest, Kind11QueuedShotsLeaveOneEvery1Point6Seconds) {
    auto& a = static_cast<YongBing11Attack&>(Place(11, 2));
    Stand({-4, 0, 0});
    std::set<YongBing11Skill1*> rails;
    std::set<YongBing11Skill2*> fans;
    std::vector<double> shots;
    auto watch = [&] {
        Run(Frame);
        // A single | on purpose: both calls have to run in each frame to mark what they find. With
        // || a fan that came together with a rail shell would be reported a frame later as another
        // shot. Several shells in one frame count as one shot.
        if (!Fresh(rails).empty() | !Fresh(fans).empty()) shots.push_back(Now());
    };
    while (shots.empty() && Now() < 1) watch();  // the first rail shell leaves as the zombie comes in
    // Three triggers at the same moment: the shots have to wait in the queue and not leave
    // together.
    for (int i = 0; i < 3; ++i) a.TriggerSkill2();
    EXPECT_GE(a.Queue().size(), 3u);
    const double t0 = Now();
    while (Now() - t0 < 5) watch();
    // Counted from the first shot at about 0, the others leave at 1.6, 3.2 and 4.8 s, so 5 s are
    // enough for four.
    ASSERT_GE(shots.size(), 4u);
    for (size_t i = 1; i < shots.size(); ++i) EXPECT_NEAR(shots[i] - shots[i - 1], 1.6, 0.03);
}

TEST_F(YongBingKindsTest, Kind11FansAtTheAimThenPlusAndMinus20And40DegreesReaimedInsideTheSideEdges) {
    Patch<float> three(Data(11).Skill2Param1, 3.0f);
    struct Case {
        float Distance;
        int Reaimed;  // the last this many are aimed past a side edge
    };
    const float angles[] = {0, 20, -20, 40, -40};
    // Sideways a shell goes about the distance times the sine of its angle. At 5 even 40 degrees
    // give only 3.2, inside the lanes; at 12 they give 7.7, past the edge, while 20 degrees give
    // 4.1 and stay. So just the last two are aimed anew.
    for (const Case& c : {Case{5, 0}, Case{12, 2}}) {
        SCOPED_TRACE(c.Distance);
        // The second pass places the unit again, so the record left by the first is dropped
        // beforehand.
        M->YongBingHealthers.clear();
        auto& a = static_cast<YongBing11Attack&>(Place(11, 6));
        // The patched row says 3; a unit of quality 6 sends two more.
        EXPECT_EQ(a.FanCount(), 5);
        // Unit and zombie both stand at x = 0, which makes the aim straight up and the angles easy
        // to compare.
        a.GetTransform().SetPosition({0, -10, 0});
        auto z = Stand({0, -10 + c.Distance, 0});
        Run(0.05);
        a.TriggerSkill2();
        std::set<YongBing11Skill2*> seen;
        std::vector<YongBing11Skill2*> fan;
        for (int i = 0; i < 120 && fan.empty(); ++i) {
            Run(Frame);
            fan = Fresh(seen);
        }
        ASSERT_EQ(fan.size(), 5u);
        // Read in the frame in which the shells first appear, before they fly, so it is their
        // common starting point.
        const eng::Vector3 muzzle = fan[0]->GetTransform().Position();
        EXPECT_FLOAT_EQ(fan[0]->GetTransform().LocalScale().X, 1.2f);
        // Handles, because a shell may be gone after the run below; the check in the loop then
        // fails instead of reading a dead object.
        std::vector<eng::Handle<YongBing11Skill2>> held(fan.begin(), fan.end());
        Run(0.4);  // past "kaihuo2": flying
        const eng::Vector2 aim = eng::Vector2{0, 1};
        const float muzzleToTarget = eng::Vector3::Distance(muzzle, {0, -10 + c.Distance, 0});
        for (size_t i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            ASSERT_TRUE(held[i].Get());
            const eng::Vector3 p = held[i]->GetTransform().Position();
            const eng::Vector2 d = eng::Vector2{p.X - muzzle.X, p.Y - muzzle.Y}.Normalized();
            if (i < 5 - static_cast<size_t>(c.Reaimed)) {
                // The signed angle from the aim to the flight, from cross and dot product, in
                // degrees. Positive is anticlockwise: a shell flying up and to the left of the aim
                // gives +20.
                const float angle = std::atan2(aim.X * d.Y - aim.Y * d.X, aim.X * d.X + aim.Y * d.Y) * 57.29578f;
                EXPECT_NEAR(angle, angles[i], 0.5);
            } else {
                // At the height where it would have landed it is inside the zombies' lanes.
                const float landingY = muzzle.Y + muzzleToTarget * std::cos(40 / 57.29578f);
                // Extends the flight line from the muzzle to that height. The direction is what is
                // tested, so the shell doesn't have to have landed yet.
                const float x = muzzle.X + d.X * (landingY - muzzle.Y) / d.Y;
                EXPECT_GE(x, M->ZombieMinX - 1e-3f);
                EXPECT_LE(x, M->ZombieMaxX + 1e-3f);
            }
        }
        eng::GameObject::Destroy(a.GetGameObject());
        eng::GameObject::Destroy(z->Transform.Get());
        // Lets the shells of this pass finish, so that they don't mix with the next pass.
        Run(3);
    }
}

// ---- Kind 12 ----

TEST_F(YongBingKindsTest, Kind12StunnedAtItsTimerDoesNotLeapAndTriesAgainP0Later) {
    auto& a = static_cast<YongBing12Attack&>(Place(12, 2));
    auto& c = *a.GetComponent<HealtherController>();
    c.SetStopAttack("vertigo", true);
    const eng::Vector3 home = a.GetTransform().Position();
    const float p0 = Data(12).Skill2Param0;
    Run(p0 + 0.2);
    EXPECT_EQ(a.GetTransform().Position(), home);
    // The timer has come round once under the stop; instead of leaping the unit has set the next
    // try.
    EXPECT_TRUE(a.IsInvoking("TriggerSkill2"));
    c.SetStopAttack("vertigo", false);
    // This ends at 2 * P0 - 0.3, shortly before the second try at 2 * P0, so the end of the stun
    // alone must not start the leap. The following second carries it to 2 * P0 + 0.7, past the
    // try.
    Run(p0 - 0.5);
    EXPECT_EQ(a.GetTransform().Position(), home);
    Run(1.0);
    EXPECT_NE(a.GetTransform().Position(), home);
}

TEST_F(YongBingKindsTest, Kind12LeapsToTheWallAsAWhirlwindThenComesBackToItsPlaceAndAttacks) {
    auto& a = static_cast<YongBing12Attack&>(Place(12, 2));
    Stand({-3, -5, 0});
    Run(0.1);
    a.TriggerSkill2();
    // The place is remembered when the skill starts, and the unit has to return to exactly this
    // point.
    const eng::Vector3 home = a.LeavePos();
    EXPECT_EQ(home, (eng::Vector3{-4, -10, 0}));
    Run(0.6);
    auto& c = *a.GetComponent<HealtherController>();
    // After 0.6 s the leap is over: the unit itself is parked aside with its attack stopped, and
    // the whirlwind fights in its stead.
    EXPECT_FLOAT_EQ(a.GetTransform().Position().X, YongBing12Attack::ParkX);
    EXPECT_TRUE(c.IsStopAttack());
    auto whirls = Live<YongBing12Skill2>();
    ASSERT_EQ(whirls.size(), 1u);
    eng::Handle<YongBing12Skill2> whirl(whirls[0]);
    const int before = Hits(0);
    // Ends 0.2 s before the unit is due back; the 0.4 s further down reach 0.2 s past that moment.
    Run(a.AwayTime() - 0.2);
    EXPECT_GE(Hits(0) - before, 1);  // the whirlwind found the zombie
    Run(0.4);
    EXPECT_FALSE(whirl.Get());
    EXPECT_EQ(a.GetTransform().Position(), home);
    EXPECT_FALSE(c.IsStopAttack());
    const int back = Hits(0);
    Run(3);
    // More hits after the whirlwind is gone can only come from the unit, so its normal attack has
    // started again.
    EXPECT_GT(Hits(0), back);
}

// ---- Bad input and templates ----

TEST_F(YongBingKindsTest, AMissingShotTemplateOrBeamAnimationIsALoggedErrorAndNoShot) {
    // Has to exist before the load below, whose error it is meant to catch.
    support::LogCapture log;
    EXPECT_EQ(YongBingAttack::LoadSkillTemplate("8_404"), nullptr);
    EXPECT_TRUE(log.Contains("Prefabs/Fight/YongBingSkill/8_404", eng::LogType::Error));
    auto* beam = Shot<YongBing8Skill2>("8_2", {0, 0, 0}, Record(8, 2));
    eng::Handle<YongBing8Skill2> held(beam);
    // The beam's skeleton has animations "1" to "5", as the template test below checks, so "6" is
    // a name it can't play. The beam must then remove itself and not stay without an end.
    beam->SetAnim("6");
    EXPECT_TRUE(log.Contains("\"6\"", eng::LogType::Error));
    Run(0.05);
    EXPECT_FALSE(held.Get());
}

TEST_F(YongBingKindsTest, EverySkillTemplateOfKinds4To12CarriesWhatItsClassesUse) {
    struct Row {
        const char* Name;
        std::vector<std::string> Animations;  // of its skeleton
        bool Trigger;
    };
    // An empty animation list means that no skeleton is asked for, not that one is forbidden.
    const Row rows[] = {
        {"4_xiuli", {}, false},
        {"6_2", {}, true},
        {"7_2", {}, true},
        {"7_3", {}, true},
        {"8_2", {"1", "2", "3", "4", "5"}, true},
        {"shouji7", {}, false},
        {"10_2", {}, true},
        {"11", {"kaihuo1", "kaihuo2"}, false},
        {"11_baozha1", {}, false},
        {"11_baozha2", {}, false},
        {"12_2", {}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        eng::GameObject* o = eng::Templates::Instantiate(std::string(YongBingAttack::SkillTemplateFolder) + row.Name);
        ASSERT_NE(o, nullptr);
        auto* skin = o->GetComponent<eng::SkeletonAnimation>();
        for (const auto& anim : row.Animations) {
            // Checked inside the loop, so a skeleton is required only where the row names an
            // animation.
            ASSERT_NE(skin, nullptr);
            EXPECT_TRUE(skin->HasAnimation(anim)) << anim;
        }
        auto* collider = o->GetComponent<eng::Collider2D>();
        // A template without a collider and one whose collider is no trigger both count as false,
        // so the rows with false accept either.
        EXPECT_EQ(collider && collider->IsTrigger(), row.Trigger);
        if (row.Trigger) {
            EXPECT_EQ(o->Layer(), GM::GameLayers::Skill);
        }
        eng::GameObject::Destroy(o);
    }
    EXPECT_NE(eng::Templates::Instantiate(YongBing4XiuLiAnim::TemplatePath)->GetComponent<YongBing4XiuLiAnim>(),
              nullptr);
    for (const char* name : {"11_baozha1", "11_baozha2"})
        EXPECT_TRUE(eng::Templates::Exists(std::string("Prefabs/Fight/YongBingSkill/") + name));
    // The units' own animations of the leap and the repair.
    for (auto [id, anim] : {std::pair{4, YongBing4Attack::RepairAnim}, std::pair{12, YongBing12Attack::LeapAnim}}) {
        YongBingAttack& a = Place(id, 1);
        EXPECT_TRUE(a.GetComponent<HealtherController>()->Skin()->HasAnimation(anim)) << anim;
    }
}

}  // namespace
