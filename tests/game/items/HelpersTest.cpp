/*
 * Checks the stateless helpers (prices, number texts, lookups, asset paths, geometry) against
 * fixed expected values, and the helpers that work on the record R (chest draws, achievement
 * progress and reports) by preparing R first. Chest draws change a countdown in R, so their order
 * within a test matters. The report tests swap in a platform object that writes into a local
 * vector, then put the process-wide platform settings back at the end.
 */
#include "ItemsFixture.h"
#include "Main/Common/GameHelper.h"
#include "Main/Common/GameUtils.h"
#include "Main/Common/TableHelper.h"
#include "SDK/RankManager.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"

using GM::GameHelper;
using GM::GameUtils;
using GM::TableHelper;

TEST_F(ItemsTest, SpeedUpCostTable) {
    struct Case {
        int64_t seconds;
        int cost;
    } cases[] = {{3 * 3600 + 29 * 60 + 59, 42}, {59, 0}, {8 * 3600, 96}, {0, 0}, {-500, 0}, {60, 0}, {3 * 60, 1}};
    // An hour costs 12 and a minute 0.2, rounded: 3 h 29 min is 36 + 5.8, so 42. Three minutes are
    // 0.6 and cost 1, while one minute is 0.2 and free. Negative time costs nothing.
    for (const auto& c : cases) EXPECT_EQ(GameUtils::SpeedUpCostZuanShi(c.seconds), c.cost) << c.seconds;
}

TEST_F(ItemsTest, ShortNumberTexts) {
    struct Case {
        int64_t num;
        std::string text;
    } cases[] = {{999, "999"}, {1500, "1.5K"}, {1250, "1.2K"}, {2000000, "2M"}, {1000, "1K"}, {0, "0"}};
    // A trailing zero is dropped, so 1000 is 1K and not 1.0K. 1250 is exactly 1.25 thousand, and
    // the half goes to the even digit, giving 1.2K.
    for (const auto& c : cases) EXPECT_EQ(GameHelper::FormatNum(c.num, 1), c.text) << c.num;
    // Below a thousand a fractional number shows two decimals even though 1 is passed; the
    // argument shows its effect from the thousands up.
    EXPECT_EQ(GameHelper::FormatNum(12.345f, 1), "12.35");
    EXPECT_EQ(GameHelper::FormatNum(2500.0f, 1), "2.5K");
}

TEST_F(ItemsTest, FixedLookupTables) {
    EXPECT_EQ(GameUtils::QualityTextId(1), "448");
    EXPECT_EQ(GameUtils::QualityTextId(7), "454");
    EXPECT_EQ(GameUtils::QualityColorHex(1), "#9196B8");
    EXPECT_EQ(GameUtils::QualityColorHex(6), "#EC3838");
    EXPECT_EQ(GameUtils::QualityColorHex(7), "#000000");
    EXPECT_EQ(GameHelper::QualityFontMaterial(7), "FontMaterials/DouyinSansBold Atlas Material_Quality7");
    // Quality 3 has no material of its own number and gets this shared one. The spelling is part
    // of the asset path and has to stay as it is.
    EXPECT_EQ(GameHelper::QualityFontMaterial(3), "FontMaterials/DouyinSansBold Atlas Material_balck56");
    struct Tz {
        int type, material;
    } tz[] = {{1, 6}, {2, 7}, {5, 10}, {6, 11}, {0, 11}};
    // Types 1 to 6 map to type + 5, as in 5 to 10; type 0 falls through to the same material as
    // type 6.
    for (const auto& t : tz) EXPECT_EQ(GameUtils::EquipTuZhiMaterialId(t.type), t.material);
    struct Manual {
        int skill, material;
    } manuals[] = {{1000, 14}, {6000, 44}, {13000, 20}, {14000, 0}, {15000, 24}};
    // The ids follow no formula, so a new skill needs its own entry; 14000 shows that a skill may
    // have no material, given as 0.
    for (const auto& m : manuals) EXPECT_EQ(GameUtils::SkillTuZhiMaterialId(m.skill), m.material);
    EXPECT_EQ(GameUtils::LanName("zhTw"), "繁体中文");
    EXPECT_EQ(GameUtils::LanName("xby"), "Español");
    EXPECT_EQ(GameUtils::LanName("de"), "Deutsch");
    EXPECT_TRUE(GameUtils::ZombieIsFly(1));
    EXPECT_FALSE(GameUtils::ZombieIsFly(2));
    EXPECT_TRUE(GameUtils::ZombieIsRemoteAttack(67));
    EXPECT_FALSE(GameUtils::ZombieIsRemoteAttack(1));
    EXPECT_EQ(TableHelper::BuildNameId(BuildTypeEnum::DangAnGuan), "1029");
    EXPECT_EQ(TableHelper::BuildNameId(BuildTypeEnum::HeDan), "");
    EXPECT_EQ(TableHelper::BuildDefaultPos(BuildTypeEnum::DangAnGuan), (eng::Vector3{-3.5f, 1, 0}));
    EXPECT_EQ(TableHelper::BuildDefaultPos(BuildTypeEnum::House), (eng::Vector3{0, 0, 0}));
    // A value past the ten building types gets the origin, the same answer as the house, so the
    // result alone doesn't tell an unknown type from the house.
    EXPECT_EQ(TableHelper::BuildDefaultPos(static_cast<BuildTypeEnum>(11)), (eng::Vector3{0, 0, 0}));
    EXPECT_EQ(TableHelper::YaoShiMaterialId(T().TbBaoXiang().Get(2)), 48);
    EXPECT_EQ(TableHelper::YaoShiMaterialId(T().TbBaoXiang().Get(3)), 0);
}

