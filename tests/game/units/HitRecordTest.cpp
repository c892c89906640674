/*
 * Checks what a damage context works out when it is built and what a unit then does with it.
 * Contexts made from skill rows or bare ids are read for their derived type, knock-back, source
 * queries and random bonus. The last test sends a series of hits through a unit's Damage, each
 * starting from the state the one before left. Skills must be chosen and modifiers registered
 * before a context is built, since its constructor settles the knock-back.
 */
#include "Gen/CfgSkill.h"
#include "Main/Fight/DamageContext.h"
#include "support/UnitsFixture.h"

namespace units {
namespace {

class AddDefeat : public SkillModifier {
public:
    void OnModifyDefeat(SkillChooseInfo&, FloatNumeric& n) override { n.AddModifier(ModifierType::Add, 1.5f); }
};

cfg::CfgSkill Row(int id, int mainId, int type) {
    cfg::CfgSkill row;
    row.Id = id;
    row.MainId = mainId;
    row.PropertyType = type;
    return row;
}

}  // namespace

TEST_F(UnitsTest, HitTypeComesFromTheRowTheWeaponOrTheMainRow) {
    struct Case {
        const char* What;
        cfg::CfgSkill Skill;
        DamageTypeEnum Type;
    };
    // A row's own type wins; only a typeless sub-skill looks beyond itself, so 2099 takes Bing
    // from 2000. Where the main id equals the row's own id, or the main row does not exist, the
    // type stays None.
    const Case cases[] = {
        {"typed row keeps its own type", Row(1099, 1000, 3), DamageTypeEnum::Dian},
        {"typeless sub-skill of the gun line", Row(14099, 14000, 0), DamageTypeEnum::Weapon},
        {"typeless sub-skill takes its main row's type", Row(2099, 2000, 0), DamageTypeEnum::Bing},
        {"typeless main row keeps none", Row(50000, 50000, 0), DamageTypeEnum::None},
        {"typeless sub-skill of a missing main row", Row(50001, 50000, 0), DamageTypeEnum::None},
    };
    for (const auto& c : cases) {
        DamageContext hit(c.Skill, nullptr, 10.0f);
        EXPECT_EQ(hit.DamageType, c.Type) << c.What;
        // The context keeps the row's address, not a copy, so the row must outlive any use of it.
        EXPECT_EQ(hit.SourceSkill, &c.Skill) << c.What;
        EXPECT_EQ(hit.SourceSkillId, c.Skill.Id) << c.What;
        EXPECT_TRUE(hit.CanSplit) << c.What;
        EXPECT_FALSE(hit.Defeat) << c.What;  // none of these main skills is chosen
    }
}

TEST_F(UnitsTest, KnockBackOnlyWhenTheMainSkillIsChosenAndItsDistanceIsNotZero) {
    const auto& skills = Base::Util::TablesUtil::Tables().TbSkill();
    const auto& push = skills.Get(4001);   // the table gives 0.6
    const auto& still = skills.Get(1001);  // the table gives 0
    EXPECT_FALSE(DamageContext(push, nullptr, 1).Defeat) << "main skill not chosen";
    Battle.Choose(4000);
    Battle.Choose(1000);
    auto pushed = DamageContext(push, nullptr, 1);
    ASSERT_TRUE(pushed.Defeat);
    EXPECT_FLOAT_EQ(pushed.Defeat->Update(), 0.6f);
    EXPECT_FALSE(DamageContext(still, nullptr, 1).Defeat) << "distance 0";
    // Registered under the main id, the modifier acts on the table's 0 and makes it 1.5. The
    // distance is tested for zero after the modifiers, otherwise this hit would have none.
    SkillFactory::RegisterSkillModifier(1000, std::make_shared<AddDefeat>());
    auto modified = DamageContext(still, nullptr, 1);
    ASSERT_TRUE(modified.Defeat) << "a modifier can give a distance";
    EXPECT_FLOAT_EQ(modified.Defeat->Update(), 1.5f);
}

TEST_F(UnitsTest, DeadBlankGroundAndSourceQueries) {
    const auto& skills = Base::Util::TablesUtil::Tables().TbSkill();
    EXPECT_TRUE(DamageContext(skills.Get(10003), nullptr, 1).IsDeadBlank);
    EXPECT_FALSE(DamageContext(skills.Get(1001), nullptr, 1).IsDeadBlank);
    EXPECT_TRUE(DamageContext(skills.Get(6003), nullptr, 1).IsGroundSkill());
    EXPECT_TRUE(DamageContext(skills.Get(12007), nullptr, 1).IsGroundSkill());
    EXPECT_FALSE(DamageContext(skills.Get(12001), nullptr, 1).IsGroundSkill());
    EXPECT_FALSE(DamageContext(0, nullptr, 1).IsGroundSkill());
    DamageContext ground(0, nullptr, 1);
    // The flag alone is enough, even with id 0, which by itself was refused just above.
    ground.IsGround = true;
    EXPECT_TRUE(ground.IsGroundSkill());

    EXPECT_TRUE(DamageContext(14000, nullptr, 1).IsFromWeapon());
    EXPECT_FALSE(DamageContext(skills.Get(14003), nullptr, 1).IsFromSkill());
    EXPECT_TRUE(DamageContext(skills.Get(1001), nullptr, 1).IsFromSkill());
}

TEST_F(UnitsTest, AHitOutlivesItsAttacker) {
    struct Zombie : Healther {
        bool IsZombieRecord() const override { return true; }
    };
    auto zombie = std::make_shared<Zombie>();
    DamageContext hit(0, zombie, 5);
    EXPECT_TRUE(hit.IsFromZombie());
    // This drops the last owner. If the context kept the attacker alive, IsFromZombie would still
    // be true; callers must expect both source queries to be false once the attacker is gone.
    zombie.reset();
    EXPECT_FALSE(hit.IsFromZombie());
    EXPECT_FALSE(hit.IsFromRole());
}

TEST_F(UnitsTest, RandomFloatAddsAFinalPercentWithinBothBounds) {
    float low = 1e9f, high = -1e9f;
    for (int i = 0; i < 500; ++i) {
        DamageContext hit(0, nullptr, 100);
        // The arguments are fractions but the modifier holds percentage points: 0.1 to 0.2 gives
        // 10 to 20.
        hit.RandomFloat(0.1f, 0.2f);
        EXPECT_EQ(hit.Damage.TypeModifierCollections[static_cast<int>(ModifierType::FinalPctAdd)].Modifiers.size(), 1u);
        low = std::min(low, hit.Damage.finalPctAdd);
        high = std::max(high, hit.Damage.finalPctAdd);
    }
    EXPECT_GE(low, 10.0f);
    EXPECT_LE(high, 20.0f);
    // Drawn from the battle's generator: the same seed gives the same draw.
    Battle.Rng.Seed(5);
    DamageContext a(0, nullptr, 100);
    a.RandomFloat(0.1f, 0.2f);
    Battle.Rng.Seed(5);
    DamageContext b(0, nullptr, 100);
    b.RandomFloat(0.1f, 0.2f);
    EXPECT_EQ(a.Damage.finalPctAdd, b.Damage.finalPctAdd);
}

}  // namespace units

