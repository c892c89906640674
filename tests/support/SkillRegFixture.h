/*
 * Lets a test see which modifier hooks are asked, in what order and with what effect on a number.
 * The two spy classes write to a Log passed in by reference, so spies sharing one leave their
 * entries in call order. SkillBattle holds the learned skills and crystal groups and offers them
 * through the BattleState interface. SkillRegTest edits a temporary copy of the tables once per
 * suite, then loads that copy afresh for each test.
 */
#pragma once
// The shipped tables with a few skill rows changed (two-id and main-id prerequisites, distinct values on
// one main row and one sub row), a fresh data folder, a battle state installed as the running battle,
// and spy modifiers that log every hook they are asked.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Base/Util/FloatNumeric.h"
#include "Base/Util/TablesUtil.h"
#include "Gen/CfgSkill.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/JingShi/JingShiCombineInst.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Main/Fight/Skill/SkillFactory.h"
#include "Save/GameRuntimeData.h"
#include "engine/io/Resources.h"
#include "holdout_paths.h"
#include "support/LogCapture.h"
#include "support/TempDirs.h"

namespace skillreg {

using namespace Main::Fight;
using Log = std::vector<std::string>;

// Every number hook logs "<name>:<hook>" and adds Amount to the number (Add bucket).
class SpyModifier : public WeaponSkill {
public:
    // Keeps a reference to the log, so the log must outlive the spy.
    SpyModifier(std::string name, Log& log) : Name(std::move(name)), _log(log) {}

    void OnModifyLaunchNum(SkillChooseInfo&, FloatNumeric& n) override { Hit("LaunchNum", n); }
    void OnModifyLaunchContinuousNum(SkillChooseInfo&, FloatNumeric& n) override { Hit("LaunchContinuousNum", n); }
    void OnModifyDuration(SkillChooseInfo&, FloatNumeric& n) override { Hit("Duration", n); }
    void OnModifyCoolDown(SkillChooseInfo&, FloatNumeric& n) override { Hit("CoolDown", n); }
    void OnModifySpeed(SkillChooseInfo&, FloatNumeric& n) override { Hit("Speed", n); }
    void OnModifyReduceSpeedTime(SkillChooseInfo&, FloatNumeric& n) override { Hit("ReduceSpeedTime", n); }
    void OnModifyReduceSpeedTime2(SkillChooseInfo&, const cfg::CfgSkill& s, FloatNumeric& n) override {
        // The row id goes into the entry because this hook receives a table row besides the skill:
        // a spy named "a" asked about row 2003 logs "a:ReduceSpeedTime2(2003)".
        Hit("ReduceSpeedTime2(" + std::to_string(s.Id) + ")", n);
    }
    void OnModifyDamage(SkillChooseInfo&, FloatNumeric& n) override { Hit("Damage", n); }
    void OnModifySize(SkillChooseInfo&, FloatNumeric& n) override { Hit("Size", n); }
    void OnModifyPuncture(SkillChooseInfo&, FloatNumeric& n) override { Hit("Puncture", n); }
    void OnModifyAttackRange(SkillChooseInfo&, FloatNumeric& n) override { Hit("AttackRange", n); }
    void OnModifyDefeat(SkillChooseInfo&, FloatNumeric& n) override { Hit("Defeat", n); }
    void OnModifyShootNum(SkillChooseInfo&, FloatNumeric& n) override { Hit("ShootNum", n); }
    void OnModifyMaBiTime(SkillChooseInfo&, FloatNumeric& n) override { Hit("MaBiTime", n); }
    void OnModifyFrozeTime(SkillChooseInfo&, FloatNumeric& n) override { Hit("FrozeTime", n); }
    void OnModifyIgnitionTime2(SkillChooseInfo&, const cfg::CfgSkill& s, FloatNumeric& n) override {
        Hit("IgnitionTime2(" + std::to_string(s.Id) + ")", n);
    }
    void OnModifyIgnitionDamageFactor(SkillChooseInfo&, FloatNumeric& n) override { Hit("IgnitionDamageFactor", n); }

    std::string Name;
    // May be changed between calls; the hooks read it each time. At 0 the spy logs but leaves the
    // number alone.
    float Amount = 1.0f;

private:
    void Hit(const std::string& hook, FloatNumeric& n) {
        _log.push_back(Name + ":" + hook);
        // A zero amount adds no modifier at all, so such a spy shows call order without touching
        // the number.
        if (Amount != 0.0f) n.AddModifier(ModifierType::Add, Amount);
    }
    Log& _log;
};

// Every skill-number hook of a crystal group logs "<name>:<hook>[(row id)]" and adds Amount.
class SpyCrystal : public JingShiModifier {
public:
    SpyCrystal(std::string name, Log& log) : Name(std::move(name)), _log(log) {}

