// The device bases: target choice, the cycle and its stop keys, trigger zones, projectiles and interval
// damage, on zombies standing still in the field.
#include "Main/Fight/HouseEquip/HouseEquipSkillBulletBase.h"
#include "engine/tween/Ease.h"
#include "game/houseequip/HouseEquipFixture.h"

namespace houseequip {
namespace {

class BasesTest : public HouseEquipTest {
protected:
    void SetUp() override {
        HouseEquipTest::SetUp();
        M = &StartMounted(1000);
    }
    // A zombie of kind 1 standing at pos, with a counter of the hits it takes.
    ZombieInstPtr Still(eng::Vector3 pos, std::shared_ptr<fight::HitCounter>* hits = nullptr) {
        ZombieInstPtr z = Spawn(*M, 1, pos);
        // The two stop keys pin the zombie, so distances and moments of entry are set by the test
        // alone.
        Unit(z).SetStopMove("test", true);
        Unit(z).SetStopAttack("test", true);
        // Enough health that the small hits of these tests do not kill it and end the contact
        // early.
        z->Health = z->HealthMax = 1000000;
        // The counter is shared between the zombie and the caller, so it can still be read after
        // the zombie is gone.
        if (hits) {
            *hits = std::make_shared<fight::HitCounter>();
            z->SkillHandlers.push_back(*hits);
        }
        return z;
    }
    FightManager* M = nullptr;
    HouseEquipInst Equip{10, 1};  // range 900: a 9-unit area
};

TEST_F(BasesTest, RandomTargetKeepsATargetForTwoPicksAndPrefersALivingElite) {
    auto* area = MakeDevice<CountingArea>("Area", Equip, {0, 0, 0});
    EXPECT_FLOAT_EQ(area->Range(), 9);
    std::vector<ZombieInstPtr> units = {Still({-2, 2, 0}), Still({0, 2, 0}), Still({2, 2, 0})};
    Run(0.05);
    ASSERT_EQ(area->TriggerCount(), 3u);
    // Picks come in pairs: the first of a round draws a target, the second returns it and uses up
    // the lock. Eight picks therefore end with no lock left, and the next one starts a new pair.
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        HealtherPtr first = area->RandomTarget();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(area->RandomTarget(), first) << "the second pick keeps the target";
    }
    // The lock ends with its target's death: the next pick draws among the living.
    HealtherPtr locked = area->RandomTarget();
    locked->IsDead = true;
    // This would have been the second pick of the pair, which returns the same unit as long as it
    // lives.
    HealtherPtr next = area->RandomTarget();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, locked);
    locked->IsDead = false;

    ZombieInstPtr elite = Still({0, 4, 0});
    elite->IsJingYing = true;
    Run(0.05);
    ASSERT_EQ(area->JingYingBossCount(), 1u);
    // The unit drawn last still had a pick to go, yet the elite is returned from the first call
    // on, so an elite goes before a lock.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(area->RandomTarget(), elite);
    // A dead elite stays listed until it leaves, and the pick falls through to the others.
    elite->IsDead = true;
    // The draw is random, so it is repeated to make a wrong pick likely to show.
    for (int i = 0; i < 6; ++i) EXPECT_NE(area->RandomTarget(), elite);
    EXPECT_EQ(area->JingYingBossCount(), 1u);
    // A destroyed unit is skipped.
    for (auto& z : units) eng::Object::Destroy(z->Transform.Get());
    Run(0.05);
    // The elite is still marked dead and the three others are destroyed, so there is nothing left
    // to pick and the result is null.
    EXPECT_EQ(area->RandomTarget(), nullptr);
}

TEST_F(BasesTest, TrapRowsAreLaidAtOnceAndAgainEveryCooldownReplacingTheOldOnesAndOnceInAPreview) {
    HouseEquipInst mines(1, 1);  // cooldown 12 s
    eng::GameObject* rows = eng::GameObject::Create("Rows");
    auto* laid = rows->AddComponent<CountingRefresh>();
    laid->Set(mines, -1, true);
    EXPECT_FLOAT_EQ(laid->DisY(), -1);
    Run(0.05);
    EXPECT_EQ(laid->Refreshes, 1);
    // This brings the clock to 11.9 s, just short of the 12 s cooldown, and the next Run to 12.1
    // s, just past it.
    Run(11.85);
    EXPECT_EQ(laid->Refreshes, 1);
    Run(0.2);
    EXPECT_EQ(laid->Refreshes, 2);
    // Gives the removal of the first row time to take effect, so that the second is the sole
    // child.
    Run(0.05);
    ASSERT_EQ(rows->GetTransform().ChildCount(), 1);
    EXPECT_EQ(rows->GetTransform().GetChild(0)->GetGameObject()->Name(), "Row2");
    auto* preview = eng::GameObject::Create("Preview")->AddComponent<CountingRefresh>();
    preview->Set(mines, 16, false);
    // Two cooldowns fit into these 30 s, so a preview that repeated its rows would show it.
    Run(30);
    EXPECT_EQ(preview->Refreshes, 1);
}

