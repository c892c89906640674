/*
 * Checks how the house, its device slots and the devices mounted on them change one player record
 * and its totals. The tests work on the record R: a device enters the bag list, a slot takes it
 * out of there, and the house and attack totals are then read back through registered affix and
 * crystal modifiers. Expected values come partly from the loaded tables and partly from fixed
 * numbers, such as a starting house health of 3000 and defence of 1. The events and the skill
 * factory are static, so handlers are added just before the step they observe, and tests that
 * register modifiers call Init both before and after.
 */
#include <set>

#include "ItemsFixture.h"
#include "Main/Fight/JingShi/JingShiCombineInst.h"

namespace {

const cfg::CfgHouseLevelUp& HouseRow(int level) { return Base::Util::TablesUtil::Tables().TbHouseLevelUp().Get(level); }

// Opens the part first, so callers need not care whether the record already has it; opening a part
// twice adds no second slot. The result refers to the slot object behind the list's pointer, so it
// stays valid when a later call adds another slot to the list.
HousePartInst& Slot(GameRuntimeData& r, HousePartEnum part) {
    r.HouseInst.UnlockHousePart(part);
    for (auto& s : r.HousePartInsts)
        if (s->Part == part) return *s;
    throw std::logic_error("no slot");
}

}  // namespace

TEST_F(ItemsTest, HouseLevelStepsTakeHealthOrDefenceAndStopAtTheTop) {
    auto& house = R->HouseInst;
    ASSERT_EQ(house.Level, 1);
    EXPECT_FALSE(house.NeedStageUp());
    EXPECT_EQ(house.LevelUpTuZhi(), HouseRow(1).LevelupCost);
    ASSERT_TRUE(house.LevelUp());
    // A level up adds the difference between two neighbouring rows to the current health instead
    // of overwriting it, so the starting 3000 is kept.
    EXPECT_EQ(house.Health, 3000 + HouseRow(2).Health - HouseRow(1).Health);
    EXPECT_EQ(house.Level, 2);

    // The first level with a stage cost is looked up in the table, so the test does not depend on
    // where the table places it.
    int stageLevel = 0;
    for (const auto& row : T().TbHouseLevelUp().DataList())
        if (row.StageupCost > 0) {
            stageLevel = row.Level;
            break;
        }
    ASSERT_GT(stageLevel, 0);
    house.Level = stageLevel;
    EXPECT_TRUE(house.NeedStageUp());
    EXPECT_EQ(house.StageUpMaterial(), HouseRow(stageLevel).StageupCost);
    // Setting Level directly leaves Defense as it was, so the value is read here and just the row
    // difference is checked after the stage up.
    const int defense = house.Defense;
    ASSERT_TRUE(house.StageUp());
    EXPECT_EQ(house.Defense, defense + HouseRow(stageLevel + 1).Defense - HouseRow(stageLevel).Defense);

    // The top level has no following row: both gains must be 0, and a refused step must leave
    // Level unchanged.
    house.Level = HouseInst::MaxLevel();
    EXPECT_EQ(house.LevelUpAddHealth(), 0);
    EXPECT_EQ(house.StageUpAddDefense(), 0);
    EXPECT_FALSE(house.LevelUp());
    EXPECT_FALSE(house.StageUp());
    EXPECT_EQ(house.Level, HouseInst::MaxLevel());
}

TEST_F(ItemsTest, SlotsOpenAtTheirLevels) {
    struct Case {
        HousePartEnum part;
        int level;
    } cases[] = {{HousePartEnum::LeftPaoTa, 0},
                 {HousePartEnum::HeXin, 15},
                 {HousePartEnum::RightPaoTa, 25},
                 {HousePartEnum::JiGuan, 45}};
    for (const auto& c : cases) EXPECT_EQ(HouseInst::UnlockHousePartLevel(c.part), c.level);
    EXPECT_TRUE(R->HouseInst.IsPartUnlock(HousePartEnum::LeftPaoTa));
    EXPECT_FALSE(R->HouseInst.IsPartUnlock(HousePartEnum::HeXin));
    // The new record already has the level 0 slot. Opening HeXin twice must add one slot, giving 1
    // + 1 = 2.
    R->HouseInst.UnlockHousePart(HousePartEnum::HeXin);
    R->HouseInst.UnlockHousePart(HousePartEnum::HeXin);
    EXPECT_EQ(R->HousePartInsts.size(), 2u);
}