TEST_F(ItemsTest, ResourcePaths) {
    struct Case {
        int id;
        std::string path;
    } zombies[] = {{1, "Spine/Zombie/1/飞头僵尸_SkeletonData"},    {23, "Spine/Zombie/9/双头僵尸_SkeletonData"},
                   {46, "Spine/Zombie/9/双头僵尸_SkeletonData"},   {24, "Spine/Zombie/1/飞头僵尸_SkeletonData"},
                   {45, "Spine/Zombie/22/钻地僵尸_SkeletonData"},  {54, "Spine/Zombie/47/扫雷僵尸_SkeletonData"},
                   {60, "Spine/Zombie/53/瞬移僵尸_SkeletonData"},  {68, "Spine/Zombie/68/第五使徒0_SkeletonData"},
                   {70, "Spine/Zombie/1/女僵尸拆分_SkeletonData"}, {0, "Spine/Zombie/1/女僵尸拆分_SkeletonData"}};
    // Ids 24 to 46 reuse the looks of 1 to 23: 24 and 45 lead to folders 1 and 22, and 46 to the
    // folder of 23, which is 9. Later ids are shifted by 7, as 54 to 47 and 60 to 53. Ids without
    // a rule, here 0 and 70, share one fallback.
    for (const auto& z : zombies) EXPECT_EQ(GameUtils::ZombieSpinePath(z.id), z.path) << z.id;
    EXPECT_EQ(GameUtils::YongBingSpinePath(11), "Spine/YongBing/电磁专家/佣兵_SkeletonData");
    EXPECT_EQ(GameUtils::YongBingSpinePath(1), "Spine/YongBing/炸弹人/佣兵_SkeletonData");
    auto anims = GameUtils::YongBingAnimNames(12);
    EXPECT_EQ(anims.IdleAnim, "bing chui zhan shi/daiji5");
    EXPECT_EQ(anims.WalkAnim, "bing chui zhan shi/yidong5");
    EXPECT_EQ(anims.AttackAnim, "bing chui zhan shi/gongji3");
    // An unknown id still yields a playable name, here the idle one for walking, instead of
    // failing.
    EXPECT_EQ(GameUtils::YongBingAnimNames(99).WalkAnim, "daiji");
    EXPECT_EQ(GameUtils::MaterialSpritePath(47), "Material/47");
    EXPECT_EQ(GameUtils::JingShiZhuanShuIconPath(5), "JingShi/5z");
    EXPECT_EQ(GameUtils::JingShiSmallIconPath(2), "JingShi/2s");
    EXPECT_EQ(GameUtils::JingShiEquipIconPath(3), "JingShi/equip3");
    struct Weapon {
        int id;
        std::optional<std::string> attachment;
    } weapons[] = {{1, "6"}, {3, "1"}, {8, "8"}, {9, std::nullopt}, {10, "10"}, {12, "qiang9.1"}, {14, "12"}};
    // The attachment name isn't the weapon id (3 gives "1", 14 gives "12"), and an empty optional
    // marks a weapon without one, so callers must test it before use.
    for (const auto& w : weapons) EXPECT_EQ(GameHelper::WeaponAttachment(w.id), w.attachment) << w.id;
    EXPECT_EQ(GameHelper::YongBingAttachment(7), "bingbaoqiangshou");
    EXPECT_EQ(GameHelper::YongBingAttachment(4), std::nullopt);
    EXPECT_EQ(GameHelper::HeroSkinName(2), "no.2");
    EXPECT_EQ(GameHelper::HeroSkinName(1), "Mossbeard");
}