TEST_F(BasesTest, AnAreaWithoutACooldownNeverFiresThroughTheCycleOneWithItFiresOnEntry) {
    auto* idle = MakeDevice<CountingArea>("Idle", Equip, {-3, 0, 0}, 1);
    idle->SetCoolDown(0);
    auto* armed = MakeDevice<CountingArea>("Armed", Equip, {3, 0, 0}, 1);
    armed->SetCoolDown(1);
    Still({-3, 0, 0});
    Still({3, 0, 0});
    Run(2.5);
    EXPECT_EQ(idle->Fired, 0);
    EXPECT_EQ(armed->Fired, 3);  // on entry, then after each cooldown while the unit stays
}

TEST_F(BasesTest, AStopKeySetDuringTheCooldownHoldsTheDeviceReadyAndClearingItFiresAtOnce) {
    auto* area = MakeDevice<CountingArea>("Area", Equip, {0, 0, 0}, 1);
    area->SetCoolDown(1);
    Still({0, 0, 0});
    Run(0.05);
    ASSERT_EQ(area->Fired, 1);
    area->SetStopAttack("sk", true);
    // The 1 s cooldown ends within this time, so the device becomes ready but is held by the key.
    Run(1.5);
    EXPECT_TRUE(area->IsReady());
    EXPECT_EQ(area->Fired, 1);
    area->SetStopAttack("sk", false);
    // No time passes between clearing the key and this check, so the shot comes from inside
    // SetStopAttack and not from a later frame.
    EXPECT_EQ(area->Fired, 2);
}

TEST_F(BasesTest, AZoneReArmingWithAUnitInsideFiresAgainAndNeverLoopsWithinAFrame) {
    auto* zone = MakeDevice<CountingZone>("Zone", Equip, {0, 0, 0}, 1);
    auto* eager = MakeDevice<CountingZone>("Eager", Equip, {4, 0, 0}, 1);
    // Asks for no pause at all between firings, which leaves the minimum re-arm time as the limit.
    eager->ReArm = 0;
    Still({0, 0, 0});
    Still({4, 0, 0});
    Run(0.1);
    EXPECT_EQ(zone->Fired, 1);
    EXPECT_LE(eager->Fired, 3);
    Run(1);
    EXPECT_EQ(zone->Fired, 2);
    // The bound is the shot on entry, one for each minimum pause that fits into the 1.1 s run so
    // far, and one to spare for frame timing.
    EXPECT_LE(eager->Fired, 1 + static_cast<int>(1.1f / GM::HouseEquipSkillTriggerBase::MinReArmTime) + 1);
}

TEST_F(BasesTest, ALockedProjectilePassesOthersAndAfterItsTargetDiesHitsTheNextUnit) {
    std::shared_ptr<fight::HitCounter> nearHits, farHits;
    Still({0, -3, 0}, &nearHits);
    ZombieInstPtr far = Still({0, 0, 0}, &farHits);
    ZombieInstPtr gone = Still({0, 3, 0});
    auto fire = [&](const HealtherPtr& lock) {
        eng::GameObject* o = eng::Templates::Instantiate("Prefabs/Fight/SkillHouse/TestBullet", &M->GetTransform());
        // The flight covers 12 units, from y -6 to 6, past the units at -3, 0 and 3. At 12 units
        // per second it lasts 1 s, so the 1.2 s runs below outlast it.
        o->GetTransform().SetLocalPosition({0, -6, 0});
        auto* bullet = o->GetComponent<GM::HouseEquipSkillBulletBase>();
        bullet->Set(Equip, true);
        bullet->SetDamageFactor(0.01f);
        bullet->SetLockTarget(lock)->SetDirection({0, 1, 0}, 12, eng::Ease::Linear, false);
        return eng::Handle<eng::GameObject>(o);
    };
    auto first = fire(far);
    Run(1.2);
    EXPECT_EQ(nearHits->Hits, 0);
    EXPECT_EQ(farHits->Hits, 1);
    EXPECT_EQ(first.Get(), nullptr);
    // The target is dead before the launch, so the lock no longer holds and the unit at y -3 takes
    // the hit it was spared the first time.
    gone->IsDead = true;
    auto second = fire(gone);
    Run(1.2);
    EXPECT_EQ(nearHits->Hits, 1) << "the first unit touched after the target's death";
    EXPECT_EQ(second.Get(), nullptr);
}