TEST_F(ItemsTest, OnlyACoreDeviceAddsItsOwnHealthToTheHouse) {
    auto device = std::make_shared<HouseEquipInst>(19, 1);
    // Equip accepts a device only from the bag, so it is put there first.
    R->HouseEquipInsts.push_back(device);
    ASSERT_TRUE(Slot(*R, HousePartEnum::LeftPaoTa).Equip(device));
    EXPECT_EQ(R->HouseInst.FinalHealth(), 3000);
    // Unmounting puts the device back in the bag, which is what lets the next slot accept it.
    Slot(*R, HousePartEnum::LeftPaoTa).UnEquip();
    ASSERT_TRUE(Slot(*R, HousePartEnum::HeXin).Equip(device));
    EXPECT_EQ(R->HouseInst.FinalHealth(), 3000 + device->FinalHealth());
    EXPECT_EQ(device->FinalHealth(), device->Health);
    EXPECT_EQ(R->HouseInst.FinalDefense(), 1);
}

namespace {

// An affix that adds a flat amount to the house's health and defence and the hero's attack.
class FlatAffix : public Main::Fight::HouseEquipSkillModifier {
public:
    void OnModifyHealth(HouseEquipInst&, int, Main::Fight::FloatNumeric& v) override { v.AddBase(100); }
    void OnModifyDefense(HouseEquipInst&, int, Main::Fight::FloatNumeric& v) override { v.AddBase(2); }
    void OnModifyAttack(HouseEquipInst&, int, Main::Fight::FloatNumeric& v) override { v.AddBase(7); }
};

}  // namespace

TEST_F(ItemsTest, AffixesOfEverySlotReachTheHouseTotals) {
    Main::Fight::SkillFactory::Init();
    Main::Fight::SkillFactory::RegisterHouseEquipSkillModifier(1, std::make_shared<FlatAffix>());
    auto device = std::make_shared<HouseEquipInst>(8, 1);
    // The same affix id stands here twice and both entries count: health 2 x 100 = 200, defence 2
    // x 2 = 4, attack 2 x 7 = 14.
    device->SkillIds = {1, 1};
    R->HouseEquipInsts.push_back(device);
    // Read before mounting, so the later check isolates what the device and its two affixes add.
    const int attack = R->TotalAttack();
    Slot(*R, HousePartEnum::LeftPaoTa).Equip(device);  // a turret slot: affixes count, own health does not
    EXPECT_EQ(R->HouseInst.FinalHealth(), 3000 + 200);
    EXPECT_EQ(R->HouseInst.FinalDefense(), 1 + 4);
    EXPECT_EQ(R->TotalAttack(), attack + device->Attack + 14);
    // The factory is shared by the whole test program, so the registration of FlatAffix must not
    // outlast this test.
    Main::Fight::SkillFactory::Init();
}