TEST_F(ItemsTest, GeometryHelpers) {
    const eng::Vector2 origin{0, 0}, right{1, 0};
    // The arguments are the ray's origin and direction, then the two ends of the segment. The ray
    // runs along the x axis and meets the upright segment at (2, 0).
    auto hit = GameUtils::CalculateIntersection(origin, right, {2, -1}, {2, 1});
    ASSERT_TRUE(hit);
    EXPECT_FLOAT_EQ(hit->X, 2);
    EXPECT_FALSE(GameUtils::CalculateIntersection(origin, {-1, 0}, {2, -1}, {2, 1}));  // pointing away
    EXPECT_FALSE(GameUtils::CalculateIntersection(origin, right, {0, 1}, {3, 1}));     // parallel
    auto end = GameUtils::CalculateIntersection(origin, right, {2, -1}, {2, 0});       // through the end point
    ASSERT_TRUE(end);
    EXPECT_FLOAT_EQ(end->Y, 0);
    // A ray starting on the segment meets it at parameter 0, unless a minimum parameter is asked.
    EXPECT_TRUE(GameUtils::CalculateIntersection({2, 0}, {-1, 1}, {2, -1}, {2, 1}));
    // The minimum excludes the hit at parameter 0, so a ray that starts on a segment doesn't meet
    // that same segment. The next check shows that a hit further along, at parameter 2, is kept.
    EXPECT_FALSE(GameUtils::CalculateIntersection({2, 0}, {-1, 1}, {2, -1}, {2, 1}, 1e-4f));
    EXPECT_TRUE(GameUtils::CalculateIntersection(origin, right, {2, -1}, {2, 1}, 1e-4f));
    std::vector<eng::Vector2> points = {{3, 0}, {0, 2}, {-2, 0}};
    // The distances are 3, 2 and 2; only a strictly smaller one replaces the best so far, so the
    // order of the points decides a tie.
    auto nearest = GameUtils::FindMinDistance(points, origin, [](const eng::Vector2& p) { return p; });
    EXPECT_EQ(*nearest, (eng::Vector2{0, 2}));  // first of the two at distance 2
    EXPECT_FALSE(
        GameUtils::FindMinDistance(std::vector<eng::Vector2>{}, origin, [](const eng::Vector2& p) { return p; }));
    // The midpoint weighs the three points 1/4, 1/2 and 1/4: x is 0 + 0.5 + 0.5 and y is 0 + 1 +
    // 0.
    EXPECT_EQ(GameUtils::Bezier(0.5f, {0, 0}, {1, 2}, {2, 0}), (eng::Vector2{1, 1}));
    EXPECT_FLOAT_EQ(GameUtils::ConvertPxToUnit(1170), eng::Camera::DefaultOrthographicSize);
}

TEST_F(ItemsTest, CrystalChestGuaranteesEveryTenthDrawAndResets) {
    for (int chest : {1, 2}) {
        const auto& row = T().TbBaoXiang().Get(chest);
        ASSERT_EQ(R->StoreBaoXiangMustRemainNum[chest], 10);
        // Each ordinary draw lowers the countdown by one, leaving 1 after the ninth; the tenth is
        // then the guaranteed one and sets it back to 10.
        for (int i = 1; i <= 9; ++i) {
            auto c = TableHelper::RandomJingShi(row);
            ASSERT_TRUE(c);
            // The weighted draw may give only a quality whose weight in the chest's row is above
            // 0.
            EXPECT_GT(TableHelper::QualityProb(row, c->Quality), 0.0f) << "weighted draw gave an unweighted quality";
            EXPECT_EQ(R->StoreBaoXiangMustRemainNum[chest], 10 - i);
        }
        auto guaranteed = TableHelper::RandomJingShi(row);
        ASSERT_TRUE(guaranteed);
        // The guaranteed quality depends on the chest: 3 for the first, 4 for the second.
        EXPECT_EQ(guaranteed->Quality, chest == 1 ? 3 : 4);
        EXPECT_EQ(R->StoreBaoXiangMustRemainNum[chest], 10);
    }
    // A counter missing from the record counts as 0: the draw is the guaranteed one and the counter starts over.
    R->StoreBaoXiangMustRemainNum.erase(1);
    EXPECT_EQ(TableHelper::RandomJingShi(T().TbBaoXiang().Get(1))->Quality, 3);
    EXPECT_EQ(R->StoreBaoXiangMustRemainNum[1], 10);
}

