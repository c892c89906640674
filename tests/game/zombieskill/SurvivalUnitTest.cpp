// The survival abilities on bare units: the self-healer, the last stand, the burrower's immunity, the
// energy eater and the turtle's shell.
#include <algorithm>

#include "Main/Fight/DamageContext.h"
#include "Main/Fight/Effect/EffectFrozeModifier.h"
#include "Main/Fight/Role/WeaponBullet.h"
#include "Main/Fight/ZombieSkill/Zombie17SkillHandler.h"
#include "Main/Fight/ZombieSkill/Zombie19SkillHandler.h"
#include "Main/Fight/ZombieSkill/Zombie20SkillHandler.h"
#include "Main/Fight/ZombieSkill/Zombie22SkillHandler.h"
#include "Main/Fight/ZombieSkill/Zombie49SkillHandler.h"
#include "Main/Fight/ZombieSkill/Zombie63SkillHandler.h"
#include "Main/Fight/ZombieSkill/ZombieSkillHandlerFactory.h"
#include "Main/Fight/ZombieSkill/ZombieSkillKeys.h"
#include "support/UnitsFixture.h"

namespace units {
namespace {

// Stands in for the battle and records the id of each damage text instead of showing it, so a test
// can count how often a blocked hit was announced.
class TipsBattle : public TestBattle {
public:
    void ShowDamageText(const eng::Vector3&, const std::string& textId, bool) override { Tips.push_back(textId); }
    int Count(const std::string& id) const { return static_cast<int>(std::count(Tips.begin(), Tips.end(), id)); }
    std::vector<std::string> Tips;
};

class SurvivalUnitTest : public UnitsTest {
protected:
    // A started unit whose only handler is the factory's for kind; skeleton: its "Skin" data, or none.
    template <class H>
    std::pair<Unit, H*> Make(int kind, int health, const std::string& skeleton = "") {
        // The handler must be in the list before the frame runs, because that frame starts the
        // unit and its handlers. The typed pointer is borrowed: the record's list owns the
        // handler, so it is valid only as long as the handler stays there.
        Unit u = MakeUnit(health, "Z-" + std::to_string(kind), true, skeleton);
        u.Record->SkillHandlers.clear();
        auto handler = ZombieSkillHandlerFactory::CreateSkillHandler(kind);
        H* typed = dynamic_cast<H*>(handler.get());
        EXPECT_NE(typed, nullptr) << kind;
        u.Record->SkillHandlers.push_back(handler);
        eng::Engine::RunFrames(1);
        return {u, typed};
    }
    static void Hit(Unit& u, float damage, DamageTypeEnum type = DamageTypeEnum::None) {
        DamageContext hit(0, nullptr, damage);
        hit.DamageType = type;
        // Goes through the controller's Damage, so the handler's hooks take part as in a real hit.
        u.C().Damage(hit);
    }
    // Shared by the units of a test; its Rng is the generator the reflector draws from.
    TipsBattle Tips;
};

TEST_F(SurvivalUnitTest, KnockBackIsRefusedByTheKindsThatSayNo) {
    for (int kind : {4, 9, 17, 19, 20, 22, 47, 49, 51, 63}) {
        Unit u = MakeUnit(100, "Z-" + std::to_string(kind));
        // The handler is asked directly and never attached, so this answer must not depend on the
        // unit having started.
        auto handler = ZombieSkillHandlerFactory::CreateSkillHandler(kind);
        ASSERT_NE(handler, nullptr) << kind;
        // True means the knock-back is refused. Kinds 4, 22 and 63 let it through.
        const bool refuses = kind != 4 && kind != 22 && kind != 63;
        EXPECT_EQ(handler->OnPrevDefeat(u.C()), refuses) << kind;
    }
}

TEST_F(SurvivalUnitTest, SelfHealerPausesBelowThirtyPercentAndReArmsOnlyAboveIt) {
    auto [u, h] = Make<Zombie17SkillHandler>(17, 100);
    // The count comes from the factory's arguments for kind 17.
    ASSERT_EQ(h->_triggerNum, 5);
    Hit(u, 71);  // 29, below round(30)
    EXPECT_EQ(h->_triggerCnt, 1);
    EXPECT_TRUE(u.C().IsStopMove());
    EXPECT_TRUE(u.C().HasEffect("zs17"));
    EXPECT_TRUE(u.Record->KeyToBoolValues["zs"]);
    // The heal arrives with the next frame, not inside the hit: 29 + 10 % of 100 = 39.
    eng::Engine::RunFrames(1);
    EXPECT_EQ(u.Record->Health, 39) << "10 % healed at once";
    // A hit down to 19 is far below the limit, yet it must not count while the pause is running.
    u.Record->Health = 20;
    Hit(u, 1);  // still in the pause: nothing new
    EXPECT_EQ(h->_triggerCnt, 1);

    // The pause lasts 5 s; the extra 0.1 s steps past its end.
    Run(5.1);
    EXPECT_FALSE(u.C().IsStopMove());
    EXPECT_FALSE(u.C().HasEffectObject("zs17"));
    // The mode holds until a hit finds it above 30 %.
    u.Record->Health = 28;
    Hit(u, 1);
    // 27 is below the limit again, but the mode flag is still set, so no second pause starts.
    EXPECT_EQ(h->_triggerCnt, 1);
    u.Record->Health = 40;
    // The hit leaves 35, above 30, which clears the flag without starting anything. The hit to 25
    // that follows is then free to trigger.
    Hit(u, 5);  // 35
    EXPECT_FALSE(u.Record->KeyToBoolValues["zs"]);
    EXPECT_EQ(h->_triggerCnt, 1);
    Hit(u, 10);  // 25
    EXPECT_EQ(h->_triggerCnt, 2);
    EXPECT_TRUE(u.C().IsStopMove());

    // At most triggerNum pauses.
    for (int i = 0; i < 6; ++i) {
        // Each round waits out the pause, re-arms at 39 and drops to 24. Six rounds starting from
        // 2 would reach 8, but the count stops at 5.
        Run(5.1);
        u.Record->Health = 40;
        Hit(u, 1);
        Hit(u, 15);
    }
    EXPECT_EQ(h->_triggerCnt, 5);
    EXPECT_FALSE(u.C().IsStopMove());

    // A killing hit starts no pause: the heal would undo the kill.
    auto [k, kh] = Make<Zombie17SkillHandler>(40, 100);
    // Health reaches 0, which is also below 30 %, so the death has to be what holds the pause
    // back.
    Hit(k, 100);
    EXPECT_TRUE(k.Record->IsDead);
    EXPECT_EQ(kh->_triggerCnt, 0);
}

// A seed whose first whole draw from 0 to 99 is roll.
uint64_t SeedDrawing(int roll) {
    // Tries seeds upwards from 1 and returns the first that fits. The roll must lie in 0 to 99,
    // since Range leaves out its upper end; with any other value the search would not end.
    for (uint64_t seed = 1;; ++seed)
        if (eng::Random(seed).Range(0, 100) == roll) return seed;
}

TEST_F(SurvivalUnitTest, ReflectorTurnsABulletBackWhenTheDrawIsAtMostItsChance) {
    struct Case {
        int Kind, Roll;
        bool Reflects;
    };
    // The cases sit on both sides of the limit: with a chance of 50, a draw of 50 still reflects
    // and 51 does not. Kind 42 has the same edge at 80.
    for (Case c :
         {Case{19, 50, true}, Case{19, 51, false}, Case{19, 0, true}, Case{42, 80, true}, Case{42, 81, false}}) {
        auto [u, h] = Make<Zombie19SkillHandler>(c.Kind, 100);
        auto* bullet = eng::GameObject::Create("bullet")->AddComponent<WeaponBullet>();
        // Seeded after the unit and bullet exist, so that the handler's draw is the first one from
        // this seed.
        Tips.Rng.Seed(SeedDrawing(c.Roll));
        EXPECT_EQ(h->OnPrevDamageFromBullet(u.C(), *bullet), c.Reflects) << c.Kind << " " << c.Roll;
        EXPECT_EQ(bullet->IsRebound(), c.Reflects);
        EXPECT_EQ(bullet->From() == u.Record, c.Reflects) << "the turned bullet is the zombie's";
        EXPECT_TRUE(h->OnPrevDefeat(u.C()));
    }
}

TEST_F(SurvivalUnitTest, LastStandFiresOnceBelowTenPercentRoundedHalfToEven) {
    auto [u, h] = Make<Zombie20SkillHandler>(20, 95);
    // A base speed of 1 makes the boost readable as a plain factor; UpdateSpeed carries it into
    // FinalSpeed.
    u.Record->InitSpeed = 1;
    u.C().UpdateSpeed();
    u.Record->Health = 20;
    // Health goes from 20 to 10. A tenth of 95 is 9.5, which rounds to 10, and the limit itself
    // does not trigger.
    Hit(u, 10);  // 10: round(9.5) is 10, not below it
    EXPECT_FALSE(u.C().HasEffect(Zombie20SkillHandler::InvincibleKey));
    Hit(u, 1);  // 9
    EXPECT_TRUE(u.C().HasEffect(Zombie20SkillHandler::InvincibleKey));
    EXPECT_TRUE(u.C().HasEffect(Zombie20SkillHandler::SpeedKey));
    // The mark stays on the unit after the effects end, and it is what keeps the last stand from
    // firing twice.
    EXPECT_EQ(u.C().SkillIntValue(ZombieSkillKeys::LastStandFired), 1);
    EXPECT_FLOAT_EQ(u.Record->FinalSpeed, 1.5f);
    Hit(u, 5);
    EXPECT_EQ(u.Record->Health, 9) << "invincible";
    EXPECT_GE(Tips.Count("1488"), 1);
    // Negative effects never take.
    u.C().AddEffect("ice", 2, std::make_shared<EffectFrozeModifier>());
    EXPECT_FALSE(u.C().IsFroze());

    // The factory gives kind 20 a duration of 3 s, and both the invincibility and the speed end
    // with it.
    Run(3.1);
    EXPECT_FALSE(u.C().HasEffect(Zombie20SkillHandler::InvincibleKey));
    EXPECT_FLOAT_EQ(u.Record->FinalSpeed, 1.0f);
    // 6 is again below the limit of 10, so only the mark can hold the ability back, and the hit
    // counts in full.
    Hit(u, 3);  // 6: it does not fire again
    EXPECT_EQ(u.Record->Health, 6);
    EXPECT_FALSE(u.C().HasEffect(Zombie20SkillHandler::InvincibleKey));
}

TEST_F(SurvivalUnitTest, BurrowerUnderGroundTakesNoHitAndNoNegativeEffectUntilOut) {
    auto [u, h] = Make<Zombie22SkillHandler>(22, 100, "Spine/Zombie/22/钻地僵尸_SkeletonData");
    // Under ground the unit is out of the fight, which is its state from the start.
    EXPECT_FALSE(u.Record->IsFight1);
    DamageContext area(0, nullptr, 30);
    // Even an explosion is refused; the text 1488 tells the player.
    area.IsExplosion = true;
    u.C().Damage(area);
    EXPECT_EQ(u.Record->Health, 100);
    EXPECT_EQ(Tips.Count("1488"), 1);
    u.C().AddEffect("ice", 2, std::make_shared<EffectFrozeModifier>());
    EXPECT_FALSE(u.C().IsFroze());

    // Out at the stop line: in the fight again, walking surfaced, not stunned.
    h->Out(u.C(), false);
    EXPECT_TRUE(h->IsOut());
    EXPECT_TRUE(u.Record->IsFight1);
    ASSERT_NE(u.C().Skin()->Current(0), nullptr);
    EXPECT_EQ(u.C().Skin()->Current(0)->Animation(), "chuxian");
    // Waits just past the emerge animation; afterwards the surfaced walk takes over.
    Run(u.C().Skin()->AnimationDuration("chuxian") + 0.1);
    EXPECT_FALSE(u.C().HasEffect(Zombie22SkillHandler::OutKey));
    EXPECT_EQ(u.C().Skin()->Current(0)->Animation(), "yidong2");
    Hit(u, 30);
    EXPECT_EQ(u.Record->Health, 70);
    u.C().AddEffect("ice", 2, std::make_shared<EffectFrozeModifier>());
    EXPECT_TRUE(u.C().IsFroze());

    // Out of a mine: stunned for 5 s once the emerge animation completes; the mine goes off.
    auto [m, mh] = Make<Zombie22SkillHandler>(45, 100, "Spine/Zombie/22/钻地僵尸_SkeletonData");
    // False lets the mine explode. The call also brings the burrower out as a side effect.
    EXPECT_FALSE(mh->OnPrevDiLeiExplosion(m.C()));
    // The stun is not there yet: it waits for the animation to finish, and its 5 s are counted
    // from then.
    EXPECT_FALSE(m.C().HasEffect(Zombie22SkillHandler::OutKey));
    Run(m.C().Skin()->AnimationDuration("chuxian") + 0.1);
    EXPECT_TRUE(m.C().HasEffect(Zombie22SkillHandler::OutKey));
    EXPECT_TRUE(m.C().IsVertigo());
    Run(5.1);
    EXPECT_FALSE(m.C().IsVertigo());

    // Without an emerge animation it still comes out, and is not stunned.
    auto [n, nh] = Make<Zombie22SkillHandler>(22, 100);
    EXPECT_FALSE(nh->OnPrevDiLeiExplosion(n.C()));
    // With no skeleton there is nothing to wait for, so the unit is in the fight at once.
    EXPECT_TRUE(n.Record->IsFight1);
    // Longer than a whole stun, to catch one that would start late.
    Run(6);
    EXPECT_FALSE(n.C().HasEffect(Zombie22SkillHandler::OutKey));
}

TEST_F(SurvivalUnitTest, EnergyEaterGrowsOnEnergyHitsBelowItsMaximumScale) {
    auto [u, h] = Make<Zombie49SkillHandler>(49, 1000);
    ASSERT_FLOAT_EQ(h->_maxScale, 3);
    // 2.9 is just under the limit of 3, so one more growth is allowed. It multiplies by 1.1 to
    // 3.19: the limit is tested before growing and does not cap the result.
    u.Object->GetTransform().SetLocalScale({2.9f, 2.9f, 1});
    u.Record->Attack = 100;
    u.Record->Health = 500;
    Hit(u, 1, DamageTypeEnum::NengLiang);
    // The size changes over time, so it is read after a short wait, while attack and health change
    // with the hit.
    Run(0.4);
    EXPECT_NEAR(u.Object->GetTransform().LocalScale().X, 3.19f, 1e-4);
    EXPECT_FLOAT_EQ(u.Record->Attack, 105);
    EXPECT_EQ(u.Record->HealthMax, 1200);
    // The maximum grows first, from 1000 to 1200, and the heal uses the new value: 500 + 600 - 1.
    EXPECT_EQ(u.Record->Health, 1099) << "healed round(0.5 x 1200), then the hit";

    // At 3.19 it no longer grows, but still gains attack, health and healing.
    u.Record->Health = 100;
    Hit(u, 1, DamageTypeEnum::NengLiang);
    Run(0.4);
    EXPECT_NEAR(u.Object->GetTransform().LocalScale().X, 3.19f, 1e-4);
    // The gains compound: 105 x 1.05 = 110.25, and 1200 x 1.2 = 1440, half of which is the 720
    // healed.
    EXPECT_FLOAT_EQ(u.Record->Attack, 110.25f);
    EXPECT_EQ(u.Record->HealthMax, 1440);
    EXPECT_EQ(u.Record->Health, 100 + 720 - 1);

    // Any other hit changes nothing.
    for (DamageTypeEnum other :
         {DamageTypeEnum::None, DamageTypeEnum::Huo, DamageTypeEnum::Dian, DamageTypeEnum::Weapon}) {
        Hit(u, 1, other);
        EXPECT_EQ(u.Record->HealthMax, 1440);
        EXPECT_FLOAT_EQ(u.Record->Attack, 110.25f);
    }
}

TEST_F(SurvivalUnitTest, TurtleUsesTheHighestNewThresholdAndHidesInItsShell) {
    auto [u, h] = Make<Zombie63SkillHandler>(63, 1000, "Spine/Zombie/63/龟_SkeletonData");
    // 150 health is below all four thresholds at once. Taking just the highest unused one leaves
    // 60, 40 and 20 for later hits.
    Hit(u, 850);  // 15 %: only 80 is used
    auto used = [&](int pct) { return u.C().SkillIntValue(ZombieSkillKeys::ShellThresholdUsed(pct)); };
    EXPECT_EQ(used(80), 1);
    // One sum covers the three: it is 0 only if none has been marked.
    EXPECT_EQ(used(60) + used(40) + used(20), 0);
    EXPECT_TRUE(u.C().HasEffectObject(Zombie63SkillHandler::Key));
    EXPECT_TRUE(u.C().IsStopMove());
    EXPECT_EQ(u.C().Skin()->Current(0)->Animation(), "suo tou");
    // The healing animation is queued behind the hiding one, so it follows without another call.
    ASSERT_NE(u.C().Skin()->Current(0)->Next(), nullptr);
    EXPECT_EQ(u.C().Skin()->Current(0)->Next()->Animation(), "huixue");
    // 150 left after the hit, plus 3 % of 1000.
    EXPECT_EQ(u.Record->Health, 180) << "3 % healed at once";

    // In the shell: electric hits +50 %, any other -90 %.
    struct Case {
        DamageTypeEnum Type;
        int Loss;
    };
    for (Case c : {Case{DamageTypeEnum::Dian, 150}, Case{DamageTypeEnum::Huo, 10}, Case{DamageTypeEnum::Weapon, 10},
                   Case{DamageTypeEnum::None, 10}}) {
        // Reset before each hit, so each loss is measured alone: 100 x 1.5 = 150 for electric, 100
        // x 0.1 = 10 for the rest.
        u.Record->Health = 500;
        Hit(u, 100, c.Type);
        EXPECT_EQ(u.Record->Health, 500 - c.Loss) << static_cast<int>(c.Type);
    }
    // 60 is crossed (and used up) while the shell is closed.
    EXPECT_EQ(used(60), 1);
    // The electric hit left 350, below both 60 % and 40 %, but took just the 60. The later hits
    // left 490, above 40 %, so 40 is still free.
    EXPECT_EQ(used(40), 0);

    Run(1.05);
    // The last hit left 490, and one heal of 30 has followed.
    EXPECT_EQ(u.Record->Health, 520) << "3 % a second";
    // About 5.15 s after closing, the shell opens and both the stop and the effect go with it.
    Run(4.1);
    EXPECT_FALSE(u.C().HasEffectObject(Zombie63SkillHandler::Key));
    EXPECT_FALSE(u.C().IsStopMove());
    EXPECT_FALSE(u.C().HasEffect(Zombie63SkillHandler::EffectKey));
    EXPECT_EQ(u.C().Skin()->Current(0)->Animation(), "shen tou");

    // The next hit below 40 % uses 40 and closes the shell again.
    u.Record->Health = 450;
    // 350 is 35 %. 80 and 60 are spent, so 40 is the highest threshold left.
    Hit(u, 100);
    EXPECT_EQ(used(40), 1);
    EXPECT_TRUE(u.C().HasEffectObject(Zombie63SkillHandler::Key));
}

}  // namespace
}  // namespace units
