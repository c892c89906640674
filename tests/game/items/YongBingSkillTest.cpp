/*
 * Checks the growth rules of mercenaries and skills against the configuration tables instead of
 * fixed totals, so most expected values are computed from the same rows the game reads. The
 * mercenary tests cover starting values, stage steps, the level cap and placement; the skill tests
 * cover summed gains, fallbacks to the base row, and costs. Instances are often put at a stage or
 * level by assigning their fields directly, then moved one step by the method under test. Event
 * counters confirm that a successful step is announced once and a refused one is not.
 */
#include "Gen/NumberText.h"
#include "ItemsFixture.h"

namespace {

const cfg::CfgYongBingLevelUp& Step(int q, int s) { return YongBingInst::FindByQualityStar(q, s); }

}  // namespace

// The expected attack is the level 1 value plus the gain of each stage row that comes before the
// starting stage. The starting row's own gain is left out, because it is earned only by leaving
// that stage: a mercenary starting at the third row gets the gains of rows one and two. This
// relies on the stage table being in ascending order.
TEST_F(ItemsTest, NewMercenaryStartsAtItsStepWithTheEarlierStageGains) {
    for (const auto& row : T().TbYongBing().DataList()) {
        YongBingInst merc(row.Id);
        int expected = YongBingInst::FindByLevel(1).Attack;
        for (const auto& step : T().TbYongBingLevelUp().DataList()) {
            if (step.QualityStar == row.StartQuality) break;
            expected += step.StageUpAddAttack;
        }
        EXPECT_EQ(merc.Attack, expected) << row.Id;
        // The stage key joins quality and star with an underscore, so quality 2 with star 0 reads
        // "2_0".
        EXPECT_EQ(std::to_string(merc.Quality) + "_" + std::to_string(merc.QualityStar), row.StartQuality);
        EXPECT_EQ(merc.Level, 1);
    }
    // Ids 1, 2 and 12 map to 31 plus the id, giving 32, 33 and 43. Ids 13 and 0 lie outside that
    // run and fall back to 32.
    struct Shard {
        int id, material;
    } shards[] = {{1, 32}, {2, 33}, {12, 43}, {13, 32}, {0, 32}};
    for (const auto& s : shards) EXPECT_EQ(YongBingInst::StageUpCostMaterialId(s.id), s.material) << s.id;
}

// Star 3 is the last one within a quality: 2 with star 3 moves to 3 with star 0, while 4 with star
// 2 only moves to star 3. The one exception is 6 with star 3, which has no next step.
TEST_F(ItemsTest, MercenaryStagePathUpToSixThree) {
    struct Case {
        int q, s, nq, ns;
    } cases[] = {{2, 0, 2, 1}, {2, 3, 3, 0}, {4, 2, 4, 3}, {5, 3, 6, 0}, {6, 2, 6, 3}};
    int events = 0;
    GameRuntimeData::OnYongBingStageUp.Add([&](YongBingInst&) { ++events; });
    for (const auto& c : cases) {
        YongBingInst merc(1);
        merc.Quality = c.q;
        merc.QualityStar = c.s;
        EXPECT_EQ(merc.StageUpCostMaterial(), Step(c.q, c.s).StageUpCostMaterial);
        const int attack = merc.Attack;
        ASSERT_TRUE(merc.StageUp(true));
        EXPECT_EQ(merc.Quality, c.nq);
        EXPECT_EQ(merc.QualityStar, c.ns);
        // The gain comes from the row of the stage being left, not from the one reached.
        EXPECT_EQ(merc.Attack, attack + Step(c.q, c.s).StageUpAddAttack);
    }
    EXPECT_EQ(events, 5);
    YongBingInst top(1);
    top.Quality = 6;
    top.QualityStar = 3;
    // Ample material rules out a shortage, so only the end of the path can make the step fail.
    R->AddMaterial(top.StageUpCostMaterialId(), 9999);
    EXPECT_TRUE(top.IsStageUpMax());
    EXPECT_FALSE(top.CanStageUp());
    const int attack = top.Attack;
    EXPECT_FALSE(top.StageUp(true));
    EXPECT_EQ(top.Attack, attack);
    EXPECT_EQ(events, 5);
    // The last stage still has a row of its own, which supplies the inherited share even though no
    // step leads on from it.
    EXPECT_FLOAT_EQ(top.InheritAttackPct(), Step(6, 3).QualityInheritAttackPct);
}