TEST_F(ItemsTest, DeviceChestFollowsTheBagSize) {
    const auto& chest = T().TbBaoXiang().Get(3);
    R->HouseEquipInsts.clear();
    R->HouseEquipUnlockIds = {2, 3};
    // An empty bag gives device 9 nine times running, which also shows that drawing doesn't put
    // the device into the bag.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(TableHelper::RandomHouseEquip(chest)->DataId, 9);
    // The tenth draw is guaranteed, and this wins over the rule for an empty bag: it comes from
    // the unlocked ids at quality 3.
    auto guaranteed = TableHelper::RandomHouseEquip(chest);
    EXPECT_EQ(guaranteed->Quality, 3);
    EXPECT_TRUE(guaranteed->DataId == 2 || guaranteed->DataId == 3);
    R->HouseEquipInsts = {std::make_shared<HouseEquipInst>(1, 1)};
    // With one device in the bag the draw is fixed at 8; from two devices on it picks among the
    // unlocked ids.
    EXPECT_EQ(TableHelper::RandomHouseEquip(chest)->DataId, 8);
    R->HouseEquipInsts.push_back(std::make_shared<HouseEquipInst>(1, 1));
    auto drawn = TableHelper::RandomHouseEquip(chest);
    EXPECT_TRUE(drawn->DataId == 2 || drawn->DataId == 3);
    // The draw fills in neither skills nor Id, so code that needs them must set them itself.
    EXPECT_TRUE(drawn->SkillIds.empty());
    EXPECT_TRUE(drawn->Id.empty());
}

TEST_F(ItemsTest, AchievementProgressFromTheRecord) {
    R->BaoXiangOpenCount = 7;
    // Larger than 32 bits can hold, so the count has to stay 64 bits wide all the way to the
    // progress.
    R->KillMonsterCount = 5000000000LL;
    R->HouseInst.Level = 12;
    // Progress counts the levels passed, one fewer than the unlocked level: 6 gives 5 for
    // achievement 9.
    R->UnlockLevelId = 6;
    R->JingHeComposeCount = 4;
    R->YongBingUnlock(1);
    R->YongBingUnlock(2);
    R->WeaponUnlock(3);
    // Three devices but two different ids, 1 and 5, so achievements 11 and 12 count 2: duplicates
    // of another quality add nothing.
    R->HouseEquipInsts = {std::make_shared<HouseEquipInst>(1, 1), std::make_shared<HouseEquipInst>(1, 2),
                          std::make_shared<HouseEquipInst>(5, 1)};
    R->Achievement(15).FinishCount = 1;
    const auto& rows = T().TbAchievement();
    struct Case {
        int id;
        int64_t num, total;
    } cases[] = {{1, 7, rows.Get(1).MatchCount},
                 {4, 5000000000LL, rows.Get(4).MatchCount},
                 {5, 12, rows.Get(5).MatchCount},
                 {7, 2, rows.Get(7).MatchCount},
                 {8, 2, static_cast<int64_t>(T().TbYongBing().DataList().size())},
                 {9, 5, rows.Get(9).MatchCount},
                 {11, 2, rows.Get(11).MatchCount},
                 {12, 2, static_cast<int64_t>(HouseEquipInst::ValidHouseEquip().size())},
                 {13, 2, rows.Get(13).MatchCount},
                 {14, 2, static_cast<int64_t>(T().TbWeapon().DataList().size())},
                 {15, 1, 1},
                 {17, 4, rows.Get(17).MatchCount}};
    // Achievements 8, 12 and 14 ask for a complete collection, so their total comes from the
    // number of entries that exist and not from the row's MatchCount.
    for (const auto& c : cases) {
        auto progress = TableHelper::AchieveNum(rows.Get(c.id));
        EXPECT_EQ(progress.Num, c.num) << c.id;
        EXPECT_EQ(progress.Total, c.total) << c.id;
    }
    // A target of 0 is complete, not a division by zero.
    AchieveNum empty(0, 0);
    EXPECT_TRUE(empty.IsComplete());
    EXPECT_DOUBLE_EQ(empty.Percent(), 100.0);
    EXPECT_DOUBLE_EQ(AchieveNum(5, 10).Percent(), 50.0);
}

