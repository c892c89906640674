/*
 * Checks how equipment grows: which table row a quality and star select, what a level or quality
 * step costs and adds, what a weapon reset gives back, and how the critical roll treats its
 * limits. Expected values are mostly read from the same level-up table the pieces use, so the
 * tests follow changes in its figures. Pieces are either built on the spot or taken from the
 * record R, and some tests set Level or Quality directly to reach a case without playing up to it.
 */
#include "ItemsFixture.h"
#include "Main/Fight/JingShi/JingShiCombineInst.h"

namespace {

// The one table is read in two ways: by level for gold, drawings and attack, and by the key from
// StepRowKey for the level cap and the gain of a quality step.
const cfg::CfgEquipLevelUp& Row(int key) { return Base::Util::TablesUtil::Tables().TbEquipLevelUp().Get(key); }

// A piece whose gain factor is set by the test.
class GrowPiece : public EquipInst {
public:
    explicit GrowPiece(float grow) : _grow(grow) {}
    // The factor multiplies the row's quality gain, which lets a test produce an exact half.
    float Grow() const override { return _grow; }

private:
    float _grow;
};

// Puts the critical chance at a fixed value.
class FixedBaoji : public Main::Fight::JingShiModifier {
public:
    explicit FixedBaoji(float value) : _value(value) {}
    // Sets the base instead of adding to it, so the chance in the weapon's own row has no
    // influence on the roll.
    void OnModifyBaoji(Main::Fight::JingShiCombineInst&, Main::Fight::FloatNumeric& v) override { v.SetBase(_value); }

private:
    float _value;
};

}  // namespace

TEST_F(ItemsTest, StepRowsFollowQualityAndStar) {
    struct Case {
        int q, s, key;
    } cases[] = {{1, 0, 0}, {2, 0, 1},  {3, 0, 2},  {4, 0, 3},  {4, 2, 5}, {5, 0, 6},
                 {5, 3, 9}, {6, 0, 10}, {6, 4, 14}, {7, 0, 15}, {7, 5, 20}};
    // A quality takes one row per star, counting star 0. Qualities 1 to 3 take one each, quality 4
    // three, 5 four and 6 five, so quality 6 starts at 10 and its star 4 is row 14.
    for (const auto& c : cases) EXPECT_EQ(EquipInst::StepRowKey(c.q, c.s), c.key) << c.q << "_" << c.s;
    EXPECT_EQ(EquipInst::MaxStar(1), 0);
    EXPECT_EQ(EquipInst::MaxStar(3), 0);
    EXPECT_EQ(EquipInst::MaxStar(4), 2);
    EXPECT_EQ(EquipInst::MaxStar(7), 5);
}

TEST_F(ItemsTest, QualityStepsMoveStarThenQualityAndStopAtTheTop) {
    struct Case {
        int q, s, nq, ns;
    } cases[] = {{1, 0, 2, 0}, {3, 0, 4, 0}, {4, 0, 4, 1}, {4, 2, 5, 0}, {5, 3, 6, 0}, {6, 4, 7, 0}, {7, 4, 7, 5}};
    for (const auto& c : cases) {
        EquipInst piece(1, EquipTypeEnum::XiangLian);
        piece.Quality = c.q;
        piece.QualityStar = c.s;
        EXPECT_EQ(piece.NextQuality(), c.nq);
        EXPECT_EQ(piece.NextQualityStar(), c.ns);
        const int before = piece.Attack;
        // The gain belongs to the step being left, so its row is looked up before the quality
        // changes.
        const int gain = Row(EquipInst::StepRowKey(c.q, c.s)).LevelupQualityAddAttack;
        ASSERT_TRUE(piece.LevelUpQuality(false));
        EXPECT_EQ(piece.Quality, c.nq) << c.q << "_" << c.s;
        EXPECT_EQ(piece.QualityStar, c.ns) << c.q << "_" << c.s;
        EXPECT_EQ(piece.Attack, before + gain);
    }
    EquipInst top(1, EquipTypeEnum::XiangLian);
    top.Quality = 7;
    top.QualityStar = 5;
    int events = 0;
    GameRuntimeData::OnEquipLevelUpQuality.Add([&](EquipInst&) { ++events; });
    EXPECT_TRUE(top.IsQualityAndStarMax());
    EXPECT_FALSE(top.CanLevelUpQuality());
    EXPECT_FALSE(top.LevelUpQuality(true));
    EXPECT_EQ(top.Quality, 7);
    EXPECT_EQ(top.QualityStar, 5);
    EXPECT_EQ(top.NextQuality(), 7);
    // At the top the next star reads 0 while the next quality stays 7, so the two don't describe a
    // step; IsQualityAndStarMax is what tells.
    EXPECT_EQ(top.NextQualityStar(), 0);
    EXPECT_EQ(events, 0);
}