TEST_F(BasesTest, AProjectileThatReachesTheEndOfItsRangeIsDestroyed) {
    eng::GameObject* o = eng::Templates::Instantiate("Prefabs/Fight/SkillHouse/TestBullet", &M->GetTransform());
    eng::Handle<eng::GameObject> held(o);
    auto* bullet = o->GetComponent<GM::HouseEquipSkillBulletBase>();
    bullet->Set(Equip, true);
    bullet->SetDirection({1, 0, 0}, 2, eng::Ease::Linear, true);
    EXPECT_FLOAT_EQ(bullet->MoveSpeed(), 12);
    EXPECT_EQ(bullet->ManagedTweenCount(), 1u);
    // At 12 units per second the range of 2 takes 0.17 s: the projectile has gone 1.2 units here
    // and is past its end at 0.3 s.
    Run(0.1);
    ASSERT_NE(held.Get(), nullptr);
    Run(0.2);
    EXPECT_EQ(held.Get(), nullptr);
    // Weapon 14's third skill: 30 % faster.
    M->RoleHealtherInst->WeaponId = 14;
    M->RoleHealtherInst->IsWeaponSkill3Unlock = true;
    auto* fast = eng::Templates::Instantiate("Prefabs/Fight/SkillHouse/TestBullet", &M->GetTransform())
                     ->GetComponent<GM::HouseEquipSkillBulletBase>();
    fast->Set(Equip, true);
    // 12 x 1.3 = 15.6. The weapon is set before this projectile is created.
    EXPECT_FLOAT_EQ(fast->MoveSpeed(), 15.6f);
}

TEST_F(BasesTest, TwoAreasOfOneDeviceHitAUnitOncePerIntervalFromItsFirstStepInside) {
    std::shared_ptr<fight::HitCounter> hits;
    // Both areas use the same value id, so they share one interval for a unit. With a clock of
    // their own, the two would already have counted 2 hits after the first step.
    for (const char* name : {"A", "B"}) {
        auto* area = MakeDevice<HouseEquipSkillColliderTrigger>(name, Equip, {0, 0, 0}, 1);
        area->SetDamageInterval(1);
        area->SetDamageFactor(0.01f);
        EXPECT_EQ(area->SkillFloatValueId(), 400010);
    }
    ZombieInstPtr z = Still({0, 0, 0}, &hits);
    Run(0.05);
    EXPECT_EQ(hits->Hits, 1);
    Run(0.9);
    EXPECT_EQ(hits->Hits, 1);
    // The clock is now at 1.1 s, past the interval that began with the first hit; at 0.95 s it was
    // still running.
    Run(0.15);
    EXPECT_EQ(hits->Hits, 2);
}

TEST_F(BasesTest, IntervalDamageComesTwiceAsOftenPerRealSecondAtDoubleSpeed) {
    auto count = [&](float speed) {
        std::shared_ptr<fight::HitCounter> hits;
        // The two runs stand 6 units apart, so the area left from the first does not touch the
        // second zombie.
        ZombieInstPtr z = Still({speed > 1 ? 3.0f : -3.0f, 0, 0}, &hits);
        auto* area = MakeDevice<HouseEquipSkillColliderTrigger>("Area", Equip,
                                                                z->Transform.Get()->GetTransform().LocalPosition(), 1);
        area->SetDamageInterval(0.5f);
        area->SetDamageFactor(0.01f);
        eng::Time::SetTimeScale(speed);
        Run(0.05);
        // The hit on entry is left out, so what remains is the pure rate: 2 s at 0.5 s gives 4
        // hits, and at double speed 4 scaled seconds give 8.
        const int first = hits->Hits;
        Run(2);
        // Put back before returning, or the speed would carry over into whatever runs next.
        eng::Time::SetTimeScale(1);
        return hits->Hits - first;
    };
    const int normal = count(1), fast = count(2);
    EXPECT_EQ(normal, 4);
    EXPECT_EQ(fast, 2 * normal);
}

}  // namespace
}  // namespace houseequip