namespace {

// Platform achievements that record what is reported.
class RecordingPlatform : public Base::Util::ILeaderboardPlatform {
public:
    explicit RecordingPlatform(std::vector<std::string>& reported) : _reported(reported) {}
    void Authenticate(Done) override {}
    void ReportScore(const std::string&, int64_t, Done) override {}
    // Keeps the id alone and never calls Done, so the tests see what was sent without any reply
    // from the platform.
    void ReportProgress(const std::string& id, double, Done) override { _reported.push_back(id); }
    void ShowLeaderboardUI() override {}

private:
    // Refers to the test's own vector, which must outlive this object's use as the platform.
    std::vector<std::string>& _reported;
};

}  // namespace

TEST_F(ItemsTest, ReportsGoOutUnlessTheRewardIsTaken) {
    std::vector<std::string> reported;
    const std::string platform = eng::Application::PlatformName();
    eng::Application::SetPlatformName("IPhonePlayer");
    Base::Util::RankManager::SetPlatform(std::make_shared<RecordingPlatform>(reported));
    R->WeaponUnlock(4);
    // Unlocking one weapon moves two achievements, 13 and then 14, and the comparison fixes that
    // order too.
    EXPECT_EQ(reported, (std::vector<std::string>{T().TbAchievement().Get(13).GamecenterId,
                                                  T().TbAchievement().Get(14).GamecenterId}));
    reported.clear();
    // A received reward silences only its own achievement; 14 is still reported by the next
    // unlock.
    R->Achievement(13).IsReceived = true;
    R->WeaponUnlock(5);
    EXPECT_EQ(reported, (std::vector<std::string>{T().TbAchievement().Get(14).GamecenterId}));
    reported.clear();
    R->WeaponUnlock(5);  // already owned: nothing
    EXPECT_TRUE(reported.empty());
    // Detached before the local vector goes away, as the recorder would otherwise write through a
    // dead reference in a later test.
    Base::Util::RankManager::SetPlatform(nullptr);
    eng::Application::SetPlatformName(platform);
}

namespace {

// Platform achievements that record the percent reported.
class PercentPlatform : public Base::Util::ILeaderboardPlatform {
public:
    explicit PercentPlatform(std::vector<double>& percents) : _percents(percents) {}
    void Authenticate(Done) override {}
    void ReportScore(const std::string&, int64_t, Done) override {}
    void ReportProgress(const std::string&, double percent, Done) override { _percents.push_back(percent); }
    void ShowLeaderboardUI() override {}

private:
    std::vector<double>& _percents;
};

}  // namespace

TEST_F(ItemsTest, AnAchievementWithoutARuleCountsZeroOfItsTarget) {
    std::vector<double> percents;
    const std::string platform = eng::Application::PlatformName();
    eng::Application::SetPlatformName("IPhonePlayer");
    Base::Util::RankManager::SetPlatform(std::make_shared<PercentPlatform>(percents));
    // A copy of the row, so that the changes below don't reach the shared table.
    cfg::CfgAchievement unknown = T().TbAchievement().Get(15);
    unknown.Id = 99;  // no progress rule: 0 of the row's target, never complete
    unknown.MatchCount = 5;
    EXPECT_EQ(TableHelper::AchieveNum(unknown).Num, 0);
    EXPECT_EQ(TableHelper::AchieveNum(unknown).Total, 5);
    EXPECT_FALSE(TableHelper::AchieveNum(unknown).IsComplete());
    TableHelper::Report(unknown);
    cfg::CfgAchievement noTarget = T().TbAchievement().Get(1);
    noTarget.MatchCount = 0;  // a target of 0 is reached, not a division by zero
    // The percent must come out as exactly 100, where 0 divided by 0 would send a value that is
    // not a number.
    TableHelper::Report(noTarget);
    R->BaoXiangOpenCount = 5;
    TableHelper::Report(T().TbAchievement().Get(1));
    const double half = 100.0 * 5 / static_cast<double>(T().TbAchievement().Get(1).MatchCount);
    // Stops here if a report is missing, since the lines below index the vector. The order is that
    // of the three Report calls: no rule, no target, partial progress.
    ASSERT_EQ(percents.size(), 3u);
    EXPECT_DOUBLE_EQ(percents[0], 0.0);
    EXPECT_DOUBLE_EQ(percents[1], 100.0);
    EXPECT_NEAR(percents[2], half, 1e-4);
    Base::Util::RankManager::SetPlatform(nullptr);
    eng::Application::SetPlatformName(platform);
}