    void OnModifyLaunchContinuousNum(JingShiCombineInst&, FloatNumeric& n) override { Hit("LaunchContinuousNum", n); }
    void OnModifyLaunchNum(JingShiCombineInst&, const cfg::CfgSkill& s, FloatNumeric& n) override {
        Hit("LaunchNum", s, n);
    }
    void OnModifySize(JingShiCombineInst&, const cfg::CfgSkill& s, FloatNumeric& n) override { Hit("Size", s, n); }
    void OnModifyDuration(JingShiCombineInst&, const cfg::CfgSkill& s, FloatNumeric& n) override {
        Hit("Duration", s, n);
    }
    void OnModifyPuncture(JingShiCombineInst&, const cfg::CfgSkill& s, FloatNumeric& n) override {
        Hit("Puncture", s, n);
    }
    void OnModifyReduceSpeedTime(JingShiCombineInst&, const cfg::CfgSkill& s, FloatNumeric& n) override {
        Hit("ReduceSpeedTime", s, n);
    }
    // Square brackets hold the id of a learned skill, round ones the id of a table row, so
    // "c:FrozeTime[2000]" and "c:Size(2000)" show which kind of argument the hook received.
    void OnModifyFrozeTime(JingShiCombineInst&, SkillChooseInfo& i, FloatNumeric& n) override {
        Hit("FrozeTime[" + std::to_string(i.Id) + "]", n);
    }
    void OnModifyMaBiTime(JingShiCombineInst&, const cfg::CfgSkill& s, FloatNumeric& n) override {
        Hit("MaBiTime", s, n);
    }
    void OnModifyZhiMangTime(JingShiCombineInst&, const cfg::CfgSkill& s, FloatNumeric& n) override {
        Hit("ZhiMangTime", s, n);
    }
    void OnModifySkillCoolDown(JingShiCombineInst&, FloatNumeric& n) override { Hit("SkillCoolDown", n); }
    // Shares its name with the group-wide overload above; only the bracketed id tells the two
    // apart in the log.
    void OnModifySkillCoolDown(JingShiCombineInst&, SkillChooseInfo& i, FloatNumeric& n) override {
        Hit("SkillCoolDown[" + std::to_string(i.Id) + "]", n);
    }
    void OnModifySkillMoveSpeed(JingShiCombineInst&, const cfg::CfgSkill& s, FloatNumeric& n) override {
        Hit("SkillMoveSpeed", s, n);
    }
    void OnModifyJianSheRange(JingShiCombineInst&, const cfg::CfgSkill& s, FloatNumeric& n) override {
        Hit("JianSheRange", s, n);
    }
    void OnModifyDefeatDistance(JingShiCombineInst&, const cfg::CfgSkill& s, FloatNumeric& n) override {
        Hit("DefeatDistance", s, n);
    }
    void OnModifyVertigoTime(JingShiCombineInst&, const cfg::CfgSkill& s, FloatNumeric& n) override {
        Hit("VertigoTime", s, n);
    }
    // The row may be null here; that call is logged as "Prop()", with empty brackets.
    void OnModifyProp(JingShiCombineInst&, const cfg::CfgSkill* s, FloatNumeric& n) override {
        Hit(s ? "Prop(" + std::to_string(s->Id) + ")" : "Prop()", n);
    }
    void OnModifyEffectValue(JingShiCombineInst&, const cfg::CfgSkill& s, FloatNumeric& n) override {
        Hit("EffectValue", s, n);
    }
    void OnModifyIgnitionTime(JingShiCombineInst&, const cfg::CfgSkill& s, FloatNumeric& n) override {
        Hit("IgnitionTime", s, n);
    }
    void OnModifyIgnitionDamageFactor(JingShiCombineInst&, SkillChooseInfo& i, FloatNumeric& n) override {
        Hit("IgnitionDamageFactor[" + std::to_string(i.Id) + "]", n);
    }

    std::string Name;
    // Larger than SpyModifier's 1, so the total shows who took part: one spy of each kind adds 11,
    // two crystals add 20.
    float Amount = 10.0f;

private:
    // Puts the row id in the text and passes on to the overload below, which does the logging and
    // adding.
    void Hit(const std::string& hook, const cfg::CfgSkill& s, FloatNumeric& n) {
        Hit(hook + "(" + std::to_string(s.Id) + ")", n);
    }
    void Hit(const std::string& hook, FloatNumeric& n) {
        _log.push_back(Name + ":" + hook);
        if (Amount != 0.0f) n.AddModifier(ModifierType::Add, Amount);
    }
    Log& _log;
};

// The running battle: learned states, the crystal groups, the hero's weapon and the player record.
class SkillBattle : public BattleState {
public:
    // Creating the object makes it the running battle and destroying it ends that, so a test
    // controls this by scope.
    SkillBattle() { Install(this); }
    ~SkillBattle() override { Uninstall(this); }

