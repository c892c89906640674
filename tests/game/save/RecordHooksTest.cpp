// The player record asks the clock, the leaderboards and the skill registry through the hooks it owns:
// with none installed it runs alone, and what is installed is what it asks.
#include <string>
#include <utility>
#include <vector>

#include "Base/Util/FloatNumeric.h"
#include "Base/Util/TimeUtil.h"
#include "Save/GameRuntimeData.h"
#include "Save/HouseInst.h"
#include "Save/RecordHooks.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "support/SaveFixture.h"

namespace {

// Puts back whatever was installed before the test.
class RecordHooksTest : public SaveTest {
protected:
    // The hooks go back before the base class tears down, so that its cleanup runs with them in
    // place.
    void TearDown() override {
        RecordHooks::SetClock(_clock);
        RecordHooks::SetScoreReport(_scores);
        RecordHooks::SetSkills(_skills);
        SaveTest::TearDown();
    }
    void Alone() {
        RecordHooks::SetClock(nullptr);
        RecordHooks::SetScoreReport(nullptr);
        RecordHooks::SetSkills(nullptr);
    }
    JingShiInstPtr Socket(GameRuntimeData& r, int dataId) {
        auto c = std::make_shared<JingShiInst>(dataId, 3);
        r.AddJingShis({c});
        EXPECT_TRUE(r.EquipJingShi(c)) << dataId;
        return c;
    }

private:
    // Each setter returns the hook it replaces, so passing null removes the hook and stores it for
    // TearDown in one step.
    RecordHooks::Clock _clock = RecordHooks::SetClock(nullptr);
    RecordHooks::ScoreReport _scores = RecordHooks::SetScoreReport(nullptr);
    const RecordSkills* _skills = RecordHooks::SetSkills(nullptr);
};

// Adds a mark per hook asked, so the order shows in the value.
class MarkingSkills final : public RecordSkills {
public:
    std::shared_ptr<Main::Fight::JingShiModifier> CrystalModifier(int) const override { return nullptr; }
    CrystalGroups GroupCrystals(const std::vector<EquipInst*>& pieces) const override {
        Asked.push_back("groups of " + std::to_string(pieces.size()) + " pieces");
        return {};
    }
    void DeviceHook(HouseEquipInst&, RecordNumber, Base::Util::FloatNumeric&) const override {
        Asked.push_back("device");
    }
    void AffixHook(HouseEquipInst&, int, RecordNumber, Base::Util::FloatNumeric&) const override {
        Asked.push_back("affix");
    }
    // Adds a flat 1000, large enough to be told apart from the record's own attack. The number
    // asked for goes into the mark.
    void GroupHooks(const CrystalGroups&, RecordNumber number, Base::Util::FloatNumeric& value) const override {
        Asked.push_back("group hooks " + std::to_string(static_cast<int>(number)));
        value.AddModifier(Base::Util::ModifierType::Add, 1000);
    }
    void CritHooks(const CrystalGroups&, Base::Util::FloatNumeric& chance) const override {
        Asked.push_back("crit");
        chance.AddModifier(Base::Util::ModifierType::Add, 1000);
    }
    // Returns a reference to a member, so this object has to outlive its use as the installed
    // registry.
    const CrystalGroups& BattleCrystals() const override {
        Asked.push_back("battle crystals");
        return none;
    }
    // Leaves no mark, so a random draw does not show in the order that the test compares.
    eng::Random& BattleRandom() const override { return eng::Random::Shared(); }
    // Mutable because the interface's methods are const and still have to record each call.
    mutable std::vector<std::string> Asked;
    CrystalGroups none;
};

// Kept at namespace scope because Capture is a free function with no object to write to. The test
// clears it before installing the hook.
std::vector<std::pair<std::string, int64_t>> g_reports;
void Capture(const std::string& board, int64_t score) { g_reports.emplace_back(board, score); }
int64_t FixedClock() { return 1767000000; }

TEST_F(RecordHooksTest, AloneTheRecordKeepsItsNumbersAndCountsFromTheStart) {
    GameRuntimeData& r = GameRuntimeData::CreateNew();
    // Read before the crystal is fitted; the same value afterwards proves that the crystal adds
    // nothing without the registry.
    const int attack = r.TotalAttack();
    const auto crystal = Socket(r, 12);  // an attack crystal: only the registry gives it effect
    Alone();
    EXPECT_TRUE(r.JingShiCombineInsts().empty());
    EXPECT_EQ(r.TotalAttack(), attack);
    EXPECT_EQ(crystal->CreateModifier(), nullptr);
    EXPECT_NO_THROW(r.WeaponNow()->RandomBaoji());
    // Without a clock, the time is the earliest DateTime plus the engine's unscaled seconds, so 5
    // seconds into a run gives that minimum plus 5.
    EXPECT_EQ(RecordHooks::Now(),
              GM::TimeUtil::ToTimestamp(GM::DateTime::MinValue().AddSeconds(eng::Time::UnscaledTime())));
    EXPECT_NO_THROW(r.AddZuanShiNoNotify(5));
}

TEST_F(RecordHooksTest, TheRecordAsksWhatIsInstalled) {
    GameRuntimeData& r = GameRuntimeData::CreateNew();
    Alone();
    // Measured with no hooks installed, so the difference below is exactly the 1000 that
    // GroupHooks adds.
    const int attack = r.TotalAttack();
    MarkingSkills skills;
    RecordHooks::SetSkills(&skills);
    RecordHooks::SetClock(&FixedClock);
    g_reports.clear();
    RecordHooks::SetScoreReport(&Capture);

    EXPECT_EQ(r.TotalAttack(), attack + 1000);
    EXPECT_EQ(r.WeaponNow()->RandomBaoji(), true) << "a chance above 100 always hits";
    // The first two marks come from TotalAttack, which groups the pieces and then asks for number
    // 0. The last two come from RandomBaoji, which takes the battle's crystals and groups nothing
    // again. No device or affix is asked on this new record.
    EXPECT_EQ(skills.Asked,
              (std::vector<std::string>{"groups of 6 pieces", "group hooks 0", "battle crystals", "crit"}));
    ASSERT_TRUE(r.Save());
    // Exact equality works because the installed clock returns a constant.
    EXPECT_EQ(r.SaveTime, FixedClock());
    r.AddZuanShiNoNotify(5);
    // The score reported is the new diamond total and not the 5 just added, and it is sent even by
    // the variant that skips the notification.
    EXPECT_EQ(g_reports, (std::vector<std::pair<std::string, int64_t>>{{"Diamond", r.ZuanShi}}));
}

}  // namespace