TEST_F(ItemsTest, MercenaryLevelsStopAt200) {
    YongBingInst merc(1);
    R->JinBi = 999999;
    R->AddMaterial(YongBingInst::LevelUpMaterialId, 99999);
    // One instance serves all three levels, and Level is assigned directly, so Attack need not
    // match the row of that level. That is why only the change made by LevelUp is compared.
    for (int level : {1, 100, 199}) {
        merc.Level = level;
        EXPECT_EQ(merc.LevelUpCostJinBi(), YongBingInst::FindByLevel(level).LevelupCostJinbi);
        EXPECT_TRUE(merc.CanLevelUp());
        const int attack = merc.Attack;
        ASSERT_TRUE(merc.LevelUp(false));
        // A level row holds a total, not an increment, so the gain from 199 to 200 is row 200
        // minus row 199.
        EXPECT_EQ(merc.Attack,
                  attack + YongBingInst::FindByLevel(level + 1).Attack - YongBingInst::FindByLevel(level).Attack);
    }
    EXPECT_EQ(merc.Level, 200);
    EXPECT_FALSE(merc.CanLevelUp());
    // Gold and material are still plentiful here, so the refusal comes from the cap, and passing
    // true does not get past it.
    EXPECT_FALSE(merc.LevelUp(true));
    EXPECT_EQ(merc.Level, 200);
}

TEST_F(ItemsTest, UnlockAndPlacement) {
    int stageEvents = 0;
    GameRuntimeData::OnYongBingStageUp.Add([&](YongBingInst&) { ++stageEvents; });
    auto a = R->YongBingUnlock(1);
    // Unlocking an owned mercenary returns the same instance and raises no further event, so the
    // count below stays at 1.
    EXPECT_EQ(R->YongBingUnlock(1), a);
    EXPECT_EQ(stageEvents, 1);
    auto b = R->YongBingUnlock(2);
    auto c = R->YongBingUnlock(3);
    // Placement fills Left first and then Right. Once Left is vacated, the next mercenary goes
    // there again.
    R->YongBingUp(*b);
    EXPECT_EQ(b->UpPos, YongBingUpPosEnum::Left);
    R->YongBingUp(*c);
    EXPECT_EQ(c->UpPos, YongBingUpPosEnum::Right);
    R->YongBingDown(*b);
    R->YongBingUp(*a);  // only Right is taken
    EXPECT_EQ(a->UpPos, YongBingUpPosEnum::Left);
    // Placed mercenaries count towards the hero's attack.
    const int placed = R->TotalAttack();
    R->YongBingDown(*a);
    // The third mercenary stays placed on both sides of the comparison, so the difference is
    // exactly the attack of the one taken down.
    EXPECT_EQ(R->TotalAttack(), placed - a->Attack);
}