TEST_F(ItemsTest, MountingSavesAndSendsTheOldDeviceBack) {
    auto first = std::make_shared<HouseEquipInst>(1, 1);
    auto second = std::make_shared<HouseEquipInst>(2, 1);
    R->AddHouseEquipInst({first, second});
    std::vector<std::string> events;
    // The handlers are added after the grant, so the change event of the grant itself is not in
    // the list.
    GameRuntimeData::OnHouseEquipChange.Add([&] { events.push_back("change"); });
    GameRuntimeData::OnHouseEquip.Add(
        [&](HouseEquipInst& d) { events.push_back("equip " + std::to_string(d.DataId)); });
    GameRuntimeData::OnHouseUnEquip.Add(
        [&](HouseEquipInst& d) { events.push_back("unequip " + std::to_string(d.DataId)); });
    auto& slot = Slot(*R, HousePartEnum::LeftPaoTa);
    slot.Equip(first);
    // The slot is occupied, so this is an unmount followed by a mount. The bag goes from {second}
    // to {first}, with a change event before "unequip 1" and another before "equip 2".
    slot.Equip(second);
    EXPECT_EQ(slot.EquipInst, second);
    EXPECT_EQ(R->HouseEquipInsts, (std::vector<HouseEquipInstPtr>{first}));
    EXPECT_EQ(events, (std::vector<std::string>{"change", "equip 1", "change", "unequip 1", "change", "equip 2"}));
    // Nothing here saves explicitly, so finding the second device in the loaded record shows that
    // Equip has saved. The loaded record holds other objects, hence the comparison by Id rather
    // than by pointer.
    auto saved = GameRuntimeData::Load(GameRuntimeData::SaveId);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->HousePartInsts[0]->EquipInst->Id, second->Id);
    slot.UnEquip();
    EXPECT_FALSE(slot.HasEquip());
    EXPECT_EQ(R->HouseEquipInsts.back(), second);
    events.clear();
    slot.UnEquip();  // empty slot: nothing
    EXPECT_TRUE(events.empty());
}

TEST_F(ItemsTest, DeviceLevelRowsAtStartMiddleAndTheCapOf200) {
    HouseEquipInst device(1, 1);
    int events = 0;
    GameRuntimeData::OnHouseEquipLevelUp.Add([&](HouseEquipInst&) { ++events; });
    // Level is set by hand and Attack and Health carry over from the previous round, so each round
    // reads them afresh and compares just the step between rows level and level + 1.
    for (int level : {0, 100, 199}) {
        device.Level = level;
        const auto* now = HouseEquipInst::LevelUpInfo(level);
        const auto* next = HouseEquipInst::LevelUpInfo(level + 1);
        ASSERT_TRUE(now && next) << level;
        EXPECT_EQ(device.LevelUpJingBi(), now->LevelupCostJinbi);
        EXPECT_EQ(device.LevelUpTuZhi(), now->LevelupCostZujian);
        const int attack = device.Attack, health = device.Health;
        ASSERT_TRUE(device.LevelUp());
        EXPECT_EQ(device.Attack, attack + next->Attack - now->Attack);
        EXPECT_EQ(device.Health, health + next->Health - now->Health);
    }
    EXPECT_EQ(device.Level, 200);
    EXPECT_FALSE(device.LevelUp());
    EXPECT_EQ(device.Level, 200);
    // Three successful steps raise three events; the refused one at 200 raises none.
    EXPECT_EQ(events, 3);
    // Past the cap the two lookups differ: LevelUpInfo returns null, while the cost query throws.
    EXPECT_EQ(HouseEquipInst::LevelUpInfo(201), nullptr);
    device.Level = 201;
    EXPECT_THROW(device.LevelUpJingBi(), std::out_of_range);
}

TEST_F(ItemsTest, DeviceStageUpResetAndShares) {
    HouseEquipInst device(9, 1);
    const auto& q1 = HouseEquipInst::QualityInfo(1);
    const int attack = device.Attack, health = device.Health;
    ASSERT_TRUE(device.StageUp());
    EXPECT_EQ(device.Quality, 2);
    // The gain comes from the row of the quality being left, here 1, not from the one reached. At
    // quality 7 there is no further step.
    EXPECT_EQ(device.Attack, attack + q1.QualityStageupAddAttack);
    EXPECT_EQ(device.Health, health + q1.QualityStageupAddHealth);
    device.Quality = 7;
    EXPECT_FALSE(device.StageUp());
    EXPECT_EQ(device.Quality, 7);

    struct Share {
        int quality;
        // The three shares fit a step of 0.05 per quality: 0.25 at quality 1, and 0.25 + 6 x 0.05
        // = 0.55 at quality 7.
        float pct;
    } shares[] = {{1, 0.25f}, {2, 0.30f}, {7, 0.55f}};
    for (const auto& s : shares) {
        device.Quality = s.quality;
        EXPECT_FLOAT_EQ(device.InheritAttackPct(), s.pct);
    }
    for (int i = 0; i < 20; ++i) device.LevelUp();
    EXPECT_EQ(device.ResetCostZuanShi(), 70);
    int64_t gold = 0;
    // Leaving level l costs the amount in row l, so twenty level ups from 0 use rows 0 to 19, and
    // row 20 is not part of the refund.
    for (int l = 0; l < 20; ++l) gold += HouseEquipInst::LevelUpInfo(l)->LevelupCostJinbi;
    EXPECT_EQ(device.ResetReturnJinBi(), gold);
    device.SkillIds = {1, 2};
    // Reset takes back the levels but keeps the quality and the affix ids.
    device.Reset();
    EXPECT_EQ(device.Level, 0);
    EXPECT_EQ(device.Attack, T().TbHouseEquip().Get(1).Attack);
    EXPECT_EQ(device.Quality, 7);
    EXPECT_EQ(device.SkillIds, (std::vector<int>{1, 2}));
    device.Level = 9;
    // The reset price depends on the level: 50 at level 9 against 70 at level 20 above.
    EXPECT_EQ(device.ResetCostZuanShi(), 50);
}