    const JingShiCombineList& JingShiCombineInsts() const override { return Crystals; }
    // The type needs its full name because the method of the same name hides it inside this class.
    // Returns null for a skill not learned, and looks it up with find so that asking does not add
    // an empty entry.
    Main::Fight::SkillChooseInfo* SkillChooseInfo(int id) const override {
        auto it = Chosen.find(id);
        return it == Chosen.end() ? nullptr : it->second.get();
    }
    int WeaponId() const override { return Weapon; }
    GameRuntimeData* PlayerRecord() const override { return Player; }

    Main::Fight::SkillChooseInfo& Learn(int id) {
        auto& slot = Chosen[id];
        // Learning an id again replaces its state with a new one, and references returned earlier
        // for that id become invalid.
        slot = std::make_unique<Main::Fight::SkillChooseInfo>(id);
        return *slot;
    }
    JingShiCombineInst& AddCrystal(std::shared_ptr<JingShiModifier> modifier) {
        auto group = std::make_shared<JingShiCombineInst>();
        group->JingShiModifier = std::move(modifier);
        // Groups are kept in the order they are added. The shared pointer keeps the group alive
        // after this returns, so the reference can be used to set it up further.
        Crystals.push_back(group);
        return *group;
    }

    JingShiCombineList Crystals;
    std::map<int, std::unique_ptr<Main::Fight::SkillChooseInfo>> Chosen;
    int Weapon = 8;
    // Null until a test assigns a record; the battle does not own it.
    GameRuntimeData* Player = nullptr;
};

// Row edits of the test tables.
constexpr int TwoPrerequisites = 2006;  // needs 2004 and 2005
constexpr int MainPrerequisite = 2009;  // needs main skill 1000 learned
constexpr int ValueSubRow = 2003;       // values that differ from its main row 2000
constexpr int UnlimitedRow = 1000;      // pierce count -1

class SkillRegTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        namespace fs = std::filesystem;
        const fs::path shipped = fs::path(HOLDOUT_SOURCE_DIR) / "data" / "Resources" / "GenerateDatas" / "json";
        // The process id in the name keeps test processes running at the same time out of each
        // other's folders.
        Root() = fs::temp_directory_path() / ("holdout-skillreg-" + std::to_string(::getpid()));
        const fs::path json = Root() / "GenerateDatas" / "json";
        fs::create_directories(json);
        for (const auto& entry : fs::directory_iterator(shipped))
            fs::copy_file(entry.path(), json / entry.path().filename());
        // Reads the shipped file and later writes over the copy, so the shipped tables stay as
        // they are.
        std::ifstream in(shipped / "common_tbskill.json");
        nlohmann::json rows = nlohmann::json::parse(in);
        for (auto& row : rows) {
            const int id = row["Id"];
            // Prerequisites are a string even for a single id; several are separated by commas.
            if (id == TwoPrerequisites) row["pre_id"] = "2004, 2005";
            if (id == MainPrerequisite) row["pre_id"] = "1000";
            // Row 2003 below gets other values for fields set here, 7 against 3 for the
            // reduced-speed time and 4 against 9 for the speed, so a result shows which of the two
            // rows it came from.
            if (id == 2000) {
                row["reduce_speed_time"] = 3.0;
                row["froze_time"] = 1.5;
                row["palsy_time"] = 0.25;
                row["speed"] = 9.0;
                row["duration"] = 2.0;
                row["puncture"] = 2;
            }
            if (id == UnlimitedRow) row["puncture"] = -1;
            if (id == ValueSubRow) {
                row["reduce_speed_time"] = 7.0;
                row["defeat_distance"] = 0.75;
                row["ignition_time"] = 5.0;
                row["ignition_damage_factor"] = 0.125;
                row["speed"] = 4.0;
            }
        }
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before a test loads it.
        std::ofstream(json / "common_tbskill.json") << rows.dump();
    }
    // Runs once, after the last test of the suite, since all of them load from the same folder.
    static void TearDownTestSuite() { std::filesystem::remove_all(Root()); }

    void SetUp() override {
        eng::Resources::SetRoot(Root());
        // Drops tables that another fixture may have left loaded from a different root, before the
        // edited copy is read. The root has to be set first.
        Base::Util::TablesUtil::Unload();
        Base::Util::TablesUtil::Load();
        GameRuntimeData::Clear();
        SkillFactory::Init();
    }
    void TearDown() override {
        SkillFactory::Init();
        GameRuntimeData::Clear();
        // Without this the edited rows could stay loaded for a later suite such as SaveTest, which
        // calls Load without unloading first.
        Base::Util::TablesUtil::Unload();
        eng::Resources::ResetRoot();
    }

    static std::filesystem::path& Root() {
        // A local static gives the header one shared path without a separate definition;
        // SetUpTestSuite fills it through the returned reference.
        static std::filesystem::path root;
        return root;
    }
    // The reference points into the loaded tables, so it must not be kept beyond the test that
    // asked for it.
    static const cfg::CfgSkill& Row(int id) { return Base::Util::TablesUtil::Tables().TbSkill().Get(id); }

    support::TempDirs Dirs;
    support::LogCapture Logs;
};

}  // namespace skillreg
