// Mercenaries: placement, targeting, hits, the attack loop, the gun arm, the projectile base and kinds 1 to 3.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "Base/Util/MyUtil.h"
#include "Gen/CfgYongBing.h"
#include "Gen/CfgYongBingLevelUp.h"
#include "Main/Common/GameHelper.h"
#include "Main/Fight/Mode/NormalFightMode.h"
#include "Main/Fight/Role/RoleInst.h"
#include "Main/Fight/YongBing/YongBing1Attack.h"
#include "Main/Fight/YongBing/YongBing2Attack.h"
#include "Main/Fight/YongBing/YongBing3Attack.h"
#include "Main/Fight/YongBing/YongBingClick.h"
#include "Main/Fight/YongBing/YongBingComponents.h"
#include "Main/Fight/YongBing/YongBingController.h"
#include "Main/Fight/YongBing/YongBingSkill.h"
#include "Save/GameRuntimeData.h"
#include "engine/anim/Skeleton.h"
#include "engine/input/PointerEvents.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/yongbing/YongBingFixture.h"
#include "support/FightFixture.h"
#include "support/LogCapture.h"

namespace {

using namespace Main::Fight;
using namespace yongbing;

// ---- Placement ----

TEST_F(YongBingTest, PlacementPutsLeftAndRightBesideTheHeroInRecordOrderAndSkipsAKindWithoutTemplate) {
    // The three records are listed right, unplaceable, left, so that the order of the placed units
    // can be told apart from left-to-right order. The runtime data is one shared instance, hence
    // the clear before and after.
    GameRuntimeData& player = GameRuntimeData::Instance();
    player.YongBingInsts.clear();
    for (auto [id, pos] : {std::pair{3, YongBingUpPosEnum::Right}, std::pair{13, YongBingUpPosEnum::NO},
                           std::pair{1, YongBingUpPosEnum::Left}}) {
        // Record 13 is built from kind 1, so its construction uses a kind that has table data, and
        // takes its own id on the next line.
        auto inst = std::make_shared<YongBingInst>(id == 13 ? 1 : id);
        inst->Id = id;
        // NO serves here just as a marker for record 13. It becomes Left, so the record does ask
        // for a place and it is the absent template that rules it out, not its position.
        inst->UpPos = pos == YongBingUpPosEnum::NO ? YongBingUpPosEnum::Left : pos;
        player.YongBingInsts.push_back(inst);
    }
    eng::Engine::Reset();
    GM::GameLayers::Register();
    ASSERT_TRUE(GameScene::Build());
    // The capture must exist before StartFight, because the units are placed, and the skip is
    // logged, inside that call.
    support::LogCapture log;
    auto mode = std::make_shared<NormalFightMode>(Base::Util::TablesUtil::Tables().TbLevel().Get(1));
    FightManager* m = FightManager::StartFight(mode, nullptr, 0);
    ASSERT_EQ(m->YongBingHealthers.size(), 2u);
    EXPECT_EQ(m->YongBingHealthers[0]->Id, "YongBing3");
    EXPECT_EQ(m->YongBingHealthers[1]->Id, "YongBing1");
    int skipped = 0;
    // Each comparison adds 0 or 1, so the sum counts the matching entries, and the check for
    // exactly 1 also rules out a repeated message.
    for (auto& e : log.Entries()) skipped += e.Message.find("mercenary 13 is not placed") != std::string::npos;
    EXPECT_EQ(skipped, 1);

    eng::GameObject* right = m->YongBingHealthers[0]->Transform.Get();
    eng::GameObject* left = m->YongBingHealthers[1]->Transform.Get();
    EXPECT_EQ(right->Name(), "YongBing3");
    EXPECT_EQ(right->GetTransform().Parent(), &m->GetTransform());
    EXPECT_FLOAT_EQ(right->GetTransform().LocalPosition().X, 4);
    EXPECT_FLOAT_EQ(right->GetTransform().LocalPosition().Y, -10);
    EXPECT_FLOAT_EQ(left->GetTransform().LocalPosition().X, -4);
    auto* rc = right->GetComponent<YongBingController>();
    EXPECT_TRUE(rc->IsRotateLeft());
    // The unit at X = 4 looks left, towards the hero, by mirroring its skin: scale X is -1 and the
    // object itself keeps its place.
    EXPECT_FLOAT_EQ(right->GetTransform().Find("Skin")->LocalScale().X, -1);
    EXPECT_FALSE(left->GetComponent<YongBingController>()->IsRotateLeft());
    // The range picture (200 pixels wide) matches the collider's radius.
    const float radius = right->GetComponent<eng::CircleCollider2D>()->Radius();
    // At 100 pixels a unit the picture is 2 units wide, so at scale 1 it has a radius of 1. That
    // is the divisor, and the scale equals the collider's radius.
    EXPECT_FLOAT_EQ(right->GetTransform().Find("Range/Circle")->LocalScale().X, radius / 1.0f);
    EXPECT_NE(right->GetComponent<YongBing3Attack>(), nullptr);
    EXPECT_NE(left->GetComponent<YongBing1Attack>(), nullptr);
    EXPECT_EQ(right->GetComponent<YongBingController>()->Skin()->FindSlot("diancishou")->AttachmentName(),
              GM::GameHelper::YongBingAttachment(3).value_or(""));

    // Finding no target drops the attack facing but keeps the look.
    eng::Engine::RunSeconds(1);
    right->GetComponent<YongBing3Attack>()->CheckAttack();
    EXPECT_FLOAT_EQ(right->GetTransform().Find("Skin")->LocalScale().X, -1);
    // Records left in the shared runtime data would still be there for whichever test runs next.
    player.YongBingInsts.clear();
}

TEST_F(YongBingTest, PressingTheUnitShowsItsRangeUntilReleased) {
    YongBingAttack& a = Place(2, 2);
    eng::Transform* range = a.GetTransform().Find("Range");
    EXPECT_FALSE(range->GetGameObject()->ActiveSelf());
    auto* click = a.GetComponentInChildren<YongBingClick>();
    ASSERT_NE(click, nullptr);
    eng::PointerEventData e;
    click->OnPointerDown(e);
    EXPECT_TRUE(range->GetGameObject()->ActiveSelf());
    click->OnPointerUp(e);
    EXPECT_FALSE(range->GetGameObject()->ActiveSelf());
}

// ---- Hits and skills ----

TEST_F(YongBingTest, AHitIsTheInheritedShareOfTheHerosAttackTimesTheFactor) {
    auto record = std::make_shared<YongBingHealther>(Merc(3, 4));
    // Quality 4 opens skills 2 to 4 and leaves 5 and 6 shut. Other tests choose the second
    // argument of Merc and Place to get the skills they need.
    EXPECT_TRUE(record->IsSkill2Unlock && record->IsSkill3Unlock && record->IsSkill4Unlock);
    EXPECT_FALSE(record->IsSkill5Unlock || record->IsSkill6Unlock);
    DamageContext shipped = record->Damage(2);
    // The expected value reads the fraction from the loaded table, so this check holds whatever
    // the table contains; 1000 is the hero's attack in the fixture.
    EXPECT_NEAR(shipped.Damage.Update(), record->Inst.InheritAttackPct() * 1000 * 2, 1e-3);
    // With an inherit fraction of 0.3 for quality 4: 0.3 x 1000 x 2.
    auto& row = const_cast<cfg::CfgYongBingLevelUp&>(YongBingInst::FindByQualityStar(4, 0));
    const float kept = row.QualityInheritAttackPct;
    row.QualityInheritAttackPct = 0.3f;
    DamageContext hit = record->Damage(2);
    // Restored before Update() is called below, so the 600 also shows that Damage(2) took the
    // fraction when it was called and not when the value is read.
    row.QualityInheritAttackPct = kept;
    EXPECT_NEAR(hit.Damage.Update(), 600, 1e-3);
    // From is a weak reference: it locks here because the test still holds the record.
    EXPECT_EQ(hit.From.lock(), record);
    EXPECT_EQ(hit.SourceSkillId, 0);
    EXPECT_EQ(hit.DamageType, static_cast<DamageTypeEnum>(record->Inst.Data().PropertyType));
}

// ---- Targeting ----

TEST_F(YongBingTest, TargetingTable) {
    YongBingAttack& a = Place(2, 2);
    // Stopping the attack keeps the unit from shooting the zombies while time runs, so the choices
    // below depend on positions and flags alone.
    a.GetComponent<HealtherController>()->SetStopAttack("test", true);
    // Nearest goes by the lowest y. Here that gives near (-4), then the two at -2 by their x, then
    // the elite (0).
    auto near = Stand({-3, -4, 0});
    auto tieLeft = Stand({-5, -2, 0});
    auto tieRight = Stand({-4.5f, -2, 0});
    auto elite = Stand({-4, 0, 0});
    elite->IsJingYing = true;
    // The elite flag is set before this run, which is the one that brings the zombies into range
    // and fills the elite list.
    Run(0.1);
    ASSERT_EQ(a.JingYingBosses().size(), 1u);
    // One elite: every rule takes it first.
    EXPECT_EQ(a.ChooseTarget(), elite);
    EXPECT_EQ(a.RandomTarget(), elite);
    // ChooseTargets lists the elite, then the nearest in order, the elite again among them.
    auto three = a.ChooseTargets(3);
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(three[0], elite);
    EXPECT_EQ(three[1], near);
    EXPECT_EQ(three[2], tieLeft);  // equal y: the lower x first
    // Five entries come from four zombies: the elite in front, then the sorted list of near,
    // tieLeft, tieRight and the elite again, which has the highest y.
    auto five = a.ChooseTargets(5);
    ASSERT_EQ(five.size(), 5u);
    EXPECT_EQ(five[4], elite);
    // RandomTargets: the elite, then distinct candidates.
    for (int round = 0; round < 10; ++round) {
        auto r = a.RandomTargets(4);
        ASSERT_EQ(r.size(), 4u);
        EXPECT_EQ(r[0], elite);
        // The set compares pointers, so a size of 3 means no zombie was drawn twice after the
        // first slot. Ten rounds are run because the order is random.
        std::set<Healther*> rest{r[1].get(), r[2].get(), r[3].get()};
        EXPECT_EQ(rest.size(), 3u);
    }
    // Asking for more than there are gives what there is: the elite in front plus the four
    // candidates, 5 in all, with no padding.
    EXPECT_EQ(a.RandomTargets(10).size(), 5u);
    // A dead draw falls to the nearest, for that choice only.
    elite->IsDead = true;
    EXPECT_EQ(a.ChooseTarget(), near);
    EXPECT_EQ(a.ChooseTargets(2)[0], near);
    // A zombie destroyed is never chosen.
    elite->IsDead = false;
    eng::GameObject::Destroy(elite->Transform.Get());
    eng::GameObject::Destroy(near->Transform.Get());
    Run(0.1);
    EXPECT_TRUE(a.JingYingBosses().empty());
    EXPECT_EQ(a.ChooseTarget(), tieLeft);
    (void)tieRight;
}

TEST_F(YongBingTest, ADeadEliteDrawFallsToTheNearestEvenWithAnotherEliteAlive) {
    YongBingAttack& a = Place(2, 2);
    a.GetComponent<HealtherController>()->SetStopAttack("test", true);
    // With y = -6 this one is nearer than both elites, so a choice of it can come from the
    // fallback alone.
    auto near = Stand({-3, -6, 0});
    auto dead = Stand({-4, 0, 0});
    auto alive = Stand({-3, 0, 0});
    dead->IsJingYing = alive->IsJingYing = true;
    Run(0.1);
    dead->IsDead = true;
    int fell = 0, took = 0;
    // With an even draw between the two elites each outcome is expected 30 times in 60. The bound
    // of 10 lies about five standard deviations below that, so chance hardly ever fails the test.
    for (int i = 0; i < 60; ++i) {
        HealtherPtr t = a.ChooseTarget();
        fell += t == near;
        took += t == alive;
    }
    EXPECT_GT(fell, 10);
    EXPECT_GT(took, 10);
    // The two counts must use up every draw: a null result or the dead elite itself would leave
    // the sum short of 60.
    EXPECT_EQ(fell + took, 60);
}

// ---- The attack loop ----

TEST_F(YongBingTest, AStunReleasedAfterTheCooldownShootsAtOnceAndDeathRemovesTheUnit) {
    YongBingAttack& a = Place(2, 2);
    auto* controller = a.GetComponent<YongBingController>();
    // The stop comes before the zombie appears, so the unit has a target and a finished cooldown
    // but may not act on them.
    controller->SetStopAttack("vertigo", true);
    Stand({-4, -5, 0});
    Run(0.1);
    EXPECT_TRUE(a.IsAttackReady());
    Run(3);  // far past the cooldown: nothing fires while stopped
    EXPECT_EQ(Hits(0), 0);
    // No time passes between this call and the next check, so lifting the stop must itself start
    // the strike instead of waiting for the next step.
    controller->SetStopAttack("vertigo", false);
    EXPECT_FALSE(a.IsAttackReady());  // the strike began at once
    Run(2);
    EXPECT_GE(Hits(0), 1);

    // The record is fetched while the unit lives. After the kill the reference a points at a
    // destroyed component, whereas this shared pointer stays usable.
    auto record = a.Record();
    DamageContext kill(0, nullptr, 1e9f);
    // One point of health against a hit of 1e9 makes the death certain, whatever the quality's
    // real health is.
    record->HealthMax = record->Health = 1;
    controller->Damage(kill);
    Run(0.1);
    EXPECT_TRUE(M->YongBingHealthers.empty());
    EXPECT_FALSE(record->Transform.Get());
}

TEST_F(YongBingTest, AMissingAttackAnimationFiresNothingButRunsTheCooldown) {
    YongBingAttack& a = Place(2, 2);
    // This skeleton lacks the attack animation the unit asks for, so no key frame can come from it
    // to release the shot.
    a.GetComponent<YongBingController>()->Skin()->Initialize("Spine/YongBing/电磁专家/佣兵_SkeletonData");
    Stand({-4, -5, 0});
    Run(0.1);
    // The cooldown has started although nothing will be fired. Without that the unit would try the
    // missing animation again on every check.
    EXPECT_FALSE(a.IsAttackReady());
    Run(3);
    EXPECT_EQ(Hits(0), 0);
    bool fired = false;
    // With no animation to give the moment, the callback still runs after a short delay: not yet
    // at 0.05 s, but by 0.15 s.
    a.RequestAttackKeyFrame([&] { fired = true; });
    Run(0.05);
    EXPECT_FALSE(fired);
    Run(0.1);
    EXPECT_TRUE(fired);
}

// ---- The gun arm ----

struct MuzzleCase {
    const char* Name;
    bool Left;
    // Aim angle in degrees, turning from +X towards +Y, so 90 is straight up. The same convention
    // holds for a mirrored arm.
    float A2;
    // Shift of the arm's start from the bone, turned along with the aim. Zero skips the turning
    // step in the expected value.
    eng::Vector3 Offset;
};

TEST_F(YongBingTest, MuzzlePointsFromTheBoneMirroredAndWithPivotOffsets) {
    YongBingAttack& a = Place(3, 3);
    auto* skin = a.GetComponent<HealtherController>()->Skin();
    eng::Slot* slot = skin->FindSlot("diancishou");
    ASSERT_NE(slot, nullptr);
    // The bone's position is relative to the skin, which is why the skin's own position is added
    // to the expected point further down.
    const eng::Vector2 bone = slot->GetBone().WorldPosition();
    // The picture's width in pixels over 100 is the arm's length in units: the distance from pivot
    // to muzzle.
    const float w = slot->Attachment()->Width / 100;
    const eng::Vector3 origin = skin->GetTransform().Position();
    const MuzzleCase cases[] = {
        {"right, level", false, 0, {}},
        {"right, up", false, 90, {}},
        {"left, level", true, 0, {}},
        {"right, kind 3 offset", false, 30, {0, -0.2f, 0}},
        {"left, kind 8 offset", true, 45, {-0.3f, -0.2f, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // A mirrored skin moves the bone to the other side, so its X changes sign. On the left the
        // offset's Y changes sign as well: for the last case {-0.3, -0.2} becomes {-0.3, +0.2}
        // from the pivot before it is turned by 45 degrees.
        eng::Vector3 pivot{c.Left ? -bone.X : bone.X, bone.Y, 0};
        if (c.Offset.SqrMagnitude() > 0)
            pivot = GM::MyUtil::RotatePointAroundPivot(
                {pivot.X + c.Offset.X, pivot.Y + (c.Left ? -c.Offset.Y : c.Offset.Y), 0}, pivot, c.A2);
        const float r = c.A2 / 57.29578f;
        // From the pivot the muzzle lies one arm length along the aim. At 90 degrees the cosine is
        // 0, so the point is w straight above the pivot.
        const eng::Vector3 expected = origin + pivot + eng::Vector3{w * std::cos(r), w * std::sin(r), 0};
        const eng::Vector3 got = YongBingRotateBoneAttack::MuzzlePoint(*skin, "diancishou", c.Left, c.A2, c.Offset);
        EXPECT_NEAR(got.X, expected.X, 1e-4);
        EXPECT_NEAR(got.Y, expected.Y, 1e-4);
    }
    // Kind 3 has its flash, so its pivot offset; RotateShou turns the bone and shows the flash there.
    auto& k3 = static_cast<YongBing3Attack&>(a);
    EXPECT_FLOAT_EQ(k3.FireEffectPivotOffset().Y, -0.2f);
    ASSERT_NE(k3.FireEffect(), nullptr);
    const eng::Vector3 p = a.GetTransform().LocalPosition();
    // Five units straight above the unit makes the aim 90 degrees. The bone's rotation is then 90
    // plus the angle at which the bone is drawn at rest.
    const eng::Vector3 target = p + eng::Vector3{0, 5, 0};
    const eng::Vector3 muzzle = k3.RotateShou(target);
    EXPECT_NEAR(slot->GetBone().Rotation, 90 + k3.BoneStartRotation(), 1e-3);
    EXPECT_TRUE(k3.FireEffect()->ActiveSelf());
    EXPECT_NEAR(k3.FireEffect()->GetTransform().Position().X, muzzle.X, 1e-4);
    // The flash hides itself by time, so the run goes just past its duration.
    Run(k3.FireEffectDuration() + 0.1);
    EXPECT_FALSE(k3.FireEffect()->ActiveSelf());
}

// ---- The projectile base ----

class Shot : public YongBingSkill {
public:
    int Caused = 0;
    bool Finished = false;

protected:
    // Notes the contact and passes it on, so the base class still deals the damage that the hit
    // counters see.
    void OnCauseDamage(HealtherController& unit) override {
        ++Caused;
        YongBingSkill::OnCauseDamage(unit);
    }
    // The base still runs, so this probe changes nothing about how a flight ends.
    void OnMoveFinish() override {
        Finished = true;
        YongBingSkill::OnMoveFinish();
    }
};

class YongBingSkillTest : public YongBingTest {
protected:
    // Builds a shot by hand in place of a template: on the skill layer for the collision rules,
    // with a trigger collider for the contacts, and with Record as the source its damage is worked
    // out from.
    Shot* MakeShot(eng::Vector3 at, float radius = 0.2f) {
        auto* o = eng::GameObject::Create("Shot", &M->GetTransform());
        o->SetLayer(GM::GameLayers::Skill);
        o->GetTransform().SetPosition(at);
        auto* c = o->AddComponent<eng::CircleCollider2D>();
        c->SetIsTrigger(true);
        c->SetRadius(radius);
        auto* s = o->AddComponent<Shot>();
        s->SetFrom(Record);
        return s;
    }
    void SetUp() override {
        YongBingTest::SetUp();
        // The record is made without placing a unit, so no mercenary shoots in these tests and the
        // hits counted come from the shots made by hand.
        Record = std::make_shared<YongBingHealther>(Merc(2, 2));
        Record->Id = "YongBing2";
    }
    YongBingHealtherPtr Record;
};

TEST_F(YongBingSkillTest, PierceCountsAsTheyShould) {
    for (int punture : {2, -1, 0}) {
        SCOPED_TRACE(punture);
        // Stand adds a counter per zombie, so clearing them makes Hits(0) to Hits(3) mean this
        // round's four zombies.
        Counters.clear();
        std::vector<ZombieInstPtr> line;
        for (int i = 0; i < 4; ++i) line.push_back(Stand({-3.0f + 1.5f * i, 0, 0}));
        Shot* s = MakeShot({-4.5f, 0, 0});
        s->SetPunture(punture);
        // The handle turns null once the shot is destroyed, so it can be asked after the run, when
        // the raw pointer can't be used.
        eng::Handle<Shot> held(s);
        // The flight of 8 units goes from X = -4.5 to 3.5, past the last zombie at 1.5, so a shot
        // that still has pierce left meets all four.
        s->SetDirection({1, 0, 0}, 8, eng::Ease::Linear);
        Run(3);
        int hit = 0;
        for (size_t i = 0; i < 4; ++i) hit += Hits(i) > 0;
        // A count of n lets the shot pass n zombies and end on the next: 2 gives 3 hits, 0 gives
        // 1. The value -1 sets no limit, and then the end of the flight removes the shot.
        EXPECT_EQ(hit, punture == -1 ? 4 : punture + 1);
        EXPECT_FALSE(held.Get());
        for (auto& z : line) eng::GameObject::Destroy(z->Transform.Get());
        Run(0.1);
    }
}

TEST_F(YongBingSkillTest, AReboundTurnsTowardsAZombieOrEndsWithoutOne) {
    auto* wall = eng::GameObject::Create("Obslacle", &M->GetTransform());
    wall->SetLayer(GM::GameLayers::Obstacle);
    wall->SetTag("Obslacle");
    wall->GetTransform().SetPosition({0, 5, 0});
    // The lower face is at y = 4.75, so a shot of radius 0.2 touches it at 4.55. From y = 3 at 6 a
    // second that takes about 0.26 s.
    wall->AddComponent<eng::BoxCollider2D>()->SetSize({10, 0.5f});
    {
        Shot* s = MakeShot({0, 3, 0});
        s->SetBounce(1);
        eng::Handle<Shot> held(s);
        s->SetDirection({0, 1, 0}, 6, eng::Ease::Linear);
        Run(0.6);
        EXPECT_FALSE(held.Get());  // no zombie in the map: ended at the obstacle
    }
    // Added after the first block, so that shot really had nothing to turn to. This one is about 5
    // units from the point of contact, too far to be reached by the check at 0.5 s.
    auto z = Stand({-3, 8.5f, 0});
    Shot* s = MakeShot({0, 3, 0});
    s->SetBounce(1);
    eng::Handle<Shot> held(s);
    s->SetDirection({0, 1, 0}, 6, eng::Ease::Linear);
    Run(0.5);
    ASSERT_TRUE(held.Get());
    // The contact used up the one rebound, and the shot is still alive on its new course.
    EXPECT_EQ(s->Bounce(), 0);
    // The first of the two flights to end ends it (the first: 6 units at 6 a second).
    Run(0.6);
    EXPECT_FALSE(held.Get());
}

TEST_F(YongBingSkillTest, ACurvedFlightTakesDistancePlusTwoOverSpeedAndHitsOnlyItsTarget) {
    class Fast : public Shot {
    public:
        // The target is 10 units away, so (10 + 2) / 12 gives a flight of exactly 1 second.
        float MoveSpeed() override { return 12; }
    };
    auto target = Stand({0, 10, 0});
    // This one stands halfway on the straight line to the target, so it would take a hit if
    // contacts counted for zombies other than the target.
    auto other = Stand({0, 5, 0});
    auto* o = eng::GameObject::Create("Fast", &M->GetTransform());
    o->SetLayer(GM::GameLayers::Skill);
    auto* c = o->AddComponent<eng::CircleCollider2D>();
    c->SetIsTrigger(true);
    c->SetRadius(0.2f);
    auto* s = o->AddComponent<Fast>();
    s->SetFrom(Record);
    eng::Handle<Fast> held(s);
    const double t0 = eng::Time::ScaledTime();
    s->SetTrackMove(AttackTarget(target), true);
    while (held.Get() && eng::Time::ScaledTime() - t0 < 2) Run(1.0 / 60);
    EXPECT_NEAR(eng::Time::ScaledTime() - t0, 1.0, 0.05);
    EXPECT_EQ(Hits(1), 0);
    EXPECT_EQ(Hits(0), 1);

    // Its target dead before arrival: it reaches the snapshot and ends there.
    auto* o2 = eng::GameObject::Create("Fast", &M->GetTransform());
    o2->SetLayer(GM::GameLayers::Skill);
    o2->AddComponent<eng::CircleCollider2D>()->SetIsTrigger(true);
    auto* s2 = o2->AddComponent<Fast>();
    s2->SetFrom(Record);
    eng::Handle<Fast> held2(s2);
    // The snapshot is taken while the target still lives, so it holds the position to fly to after
    // the death on the next line.
    AttackTarget snap(target);
    target->IsDead = true;
    s2->SetTrackMove(snap, false);
    eng::Vector3 last;
    while (held2.Get()) {
        // Read before each step, because the object may be gone after it. The last reading is thus
        // up to one step old, about 12 / 60 = 0.2 units, which the tolerance of 0.3 covers.
        last = o2->GetTransform().Position();
        Run(1.0 / 60);
    }
    EXPECT_NEAR(last.X, snap.Position.X, 0.3);
    EXPECT_NEAR(last.Y, snap.Position.Y, 0.3);
    EXPECT_EQ(Hits(1), 0);
}

TEST_F(YongBingSkillTest, RepeatedDamageOncePerSecondAcrossTwoFieldsWithoutAnExtraHitForReentering) {
    auto z = Stand({0, 0, 0});
    Shot* a = MakeShot({0, 0, 0}, 1);
    // Both fields cover the zombie at once. The interval has to be kept per zombie and not per
    // field, or each second would bring two hits.
    Shot* b = MakeShot({0.2f, 0, 0}, 1);
    a->SetDamageInterval(1);
    b->SetDamageInterval(1);
    const double t0 = eng::Time::ScaledTime();
    std::vector<double> at;
    // The window of 2.25 s has room for hits at about 0, 1 and 2 seconds and closes well before
    // the one at 3.
    while (eng::Time::ScaledTime() - t0 < 2.25) {
        const int before = Hits(0);
        Run(1.0 / 60);
        if (Hits(0) > before) at.push_back(eng::Time::ScaledTime() - t0);
    }
    // Never hit before: due at once, even with the clock below the interval; then once a second.
    ASSERT_EQ(at.size(), 3u) << (at.empty() ? 0 : at.back());
    EXPECT_LT(at[0], 0.1);
    EXPECT_NEAR(at[1] - at[0], 1, 0.05);
    EXPECT_NEAR(at[2] - at[1], 1, 0.05);
    // Out and back in within the second: no extra hit.
    z->Transform->GetTransform().SetPosition({5, 5, 0});
    Run(0.1);
    z->Transform->GetTransform().SetPosition({0, 0, 0});
    Run(0.1);
    // This total also shows that no single step above dealt two hits, which the list of times
    // would have entered once.
    EXPECT_EQ(Hits(0), 3);
    // The last hit was at about 2 s and the clock now stands near 2.45, so this second takes in
    // the one due at 3 and stops short of the one at 4.
    Run(1.0);
    EXPECT_EQ(Hits(0), 4);
}

TEST_F(YongBingSkillTest, ABlastHitsWithinHalfItsDiameterAndEndsAlsoWithNoVictims) {
    // Nothing has been stood in the scene yet, so this blast finds no victims and must still
    // remove its shot.
    Shot* empty = MakeShot({0, 0, 0});
    eng::Handle<Shot> h(empty);
    empty->Explosion(2, 1, false, "");
    Run(0.05);
    EXPECT_FALSE(h.Get());
    Stand({0.8f, 0, 0});
    Stand({1.6f, 0, 0});
    Shot* s = MakeShot({0, 0, 0});
    // A diameter of 2 reaches 1 unit: the zombie at 0.8 is hit and the one at 1.6 is not. The
    // damage falls within the call, as no time runs before the checks.
    s->Explosion(2, 1, false, "");
    EXPECT_EQ(Hits(0), 1);
    EXPECT_EQ(Hits(1), 0);
}

// ---- Kinds 1 to 3 ----

TEST_F(YongBingTest, Kind1ThrowsBothGrenadesToALoneZombieATenthApart) {
    Place(1, 2);
    auto z = Stand({-4, -3, 0});
    std::vector<double> at;
    Counters[0]->OnFirstHit = nullptr;
    double t0 = eng::Time::ScaledTime();
    int seen = 0;
    while (eng::Time::ScaledTime() - t0 < 3 && seen < 2) {
        // Steps of one frame give each hit's time to within 1/60 s, about 0.017, which is inside
        // the tolerance of 0.02.
        Run(1.0 / 60);
        if (Hits(0) > seen) {
            // Taking over the whole count means that two hits in one step make a single entry, and
            // the check for two times would then fail.
            seen = Hits(0);
            at.push_back(eng::Time::ScaledTime());
        }
    }
    ASSERT_EQ(at.size(), 2u);
    EXPECT_NEAR(at[1] - at[0], 0.1, 0.02);
}

TEST_F(YongBingTest, Kind1StunBombLandsFiveTimesOrOnceAlone) {
    // P1 = 3 (rounded: 3 landings), + 2 with skill 4.
    auto& data = const_cast<cfg::CfgYongBing&>(YongBingInst(1).Data());
    const float keptP1 = data.Skill2Param1;
    data.Skill2Param1 = 3;
    struct Restore {
        // Holds the shared row and its old value. The destructor writes it back however the test
        // is left, also by a failed assertion.
        cfg::CfgYongBing& Row;
        float P1;
        ~Restore() { Row.Skill2Param1 = P1; }
    } restore{data, keptP1};
    for (bool alone : {false, true}) {
        SCOPED_TRACE(alone ? "alone" : "with others");
        Counters.clear();
        // Quality 6 is needed for skill 4, which adds 2 landings to the 3 set above.
        auto record = std::make_shared<YongBingHealther>(Merc(1, 6));
        record->Id = "YongBing1";
        std::vector<ZombieInstPtr> zs{Stand({-2, 2, 0})};
        if (!alone) zs.push_back(Stand({2, 2, 0}));
        auto* o = eng::GameObject::Create("Bomb", &M->GetTransform());
        o->GetTransform().SetPosition({-4, -10, 0});
        auto* bomb = o->AddComponent<YongBing1Skill2>();
        bomb->SetFrom(record);
        eng::Handle<YongBing1Skill2> held(bomb);
        int stuns = 0;
        bool wasStunned[2] = {false, false};
        bomb->SetTarget(AttackTarget(zs[0]), 9);
        EXPECT_EQ(bomb->TanSheNum(), 5);
        int lastNum = bomb->TanSheNum();
        while (held.Get()) {
            Run(1.0 / 60);
            // The counter changes with each landing but the last, which removes the bomb before it
            // can be read. That is why 1 is added below: 4 changes + 1 = 5, and for a lone zombie
            // 0 + 1 = 1.
            if (held.Get() && bomb->TanSheNum() != lastNum) {
                ++stuns;
                lastNum = bomb->TanSheNum();
            }
            // The effect is looked for after every step and remembered, because an early stun may
            // have worn off by the time the bomb ends.
            for (size_t i = 0; i < zs.size(); ++i)
                wasStunned[i] = wasStunned[i] || Controller(*zs[i]).HasEffect("ybs1");
        }
        EXPECT_EQ(stuns + 1, alone ? 1 : 5);
        EXPECT_TRUE(wasStunned[0]);
        if (!alone) {
            EXPECT_TRUE(wasStunned[1]);
        }
        int blasted = 0;
        for (size_t i = 0; i < zs.size(); ++i) blasted += Hits(i);
        EXPECT_EQ(blasted, 1);  // one blast, at the last landing
        for (auto& z : zs) eng::GameObject::Destroy(z->Transform.Get());
        Run(0.1);
    }
}

TEST_F(YongBingTest, Kind2FansFiveDartsWithFourArcsAndAboutTwoInFiveArcHitsParalyse) {
    YongBingAttack& a = Place(2, 6);
    a.GetComponent<HealtherController>()->SetStopAttack("test", true);
    auto& k2 = static_cast<YongBing2Attack&>(a);
    EXPECT_EQ(k2.DartNum(), 5);
    auto z = Stand({-4, 0, 0});
    Run(0.05);
    // New objects are added at the end of the child list, so those from this index on belong to
    // the volley.
    const int before = static_cast<int>(M->GetTransform().ChildCount());
    // The using-declaration makes the protected method callable, so one volley starts directly,
    // without animation or cooldown.
    struct Open : YongBing2Attack {
        using YongBing2Attack::OnAttackImpl;
    };
    static_cast<Open&>(k2).OnAttackImpl(AttackTarget(z));
    int darts = 0, arcs = 0;
    for (int i = before; i < static_cast<int>(M->GetTransform().ChildCount()); ++i) {
        eng::GameObject* o = M->GetTransform().GetChild(i)->GetGameObject();
        darts += o->GetComponent<YongBing2Skill1>() != nullptr;
        arcs += o->GetComponent<YongBing2Skill2>() != nullptr;
    }
    EXPECT_EQ(darts, 5);
    // An arc spans two neighbouring darts, so five darts in a fan have four gaps.
    EXPECT_EQ(arcs, 4);
    // An arc ends with its dart.
    eng::GameObject* firstDart = nullptr;
    eng::Handle<YongBing2Skill2> firstArc;
    for (int i = before; i < static_cast<int>(M->GetTransform().ChildCount()); ++i) {
        eng::GameObject* o = M->GetTransform().GetChild(i)->GetGameObject();
        if (!firstDart && o->GetComponent<YongBing2Skill1>()) firstDart = o;
        if (!firstArc.Get() && o->GetComponent<YongBing2Skill2>())
            firstArc = eng::Handle<YongBing2Skill2>(o->GetComponent<YongBing2Skill2>());
    }
    eng::GameObject::Destroy(firstDart);
    Run(0.1);
    EXPECT_FALSE(firstArc.Get());

    // Arc contacts paralyse at 41 % over seeded draws.
    auto record = a.Record();
    int paralysed = 0;
    const int n = 400;
    for (int i = 0; i < n; ++i) {
        // Each trial takes a fresh arc, so nothing an earlier contact left in an arc can affect
        // the draw.
        auto* arcObject = eng::GameObject::Create("Arc", &M->GetTransform());
        auto* arc = arcObject->AddComponent<YongBing2Skill2>();
        arc->SetFrom(record);
        // Cleared before each contact, otherwise one success would be counted again in the trials
        // after it.
        Controller(*z).RemoveEffect("ybs2");
        eng::CircleCollider2D* zc = z->Transform->GetComponent<eng::CircleCollider2D>();
        arc->OnTriggerEnter2D(*zc);
        paralysed += Controller(*z).HasEffect("ybs2");
        eng::GameObject::Destroy(arcObject);
    }
    // For 400 draws at 0.41 the standard deviation is about 0.025, so 0.06 allows some 2.4 of
    // them.
    EXPECT_NEAR(paralysed / double(n), 0.41, 0.06);
}

TEST_F(YongBingTest, Kind3SpreadsElevenBulletsOverItsTargetsInTurnAndAllToALoneOne) {
    for (int targets : {3, 1}) {
        SCOPED_TRACE(targets);
        Counters.clear();
        // Drops the unit of the round before from the fight's list, so the one placed next stands
        // alone in it.
        M->YongBingHealthers.clear();
        YongBingAttack& a = Place(3, 6);
        EXPECT_EQ(static_cast<YongBing3Attack&>(a).BulletNum(), 11);
        auto* controller = a.GetComponent<HealtherController>();
        controller->SetStopAttack("test", true);
        std::vector<ZombieInstPtr> zs;
        for (int i = 0; i < targets; ++i) zs.push_back(Stand({-5.0f + 2.5f * i, 0, 0}));
        Run(0.1);
        controller->SetStopAttack("test", false);  // all in range: one volley at once
        // Stopped again at once: the volley under way goes on, but no second one can follow after
        // the cooldown and spoil the count.
        controller->SetStopAttack("test", true);
        // The bullets land within about 1.2 s; each ignited zombie also takes the tick its ignition starts
        // with, and the next only a second later.
        Run(1.5);
        int total = 0;
        // Takes off the one ignition tick each zombie has had, which leaves the bullets. A lone
        // zombie has 12 hits, 11 of them bullets.
        for (size_t i = 0; i < zs.size(); ++i) total += Hits(i) - 1;
        EXPECT_EQ(total, 11);
        if (targets == 3) {
            // 11 over 3 in turn: 4, 4 and 3.
            std::multiset<int> split{Hits(0) - 1, Hits(1) - 1, Hits(2) - 1};
            EXPECT_EQ(split, (std::multiset<int>{3, 4, 4}));
        }
        // Skill 2 ignites.
        EXPECT_TRUE(Controller(*zs[0]).HasEffect("ybs3"));
        eng::GameObject::Destroy(a.GetGameObject());
        for (auto& z : zs) eng::GameObject::Destroy(z->Transform.Get());
        Run(0.1);
    }
}

// ---- Templates ----

TEST_F(YongBingTest, EveryUnitTemplateHasTheChildrenItsClassesLookUp) {
    for (int id = 1; id <= 12; ++id) {
        SCOPED_TRACE(id);
        const std::string path = "Prefabs/Fight/YongBing/" + std::to_string(id);
        ASSERT_TRUE(eng::Templates::Exists(path));
        eng::GameObject* o = eng::Templates::Instantiate(path);
        ASSERT_NE(o, nullptr);
        for (const auto& child : YongBingBoundChildren)
            if (child.Required) {
                // TryFind gives null for a missing child, so the test can name the path and go on
                // to the next one.
                EXPECT_NE(o->GetTransform().TryFind(child.Path), nullptr) << child.Path;
            }
        EXPECT_NE(o->GetComponent<eng::CircleCollider2D>(), nullptr);
        EXPECT_EQ(o->Layer(), GM::GameLayers::YongBing);
        EXPECT_NE(o->GetTransform().Find("Click")->GetGameObject()->GetComponent<YongBingClick>(), nullptr);
        EXPECT_TRUE(eng::Templates::Exists("Prefabs/Fight/YongBingSkill/" + std::to_string(id)));
        eng::GameObject::Destroy(o);
    }
    for (int id : {3, 7, 8, 11})
        EXPECT_TRUE(eng::Templates::Exists("Prefabs/Fight/YongBingSkill/fire" + std::to_string(id)));
    EXPECT_TRUE(eng::Templates::Exists(YongBing2Attack::ArcTemplate));
    // Only zombies reach a range circle.
    for (int layer : {0, GM::GameLayers::House, GM::GameLayers::Player, GM::GameLayers::Skill, GM::GameLayers::Bullet,
                      GM::GameLayers::BulletToPlayer, GM::GameLayers::PlayerBody, GM::GameLayers::Obstacle})
        EXPECT_TRUE(eng::Physics2D::GetIgnoreLayerCollision(GM::GameLayers::YongBing, layer)) << layer;
    // The pair that must stay enabled: if it were ignored too, the range circle would report no
    // zombies and the units would have no targets.
    EXPECT_FALSE(eng::Physics2D::GetIgnoreLayerCollision(GM::GameLayers::YongBing, GM::GameLayers::Zombie));
}

}  // namespace