TEST_F(ItemsTest, LevelUpCostsAndGainsAtStartMiddleAndCap) {
    auto piece = R->Equip(1);
    ASSERT_TRUE(piece);
    const int cap = Row(0).MaxLevel;
    // Keeps the three levels tried below distinct; a cap of 2 would give 0, 1 and 1.
    ASSERT_GT(cap, 2);
    int events = 0;
    GameRuntimeData::OnEquipLevelUp.Add([&](EquipInst&) { ++events; });
    for (int level : {0, cap / 2, cap - 1}) {
        // Setting the level alone leaves Attack as it was, so the check below compares the change
        // and not the total.
        piece->Level = level;
        const int attack = piece->Attack;
        EXPECT_EQ(piece->LevelUpJingBi(), Row(level).CostJinbi);
        EXPECT_EQ(piece->LevelUpTuZhi(), Row(level).CostTuzhi);
        ASSERT_TRUE(piece->LevelUp(true)) << level;
        EXPECT_EQ(piece->Level, level + 1);
        EXPECT_EQ(piece->Attack, attack + Row(level + 1).Attack - Row(level).Attack);
    }
    EXPECT_EQ(events, 3);
    // At the step's cap nothing changes, and the queries say so whatever the stock.
    R->JinBi = 999999;
    R->AddMaterial(7, 9999);
    EXPECT_EQ(piece->Level, cap);
    EXPECT_FALSE(piece->CanLevelUp());
    EXPECT_FALSE(piece->CanLevelUpForTip());
    const int attack = piece->Attack;
    EXPECT_FALSE(piece->LevelUp(true));
    EXPECT_EQ(piece->Attack, attack);
    EXPECT_EQ(events, 3);
    // Raising the quality lifts the cap.
    piece->LevelUpQuality(false);
    // Row 1 is the step of quality 2, and the unchanged level is below its cap. The stock added
    // above covers the cost.
    EXPECT_EQ(piece->MaxLevel(), Row(1).MaxLevel);
    EXPECT_TRUE(piece->CanLevelUp());
}

TEST_F(ItemsTest, CanLevelUpNeedsGoldOnlyForTheButtonNotTheTip) {
    auto piece = R->Equip(1);
    R->JinBi = 0;
    R->AddMaterial(7, piece->LevelUpTuZhi());
    EXPECT_TRUE(piece->CanLevelUpForTip());
    EXPECT_FALSE(piece->CanLevelUp());
    // EquipHasUp is true with no gold at all, so it goes by the tip's rule and not the button's.
    EXPECT_TRUE(R->EquipHasUp());
    // Exactly the price is enough; no coin has to be left over.
    R->JinBi = piece->LevelUpJingBi();
    EXPECT_TRUE(piece->CanLevelUp());
}

TEST_F(ItemsTest, QualityGainIsRoundedHalfToEven) {
    GrowPiece piece(1.5f);
    piece.Quality = 1;
    // Only an odd gain times 1.5 ends in .5. A gain of 3 gives 4.5 and rounds to 4, where rounding
    // half up would give 5; a gain of 5 gives 7.5 and rounds to 8.
    ASSERT_EQ(Row(0).LevelupQualityAddAttack % 2, 1) << "row 0 gain should be odd for this case";
    const float exact = 1.5f * static_cast<float>(Row(0).LevelupQualityAddAttack);
    EXPECT_EQ(piece.LevelUpQualityAttackAdd(), Main::Fight::RoundHalfEven(static_cast<double>(exact)));
    EXPECT_EQ(piece.LevelUpQualityAttackAdd() % 2, 0);  // x.5 goes to the even neighbour
}