TEST_F(ItemsTest, DeviceDrawsAndGrants) {
    R->HouseEquipUnlockIds.clear();
    EXPECT_EQ(HouseEquipInst::RandomByQuality(2)->DataId, 8);
    for (const auto* row : HouseEquipInst::ValidHouseEquip()) {
        // Ids 16 to 18 must not be offered, nor rows without a name.
        EXPECT_TRUE(row->Id < 16 || row->Id > 18);
        EXPECT_FALSE(row->Name.empty());
    }
    std::vector<HouseEquipInstPtr> grant = {std::make_shared<HouseEquipInst>(8, 3),
                                            std::make_shared<HouseEquipInst>(19, 1)};
    int changes = 0;
    GameRuntimeData::OnHouseEquipChange.Add([&] { ++changes; });
    R->AddHouseEquipInst(grant);
    // The list shares its pointers with the record, so these checks see the granted objects
    // themselves. Each device needs its own Id and two different affixes allowed for its quality
    // and type.
    for (const auto& d : grant) {
        EXPECT_TRUE(d->isNew);
        EXPECT_FALSE(d->Id.empty());
        ASSERT_EQ(d->SkillIds.size(), 2u);
        EXPECT_NE(d->SkillIds[0], d->SkillIds[1]);
        const auto allowed = HouseEquipInst::QualitySkillIds(d->Quality, d->Data().Type);
        for (int id : d->SkillIds) EXPECT_NE(std::find(allowed.begin(), allowed.end(), id), allowed.end());
    }
    EXPECT_NE(grant[0]->Id, grant[1]->Id);
    EXPECT_TRUE(R->HouseEquipInstHasNew());
    // An empty grant still raises the change event, hence 2 changes in total.
    R->AddHouseEquipInst({});
    EXPECT_EQ(changes, 2);
    // An affix without value at a quality is never offered.
    for (int q = 1; q <= 7; ++q)
        for (int part = 1; part <= 3; ++part)
            for (int id : HouseEquipInst::QualitySkillIds(q, part)) {
                HouseEquipInst probe(1, q);
                EXPECT_GT(probe.SkillParam(id), 0.0f) << id;
            }
    // For a part without affixes the draw returns 0, meaning none.
    EXPECT_EQ(HouseEquipInst::RandomSkillByQuality(1, 99), 0);
}

namespace {

// A crystal group that scales with its member count: +10% house health and +5 hero attack per member,
// +1 final house defence per group.
class CountingCrystal : public Main::Fight::JingShiModifier {
public:
    void OnModifyHouseHealth(Main::Fight::JingShiCombineInst& g, Main::Fight::FloatNumeric& v) override {
        // The percentage is given in points: two members make 20, which turns 3000 into 3600.
        v.AddModifier(Main::Fight::ModifierType::PctAdd, 10.0f * static_cast<float>(g.MergeInsts.size()));
    }
    void OnModifyHouseDefense(Main::Fight::JingShiCombineInst&, Main::Fight::FloatNumeric& v) override {
        v.AddModifier(Main::Fight::ModifierType::FinalAdd, 1.0f);
    }
    void OnModifyAttack(Main::Fight::JingShiCombineInst& g, Main::Fight::FloatNumeric& v) override {
        v.AddBase(5.0f * static_cast<float>(g.MergeInsts.size()));
    }
};

}  // namespace