namespace units {

TEST_F(UnitsTest, TodaysHitEntryUsesTheShieldThenHealthAndKillsOnce) {
    Unit u = MakeUnit(100);
    // Shield counts hits, not damage: one point absorbs all 500 and health stays at 100.
    u.Record->Shield = 1;
    DamageContext big(0, nullptr, 500);
    u.C().Damage(big);
    EXPECT_EQ(u.Record->Shield, 0);
    EXPECT_EQ(u.Record->Health, 100);
    EXPECT_TRUE(big.ToController == u.Controller);

    DamageContext hit(0, nullptr, 60.5f);  // rounds to 60
    u.C().Damage(hit);
    EXPECT_EQ(u.Record->Health, 40);
    EXPECT_EQ(u.Controller->Reduced, (std::vector<int>{60}));

    DamageContext kill(0, nullptr, 1);
    // As a plain hit this would take health from 40 to 39; the direct kill ends the unit at once.
    kill.SetDirectKill();
    u.C().Damage(kill);
    DamageContext after(0, nullptr, 1);
    // A hit on a dead unit must not report a second death or push health below 0.
    u.C().Damage(after);
    EXPECT_TRUE(u.Record->IsDead);
    EXPECT_EQ(u.Controller->DeadCalls, 1);
    EXPECT_TRUE(u.C().IsStopMove());
    EXPECT_TRUE(u.C().IsStopAttack());
    EXPECT_EQ(u.Record->Health, 0);
}

}  // namespace units