TEST_F(ItemsTest, WeaponResetReturnsWhatWasSpentAndKeepsCrystals) {
    auto weapon = R->WeaponNow();
    ASSERT_TRUE(weapon);
    EXPECT_EQ(weapon->TotalCostDuanZaoShi(), 0);
    struct Cost {
        int level, diamonds;
    } costs[] = {{0, 50}, {9, 50}, {10, 60}, {19, 60}, {25, 70}};
    // The price is 50 plus 10 for each full ten levels: level 25 has two of them, so 70.
    for (const auto& c : costs) {
        weapon->Level = c.level;
        EXPECT_EQ(weapon->ResetCostZuanShi(), c.diamonds) << c.level;
    }
    // The loop above left the level at 25, and the refund sums below start from level 0.
    weapon->Level = 0;
    const int startAttack = weapon->Attack;
    const int startQuality = weapon->Quality;
    for (int i = 0; i < 3; ++i) weapon->LevelUp(false);
    weapon->LevelUpQuality(false);
    weapon->LevelUpQuality(false);
    int64_t gold = 0, drawings = 0;
    for (int l = 0; l < 3; ++l) gold += Row(l).CostJinbi, drawings += Row(l).CostTuzhi;
    // Both steps are priced at star 0, which holds as long as the weapon starts at quality 3 or
    // lower; from quality 4 on a step raises the star first.
    const int64_t stones = EquipInst::EquipLevelUpByQuality(startQuality, 0).LevelupCostDuanzaoshi +
                           EquipInst::EquipLevelUpByQuality(startQuality + 1, 0).LevelupCostDuanzaoshi;
    EXPECT_EQ(weapon->ResetReturnJinBi(), gold);
    EXPECT_EQ(weapon->ResetReturnTuZhi(), drawings);
    EXPECT_EQ(weapon->ResetReturnDuanZhaoShi(), stones);

    auto crystal = GrantCrystals(CrystalOfSlot(1), 1).front();
    ASSERT_TRUE(R->EquipJingShi(crystal));
    int resets = 0;
    GameRuntimeData::OnEquipReset.Add([&](EquipInst&) { ++resets; });
    weapon->Reset();
    EXPECT_EQ(weapon->Level, 0);
    // Attack must lose the gains of the levels and of the quality steps alike, while the mounted
    // crystal stays.
    EXPECT_EQ(weapon->Attack, startAttack);
    EXPECT_EQ(weapon->Quality, startQuality);
    EXPECT_EQ(weapon->QualityStar, 0);
    EXPECT_EQ(weapon->JingShiInsts().size(), 1u);
    EXPECT_EQ(resets, 1);
}

TEST_F(ItemsTest, WeaponSkillUnlockFollowsTheRowsSkillQualities) {
    auto weapon = R->WeaponNow();
    const auto& row = weapon->Weapon();
    weapon->Quality = row.Skill1quality - 1;
    EXPECT_FALSE(weapon->IsSkillUnlock(1));
    weapon->Quality = row.Skill1quality;
    EXPECT_TRUE(weapon->IsSkillUnlock(1));
    // Compared with the row and not with a fixed answer, as the third skill may share the first
    // one's quality.
    EXPECT_EQ(weapon->IsSkillUnlock(3), weapon->Quality >= row.Skill3quality);
    // Skills are numbered 1 to 3; another number throws instead of reading as locked.
    EXPECT_THROW(weapon->IsSkillUnlock(4), std::out_of_range);
    EXPECT_TRUE(WeaponInst(2).IsSpreadGun());
    EXPECT_FALSE(weapon->IsSpreadGun());
}

TEST_F(ItemsTest, CriticalRollAtChanceZeroAndNinetyNine) {
    auto weapon = R->WeaponNow();
    auto group = [](float value) {
        auto combine = std::make_shared<Main::Fight::JingShiCombineInst>();
        combine->JingShiModifier = std::make_shared<FixedBaoji>(value);
        return std::vector<std::shared_ptr<Main::Fight::JingShiCombineInst>>{combine};
    };
    const auto zero = group(0.0f), high = group(99.0f);
    int zeroHits = 0, highHits = 0;
    // With one success in a hundred, 2000 rolls give about 20 hits, so the bounds 0 and 60 are far
    // enough away for chance not to break the test. At 99 each possible draw succeeds, so not one
    // miss is allowed.
    for (int i = 0; i < 2000; ++i) {
        zeroHits += weapon->RandomBaoji(zero) ? 1 : 0;
        highHits += weapon->RandomBaoji(high) ? 1 : 0;
    }
    EXPECT_GT(zeroHits, 0);   // a draw of 0 still succeeds
    EXPECT_LT(zeroHits, 60);  // about one in a hundred
    EXPECT_EQ(highHits, 2000);
    // Without a battle the roll uses the row's chance alone and never fails.
    EXPECT_NO_THROW(weapon->RandomBaoji());
}
