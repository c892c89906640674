#pragma once
// What the player record asks of the layers above it: the game's clock (the application), score and
// achievement reports (the leaderboards) and the skill registry's hooks on the record's derived numbers. Each answer is
// installed by the layer that gives it, from its own file, as soon as that layer is linked in (GameApp.cpp,
// RankManager.cpp, SkillFactory.cpp); a test may install its own. Without one the record runs alone: the
// clock counts from the start of the process as the application's does before it is synchronised, no
// score is reported, no hook changes a number, and crystals form no groups.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class EquipInst;
class HouseEquipInst;
namespace Base::Util {
class FloatNumeric;
}
namespace Main::Fight {
class JingShiCombineInst;
class JingShiModifier;
}  // namespace Main::Fight
namespace eng {
class Random;
}

// The record's numbers that device, affix and crystal hooks adjust: the player's attack, and the
// wall's (or a device's) health and defence.
enum class RecordNumber { Attack, Health, Defense };

// The skill registry as the record sees it.
class RecordSkills {
public:
    using CrystalGroups = std::vector<std::shared_ptr<Main::Fight::JingShiCombineInst>>;
    virtual ~RecordSkills() = default;

    // A new hook object of a crystal kind.
    virtual std::shared_ptr<Main::Fight::JingShiModifier> CrystalModifier(int dataId) const = 0;
    // One group per kind of the crystals socketed in pieces (a group id joins kinds), in the order met,
    // with the members' parameters summed.
    virtual CrystalGroups GroupCrystals(const std::vector<EquipInst*>& pieces) const = 0;
    // The device kind's own hook on its health or defence.
    virtual void DeviceHook(HouseEquipInst& device, RecordNumber number, Base::Util::FloatNumeric& value) const = 0;
    // One affix's hook, on the attack, the wall's health or its defence.
    virtual void AffixHook(HouseEquipInst& device, int skillId, RecordNumber number,
                           Base::Util::FloatNumeric& value) const = 0;
    // Each group's hook (a new hook object of its first member's kind) on the attack, the wall's health
    // or its defence.
    virtual void GroupHooks(const CrystalGroups& groups, RecordNumber number,
                            Base::Util::FloatNumeric& value) const = 0;
    // The crit chance: the running battle's weapon skill, then each group's hook object from the battle's set-up.
    virtual void CritHooks(const CrystalGroups& groups, Base::Util::FloatNumeric& chance) const = 0;
    // The running battle's groups (none without a battle) and its generator (the shared one without).
    virtual const CrystalGroups& BattleCrystals() const = 0;
    virtual eng::Random& BattleRandom() const = 0;
};

class RecordHooks {
public:
    using Clock = int64_t (*)();
    using ScoreReport = void (*)(const std::string& leaderboardId, int64_t score);
    using AchieveReport = void (*)(const std::string& achieveId, int64_t num, int64_t total);

    // Unix seconds of the game's clock.
    static int64_t Now();
    static void ReportScore(const std::string& leaderboardId, int64_t score);
    static void ReportAchieveProgress(const std::string& achieveId, int64_t num, int64_t total);
    // Never null: without a registry, one whose hooks change nothing.
    static const RecordSkills& Skills();

    // Each returns the answer it replaces; null puts back the record's own.
    static Clock SetClock(Clock clock);
    static ScoreReport SetScoreReport(ScoreReport report);
    static AchieveReport SetAchieveReport(AchieveReport report);
    static const RecordSkills* SetSkills(const RecordSkills* skills);
};
