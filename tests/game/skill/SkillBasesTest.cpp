// The skill object bases: pierce, ejection and armour, homing and locking, the field's top, repeated
// damage shared by one row, skeleton sizes and objects of rows outside every family.
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/JingShi/JingShiCombineInst.h"
#include "Main/Fight/Skill/SkillBulletBase.h"
#include "engine/anim/SkeletonAnimation.h"
#include "support/SkillFixture.h"

namespace skill {
namespace {

// Drives bullets and damage areas by hand inside a running fight. The probe classes record hits in
// place of the normal damage handling, so most results are read from lists, counters, transforms
// and the destroying flag rather than from zombie health. A test builds an object below the
// fight's transform, sets its limits, calls the trigger or continue-damage entry points directly,
// and uses Run to let intervals and movement pass. The row number is a template argument, so each
// row is a type of its own that can be searched for by type.
template <int Row>
class TestBullet : public SkillBulletBase {
public:
    int SkillId() const override { return Row; }
    void OnCauseDamage(HealtherController& unit) override { Hits.push_back(unit.healther->Id); }
    std::vector<std::string> Hits;
};

template <int Row>
class TestArea : public SkillBehaviour {
public:
    int SkillId() const override { return Row; }
    // Counts first and reaches the base's damage only with Dealing set. Otherwise this call leaves
    // the zombie's health alone and the count is the only trace.
    void OnCauseDamage(HealtherController& unit) override {
        ++*Counter;
        if (Dealing) SkillBehaviour::OnCauseDamage(unit);
    }
    void OnContinueDamageHealtherNotEmpty() override { ++Filled; }
    void OnContinueDamageHealtherEmpty() override { ++Emptied; }
    // Held by shared pointer so that several areas can add to one count. It has to be replaced
    // before the first unit is added, because the first hit comes at once.
    std::shared_ptr<int> Counter = std::make_shared<int>(0);
    bool Dealing = false;
    int Filled = 0, Emptied = 0;
};

class BasesTest : public SkillTest {
protected:
    // The position is set before the component is added, so code that runs on adding the component
    // already sees the object in place.
    template <class T>
    T* Make(eng::Vector3 localPos = {0, 0, 0}) {
        auto* object = eng::GameObject::Create("SkillObject", &M->GetTransform());
        object->GetTransform().SetLocalPosition(localPos);
        return object->AddComponent<T>();
    }
    // The armour is written after spawning, so it is 0 unless a test asks for more, whatever the
    // spawn gave the zombie.
    ZombieInstPtr Zombie(eng::Vector3 pos, int armour = 0) {
        ZombieInstPtr z = Spawn(*M, 1, pos);
        z->Armor = armour;
        return z;
    }
    static eng::Collider2D& ColliderOf(const ZombieInstPtr& z) {
        return *z->Transform->GetComponent<eng::Collider2D>();
    }
    static HealtherController& UnitOf(const ZombieInstPtr& z) {
        return *z->Transform->GetComponent<HealtherController>();
    }
    // A removed object is marked first and can still be read for the moment, so ask this before
    // the next Run; after that the component may be gone.
    static bool Removed(const eng::Component* c) { return c->GetGameObject()->IsDestroying(); }
};

// Puncture is the number of further zombies a bullet may pass, so 2 allows three hits, 0 allows
// one and -1 has no limit.
struct PierceCase {
    const char* Name;
    int Puncture, Ejection;
    bool ArmouredFirst, DestroyByMoveFinish;
    size_t Hits;           // hits dealt while each of the three zombies is met once, in order
    bool Removed;          // removed by the last of them
    bool TurnsAfterFirst;  // the first hit sent it towards the nearest zombie not yet hit
};

// Armour takes an ejection in place of a pierce. With pierce 2, ejection 1 and an armoured first
// zombie, the first hit uses the ejection and the next two bring the pierce from 2 to 0, so the
// bullet survives. Had the armour taken a pierce as well, the third hit would have removed it.
// With pierce 0 and two ejections, hits one and two each use an ejection and the third finds none
// left.
TEST_F(BasesTest, PierceEjectionAndArmour) {
    const PierceCase cases[] = {
        {"pierce 2 hits three and is removed at the third", 2, 0, false, false, 3, true, false},
        {"armour stops pierce 2 without ejections", 2, 0, true, false, 1, true, false},
        {"armour costs an ejection and turns it", 2, 1, true, false, 3, false, true},
        {"pierce 0 with two ejections hits three, turning each time", 0, 2, false, false, 3, true, true},
        {"ejections left but nobody left to turn to", 0, 5, false, false, 3, true, true},
        {"unlimited pierce never ejects nor goes", -1, 2, true, false, 3, false, false},
        {"a spent bullet kept to the end of its move hits nothing more", 0, 0, false, true, 1, false, false},
    };
    for (const PierceCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Nearest to the bullet first: z0, then z1, then z2.
        std::vector<ZombieInstPtr> zs = {Zombie({0, 3, 0}, c.ArmouredFirst ? 1 : 0), Zombie({1, 4, 0}),
                                         Zombie({-3, 6, 0})};
        auto* b = Make<TestBullet<2000>>();
        b->SetPuncture(c.Puncture);
        b->SetEjection(c.Ejection);
        b->SetDestoryByMoveFinish(c.DestroyByMoveFinish);
        b->SetLineMove({0, 1, 0}, eng::Ease::Linear, false);
        // Stops at removal, so a bullet that goes early shows a smaller hit count. The spent
        // bullet that waits for the end of its move is not removed, so it meets all three zombies
        // and must ignore the last two by itself.
        for (size_t i = 0; i < zs.size() && !Removed(b); ++i) {
            b->OnTriggerEnter2D(ColliderOf(zs[i]));
            if (i == 0 && c.TurnsAfterFirst) {
                const eng::Vector3 want =
                    (zs[1]->Transform->GetTransform().Position() - b->GetTransform().Position()).Normalized();
                // No time has passed, so the bullet is still at the origin and the second zombie
                // lies along (1, 4). A bullet that kept flying straight up would give 4 /
                // sqrt(17), about 0.970, and fail.
                EXPECT_GT(b->Direction().X * want.X + b->Direction().Y * want.Y, 0.999f);
            }
        }
        EXPECT_EQ(b->Hits.size(), c.Hits);
        EXPECT_EQ(Removed(b), c.Removed);
        if (c.Puncture == -1) {
            EXPECT_EQ(b->Ejection(), c.Ejection);
        }
        if (c.DestroyByMoveFinish) {
            EXPECT_TRUE(b->IsNoDamage());
        }
        // Run may finish destroying the bullet, which would leave b dangling. The handle turns
        // null in that case, so only a surviving bullet is destroyed here. The zombies have to go
        // too, or the next case would find them when it looks for the nearest one.
        eng::Handle<eng::GameObject> kept(b->GetGameObject());
        Run(0.05);
        for (auto& z : zs) eng::GameObject::Destroy(z->Transform.Get());
        if (kept) eng::GameObject::Destroy(kept.Get());
        Run(0.05);
    }
}

TEST_F(BasesTest, AnObstacleRemovesAStraightBulletButNotAHomingOne) {
    auto* obstacle = eng::GameObject::Create("Obslacle", &M->GetTransform());
    obstacle->SetTag("Obslacle");
    auto* box = obstacle->AddComponent<eng::BoxCollider2D>();
    auto* straight = Make<TestBullet<2000>>();
    straight->OnTriggerEnter2D(*box);
    EXPECT_TRUE(Removed(straight));
    auto* homing = Make<TestBullet<2000>>();
    // Row, place and obstacle are the same as for the straight bullet, so the tracking move alone
    // makes the difference.
    homing->SetTrackMove(Zombie({0, 6, 0}));
    homing->OnTriggerEnter2D(*box);
    EXPECT_FALSE(Removed(homing));
}

TEST_F(BasesTest, AHomingBulletWhoseTargetDiesFliesStraightOnAndIsRemoved) {
    ZombieInstPtr z = Zombie({2, 8, 0});
    auto* b = Make<TestBullet<2000>>({0, -5, 0});
    b->SetTrackMove(z);
    EXPECT_EQ(b->LockTarget(), z);
    // At speed 9 this covers about 2.7 of the roughly 13 units to the zombie, so the bullet is
    // still on its way when the target dies.
    Run(0.3);
    ASSERT_FALSE(Removed(b));
    // The death is staged without damage: the flag is set first, then the fight is told.
    z->IsDead = true;
    M->ZombieDead(*z, 0);
    // One frame lets the bullet drop its target and settle on a direction before that direction is
    // read for the comparison.
    Run(1.0 / 60);
    const eng::Vector3 dir = b->Direction();
    const eng::Vector3 p0 = b->GetTransform().Position();
    EXPECT_EQ(b->LockTarget(), nullptr);
    EXPECT_FALSE(b->HasLockTarget());
    Run(0.5);
    const eng::Vector3 moved = b->GetTransform().Position() - p0;
    // Half a second at speed 9 is about 4.5 units. The minimum keeps the division below away from
    // a tiny length, where the angle would mean nothing.
    ASSERT_GT(moved.Magnitude(), 1.0f);
    EXPECT_GT((moved.X * dir.X + moved.Y * dir.Y) / moved.Magnitude(), 0.999f)
        << "straight on along its last direction";
    Run(30.0 / 9);  // 30 units at the row's speed 9
    // Searches by type because b may already point at a freed object.
    EXPECT_EQ(eng::FindObjectOfType<TestBullet<2000>>(true), nullptr);
}

TEST_F(BasesTest, ALockedBulletHitsOnlyItsTargetThenRelocks) {
    ZombieInstPtr target = Zombie({0, 6, 0}), other = Zombie({2, 6, 0});
    auto* b = Make<TestBullet<2000>>();
    b->SetPuncture(1);
    b->SetTrackMove(target);
    // The refused hit must not use up the single pierce either. If it did, the real hit that
    // follows would remove the bullet instead of leaving it with pierce 0.
    b->OnTriggerEnter2D(ColliderOf(other));
    EXPECT_TRUE(b->Hits.empty()) << "not its target";
    b->OnTriggerEnter2D(ColliderOf(target));
    ASSERT_EQ(b->Hits.size(), 1u);
    EXPECT_EQ(b->LockTarget(), other) << "re-locked onto the only other zombie";
    EXPECT_EQ(b->Puncture(), 0);
    EXPECT_FALSE(Removed(b));
}

// Each crystal group gets the previous group's answer; the last answer is the homing bullet's target.
class RetargetCrystal : public JingShiModifier {
public:
    RetargetCrystal(std::vector<HealtherPtr>* seen, HealtherPtr answer) : Seen(seen), Answer(std::move(answer)) {}
    HealtherPtr OnModifySkillTarget(JingShiCombineInst&, SkillChooseInfo&, HealtherPtr target) override {
        Seen->push_back(target);
        // A null answer passes the incoming target on unchanged. Here the first group turns first
        // into second, and the other group receives second and returns it as it is.
        return Answer ? Answer : target;
    }
    // Not owned: the crystals write into a vector of the test, which has to outlive them.
    std::vector<HealtherPtr>* Seen;
    HealtherPtr Answer;
};

TEST_F(BasesTest, AHomingBulletsTargetPassesEveryCrystalGroupInOrder) {
    ZombieInstPtr first = Zombie({0, 6, 0}), second = Zombie({2, 6, 0});
    std::vector<HealtherPtr> seen;
    for (const HealtherPtr& answer : std::vector<HealtherPtr>{second, nullptr}) {
        auto group = std::make_shared<JingShiCombineInst>();
        group->JingShiModifier = std::make_shared<RetargetCrystal>(&seen, answer);
        M->JingShiCombineInstList.push_back(group);
    }
    auto* b = Make<TestBullet<2000>>();
    b->SetTrackMove(first);
    EXPECT_EQ(seen, (std::vector<HealtherPtr>{first, second})) << "the second group gets the first one's answer";
    EXPECT_EQ(b->LockTarget(), second);
    // The groups point at the local vector seen, so they are taken out of the fight before it goes
    // out of scope.
    M->JingShiCombineInstList.clear();
}

// The zombie stands at height 6 both times, so the bullet's own height decides. The limit lies
// between 11.5 and 12.5, and a bullet above it is ignored rather than removed.
TEST_F(BasesTest, ABulletAboveTheFieldsTopHitsNothing) {
    ZombieInstPtr z = Zombie({0, 6, 0});
    auto* high = Make<TestBullet<2000>>({0, 12.5f, 0});
    high->OnTriggerEnter2D(ColliderOf(z));
    EXPECT_TRUE(high->Hits.empty());
    EXPECT_FALSE(Removed(high));
    auto* low = Make<TestBullet<2000>>({0, 11.5f, 0});
    low->OnTriggerEnter2D(ColliderOf(z));
    EXPECT_EQ(low->Hits.size(), 1u);
}

TEST_F(BasesTest, TwoPatchesOfOneRowHitAZombieOncePerInterval) {
    ZombieInstPtr z = Zombie({0, 6, 0});
    auto hits = std::make_shared<int>(0);
    // Both patches add to one counter. With an interval each they would reach 8 hits in 3.5 s
    // instead of 4.
    for (int i = 0; i < 2; ++i) {
        auto* patch = Make<TestArea<6000>>();
        patch->Counter = hits;
        patch->SetDamageInterval(1);
        patch->AddContinueDamageHealther(UnitOf(z));
        EXPECT_EQ(patch->Filled, 1);
    }
    auto* otherRow = Make<TestArea<7000>>();
    otherRow->SetDamageInterval(1);
    otherRow->AddContinueDamageHealther(UnitOf(z));
    Run(3.5);
    EXPECT_EQ(*hits, 4) << "at once, then at 1, 2 and 3 s: the two patches share one interval";
    EXPECT_EQ(*otherRow->Counter, 4) << "another row keeps its own interval";
    otherRow->RemoveContinueDamageHealther(UnitOf(z));
    EXPECT_EQ(otherRow->Emptied, 1);
    otherRow->RemoveContinueDamageHealther(UnitOf(z));
    EXPECT_EQ(otherRow->Emptied, 1) << "nothing was removed the second time";

    // A stored unit that is destroyed is skipped.
    eng::GameObject::Destroy(z->Transform.Get());
    // The two patches still hold the zombie, since only the other row let go of it. Without the
    // skip, hits at 4 and 5 s would raise the count to 6.
    Run(2);
    EXPECT_EQ(*hits, 4);
}

TEST_F(BasesTest, ABaseOnARowOutsideEveryFamilyHasItsOwnFreshState) {
    ZombieInstPtr z = Zombie({0, 6, 0});
    auto* area = Make<TestArea<100001>>();
    EXPECT_EQ(area->ChooseInfo().Id, 100001);
    // The area's own state is not entered in the fight, so looking up row 0 still finds nothing.
    EXPECT_EQ(M->SkillChooseInfo(0), nullptr);
    EXPECT_FLOAT_EQ(area->MoveSpeed(), area->Skill().Speed);
    const int health = z->Health;
    area->Dealing = true;
    area->SetDamageInterval(0.5f);
    area->AddContinueDamageHealther(UnitOf(z));
    // Shorter than the 0.5 s interval, so exactly one hit falls into it, the one dealt on adding.
    Run(0.1);
    EXPECT_EQ(*area->Counter, 1);
    EXPECT_LT(z->Health, health) << "the default hit is the hero's attack times the row's factor";
}

TEST_F(BasesTest, SkeletonSizeFollowsTheLearnedSizeAndKeepsTheScaleWithoutAWidth) {
    static const nlohmann::json doc = nlohmann::json::parse(R"({"Name": "S", "Components": [
        {"Type": "SkeletonAnimation", "SkeletonData": "Spine/Effect/EffectDead_SkeletonData", "Animation": "animation"}]})");
    auto tpl = eng::Templates::Parse(doc, "Tests/SkillSkeleton");
    eng::GameObject* main = tpl->Instantiate(&M->GetTransform());
    auto* mainArea = main->AddComponent<TestArea<2000>>();
    const float width = main->GetComponent<eng::SkeletonAnimation>()->Bounds().Width();
    ASSERT_GT(width, 0);
    mainArea->SetSkeletonSize(2);
    // The scale is the wanted size divided by the skeleton's width; a width of 4, for example,
    // would give 0.5. Z is left at 1.
    EXPECT_FLOAT_EQ(main->GetTransform().LocalScale().X, 2 / width) << "no size modifiers: the wanted size is 2";
    EXPECT_FLOAT_EQ(main->GetTransform().LocalScale().Z, 1);