TEST_F(ItemsTest, SkillSumsMaxLevelAndFallbacks) {
    SkillInst skill(1000);
    EXPECT_FLOAT_EQ(skill.JianSheDamageFactor(), 0.45f);
    skill.Level = 3;
    float damage = 0, explosion = 0;
    // Damage and explosion gains add up over the levels reached, so level 3 counts rows 1, 2 and
    // 3. The cooldown further down is read from the row of level 3 alone.
    for (int l = 1; l <= 3; ++l) {
        damage += SkillInst::FindLevel(1000, l)->Damage;
        // The explosion value is stored as text, and a cell that does not parse as a number counts
        // as 0.
        explosion += static_cast<float>(
            cfg::NumberText::ParseNumber(SkillInst::FindLevel(1000, l)->ExplosionDamage).value_or(0));
    }
    EXPECT_FLOAT_EQ(skill.DamageFactorAdd(), damage);
    EXPECT_FLOAT_EQ(skill.DamageFactor(), skill.Skill().DamageFactor + damage);
    EXPECT_FLOAT_EQ(skill.ExplosionDamageFactorAdd(), explosion);
    const auto& row = *SkillInst::FindLevel(1000, 3);
    EXPECT_FLOAT_EQ(skill.CoolDown(), row.Cooldown);
    // An empty cell in the level row means that the skill's base value applies. The check runs
    // only when the table has such a cell.
    if (row.Duration.empty()) {
        EXPECT_FLOAT_EQ(skill.Duration(), skill.Skill().Duration);
    }
    if (row.Puncture.empty()) {
        EXPECT_EQ(skill.Puncture(), skill.Skill().Puncture);
    }
    EXPECT_EQ(skill.TuZhiMaterialId(), 14);

    const int top = skill.MaxLevel();
    ASSERT_GT(top, 3);
    // One level below the top leaves room for a single success, so the second LevelUp must fail
    // and leave the event count at 1.
    skill.Level = top - 1;
    R->JinBi = 999999;
    R->AddMaterial(14, 9999);
    EXPECT_TRUE(skill.CanLevelUp());
    int events = 0;
    GameRuntimeData::OnSkillLevelUp.Add([&](SkillInst&) { ++events; });
    EXPECT_TRUE(skill.LevelUp());
    EXPECT_TRUE(skill.IsMaxLevel());
    EXPECT_FALSE(skill.CanLevelUp());
    EXPECT_FALSE(skill.LevelUp());
    EXPECT_EQ(skill.Level, top);
    EXPECT_EQ(events, 1);
}

TEST_F(ItemsTest, SkillLevelUpCostsAndGainsAtStartMiddleAndCap) {
    const int id = 1000;
    SkillInst skill(id);
    const int top = skill.MaxLevel();
    ASSERT_GT(top, 3);
    int events = 0;
    GameRuntimeData::OnSkillLevelUp.Add([&](SkillInst&) { ++events; });
    const int manual = skill.TuZhiMaterialId();
    // AddMaterial can only raise the stock, so the number is written directly once the entry
    // exists. This allows going one below the price and back.
    auto setManuals = [&](int n) {
        if (!R->MaterialInst(manual)) R->AddMaterial(manual, 1);
        R->MaterialInst(manual)->Num = n;
    };
    // With a top level of 10 this visits 1, 5 and 9. A top above 3 keeps the three levels
    // distinct, for example 1, 2 and 3 when the top is 4.
    for (int level : {1, top / 2, top - 1}) {
        SCOPED_TRACE(level);
        skill.Level = level;
        const auto* now = SkillInst::FindLevel(id, level);
        const auto* next = SkillInst::FindLevel(id, level + 1);
        ASSERT_TRUE(now && next);
        // The current level's row prices the step to the next.
        EXPECT_EQ(skill.LevelUpJinBi(), now->CostJinbi);
        EXPECT_EQ(skill.LevelUpTuZhi(), now->CostShouce);
        ASSERT_GT(now->CostJinbi, 0);
        ASSERT_GT(now->CostShouce, 0);
        R->JinBi = now->CostJinbi;
        setManuals(now->CostShouce - 1);
        EXPECT_FALSE(skill.IsTuZhiEnough());  // one manual short
        EXPECT_FALSE(skill.CanLevelUp());
        setManuals(now->CostShouce);
        R->JinBi = now->CostJinbi - 1;
        EXPECT_FALSE(skill.CanLevelUp());  // one gold short
        R->JinBi = now->CostJinbi;
        EXPECT_TRUE(skill.IsTuZhiEnough());
        EXPECT_TRUE(skill.CanLevelUp());
        // Read before the step so that the check isolates one row: the current row sets the price,
        // while the next row supplies the added damage and the new cooldown.
        const float damage = skill.DamageFactorAdd();
        ASSERT_TRUE(skill.LevelUp());
        EXPECT_EQ(skill.Level, level + 1);
        EXPECT_FLOAT_EQ(skill.DamageFactorAdd(), damage + next->Damage);
        EXPECT_FLOAT_EQ(skill.CoolDown(), next->Cooldown);
    }
    EXPECT_EQ(skill.Level, top);
    EXPECT_TRUE(skill.IsMaxLevel());
    EXPECT_EQ(events, 3);
}