TEST_F(ItemsTest, CrystalGroupsReachTheHouseTotalsAndTheAttack) {
    Main::Fight::SkillFactory::Init();
    const int kind = CrystalOfSlot(static_cast<int>(EquipTypeEnum::Weapon));
    // Crystal modifiers are registered as a function that makes one, unlike affixes, which are
    // registered as a finished object.
    Main::Fight::SkillFactory::RegisterJingShiModifier(kind, [] { return std::make_shared<CountingCrystal>(); });
    const int attack = R->TotalAttack();
    auto crystals = GrantCrystals(kind, 2);
    for (const auto& c : crystals) ASSERT_TRUE(R->EquipJingShi(c));
    EXPECT_EQ(R->HouseInst.FinalHealth(), 3600);  // one group of two: 3000 x 1.2
    // The group adds 1 once, however many members it has: 1 + 1 = 2. Two separate groups would
    // give 3.
    EXPECT_EQ(R->HouseInst.FinalDefense(), 2);
    EXPECT_EQ(R->TotalAttack(), attack + 10);
    // Another loadout has no crystals: the totals fall back.
    R->NowJingShiKey = "2";
    EXPECT_EQ(R->HouseInst.FinalHealth(), 3000);
    EXPECT_EQ(R->TotalAttack(), attack);
    Main::Fight::SkillFactory::Init();
}

TEST_F(ItemsTest, OnlyABagDeviceIsMounted) {
    // 45 is the highest opening level among the four parts, so this opens them all.
    R->UnlockLevelId = 45;
    R->UnlockHouseParts();
    auto device = std::make_shared<HouseEquipInst>(1, 1);
    R->AddHouseEquipInst({device});
    auto& left = Slot(*R, HousePartEnum::LeftPaoTa);
    auto& core = Slot(*R, HousePartEnum::HeXin);
    ASSERT_TRUE(left.Equip(device));
    int events = 0;
    // Added after the successful mount, so the counter sees just the refused attempts and must
    // stay 0.
    GameRuntimeData::OnHouseEquip.Add([&](HouseEquipInst&) { ++events; });
    // Mounted on one slot: another slot, or the same one again, may not take it.
    EXPECT_FALSE(core.Equip(device));
    EXPECT_FALSE(left.Equip(device));
    EXPECT_FALSE(core.Equip(std::make_shared<HouseEquipInst>(2, 1)));  // never granted
    EXPECT_EQ(left.EquipInst, device);
    EXPECT_EQ(core.EquipInst, nullptr);
    EXPECT_TRUE(R->HouseEquipInsts.empty());
    EXPECT_EQ(events, 0);
    // Repair returns one note per correction; an empty list means the refusals left the record
    // consistent.
    EXPECT_TRUE(R->Repair().empty());
}

TEST_F(ItemsTest, ARecordHoldingOneDeviceTwiceIsRepaired) {
    R->UnlockLevelId = 45;
    R->UnlockHouseParts();
    auto device = std::make_shared<HouseEquipInst>(1, 1);
    R->AddHouseEquipInst({device});
    ASSERT_TRUE(Slot(*R, HousePartEnum::LeftPaoTa).Equip(device));
    // Written directly into the slot, because Equip would refuse a device that is not in the bag.
    Slot(*R, HousePartEnum::HeXin).EquipInst = device;  // mounted twice
    R->HouseEquipInsts.push_back(device);               // and in the bag
    const auto notes = R->Repair();
    // One device is held in three places. The first slot keeps it, and the second slot and the bag
    // entry are cleared with one note each.
    EXPECT_EQ(notes.size(), 2u);
    EXPECT_EQ(Slot(*R, HousePartEnum::LeftPaoTa).EquipInst, device);
    EXPECT_EQ(Slot(*R, HousePartEnum::HeXin).EquipInst, nullptr);
    EXPECT_TRUE(R->HouseEquipInsts.empty());
}