    eng::GameObject* sub = tpl->Instantiate(&M->GetTransform());
    auto* subArea = sub->AddComponent<TestArea<2001>>();
    // The 2 passed in is ignored for this row, whose explosion range takes its place.
    subArea->SetSkeletonSize(2);
    EXPECT_FLOAT_EQ(sub->GetTransform().LocalScale().Y, subArea->Skill().ExplosionRange / width)
        << "a sub-row's own range";

    auto* bare = eng::GameObject::Create("Bare", &M->GetTransform());
    bare->GetTransform().SetLocalScale({0.7f, 0.7f, 1});
    // Added without skeleton data, so there is no width to divide by. The odd scale of 0.7 shows
    // that it was kept and not reset to 1.
    bare->AddComponent<eng::SkeletonAnimation>();
    bare->AddComponent<TestArea<2000>>()->SetSkeletonSize(2);
    EXPECT_FLOAT_EQ(bare->GetTransform().LocalScale().X, 0.7f) << "a skeleton without width leaves the scale";
}

// Notes the source flag "pjd" of every hit.
class FlagSeen : public ISkillHandler {
public:
    std::vector<bool> Flags;
    void OnModifyDamage(HealtherController&, DamageContext& ctx) override {
        // A hit without a source context is noted as false rather than left out, so the number of
        // flags equals the number of hits.
        Flags.push_back(ctx.FromContext && ctx.FromContext->BoolValue("pjd"));
    }
};

TEST_F(BasesTest, HitsAndExplosionsCarryTheObjectsSourceFlags) {
    ZombieInstPtr z = Zombie({0, 6, 0});
    z->HealthMax = z->Health = 1000000000;  // lives through both hits
    auto seen = std::make_shared<FlagSeen>();
    z->SkillHandlers.push_back(seen);
    auto* area = Make<TestArea<1000>>();
    area->FromContext().SaveBoolValue("pjd", true);
    area->Dealing = true;
    // Much longer than the run below, so the interval deals one hit only and the second flag must
    // come from the explosion.
    area->SetDamageInterval(5);
    area->AddContinueDamageHealther(UnitOf(z));
    Run(0.05);
    area->Explode(z->Transform->GetTransform().Position(), "EffectExplosion", 2, "");
    ASSERT_EQ(seen->Flags.size(), 2u) << "one interval hit and one explosion hit";
    EXPECT_TRUE(seen->Flags[0]);
    EXPECT_TRUE(seen->Flags[1]);
}

TEST_F(BasesTest, ABulletWithAnIntervalHitsAUnitInsideUntilItLeaves) {
    ZombieInstPtr z = Zombie({0, 6, 0});
    auto* b = Make<TestBullet<9000>>();
    // With a limited pierce the bullet could be removed before the later interval hits.
    b->SetPuncture(-1);
    b->SetSaveTriggerHealthers();
    b->SetDamageInterval(0.5f);
    b->OnTriggerEnter2D(ColliderOf(z));
    ASSERT_EQ(b->Hits.size(), 1u) << "the entry counts as the first interval hit";
    ASSERT_NE(b->TriggerHealthers(), nullptr);
    EXPECT_EQ(b->TriggerHealthers()->size(), 1u);
    Run(1.1);
    EXPECT_EQ(b->Hits.size(), 3u) << "again at 0.5 and 1 s";
    b->OnTriggerExit2D(ColliderOf(z));
    EXPECT_EQ(b->ContinueDamageHealtherCount(), 0);
    EXPECT_TRUE(b->TriggerHealthers()->empty());
    // Had the unit stayed in the list, hits at 1.5 and 2 s would have made it 5.
    Run(1);
    EXPECT_EQ(b->Hits.size(), 3u);
}

// The first argument is the target and the second the object's own position. The result is the
// angle of the line between them less 90 degrees, because an unrotated object points up: (3, 0)
// gives 0 - 90 = -90 and (-1, 1) gives 135 - 90 = 45.
TEST_F(BasesTest, RotationPointsTheUpAxisAtTheTarget) {
    EXPECT_FLOAT_EQ(SkillBehaviour::RotationZ({0, 5, 0}, {0, 0, 0}), 0);
    EXPECT_FLOAT_EQ(SkillBehaviour::RotationZ({3, 0, 0}, {0, 0, 0}), -90);
    EXPECT_FLOAT_EQ(SkillBehaviour::RotationZ({-1, 1, 0}, {0, 0, 0}), 45);
}

}  // namespace
}  // namespace skill
