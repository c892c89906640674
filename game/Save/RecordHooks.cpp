/*
 * Keeps one process-wide slot for each outside answer (clock, score report, achievement report,
 * skill hooks) and passes each call to what is installed there, or to a plain fallback while the
 * slot is null. The setters swap a slot and hand back its former content, so a caller can restore
 * it later. The slots are bare pointers without a lock, and nothing here owns what they point at.
 */
#include "Save/RecordHooks.h"

#include <utility>

#include "Base/Util/TimeUtil.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"

namespace {

// The record alone: no registry, no battle.
class NoSkills final : public RecordSkills {
public:
    std::shared_ptr<Main::Fight::JingShiModifier> CrystalModifier(int) const override { return nullptr; }
    CrystalGroups GroupCrystals(const std::vector<EquipInst*>&) const override { return {}; }
    void DeviceHook(HouseEquipInst&, RecordNumber, Base::Util::FloatNumeric&) const override {}
    void AffixHook(HouseEquipInst&, int, RecordNumber, Base::Util::FloatNumeric&) const override {}
    void GroupHooks(const CrystalGroups&, RecordNumber, Base::Util::FloatNumeric&) const override {}
    void CritHooks(const CrystalGroups&, Base::Util::FloatNumeric&) const override {}
    const CrystalGroups& BattleCrystals() const override {
        // Static because the caller gets a reference, which has to outlive the call.
        static const CrystalGroups none;
        return none;
    }
    eng::Random& BattleRandom() const override { return eng::Random::Shared(); }
};

// Constant-initialised, so installers in other files may run first.
RecordHooks::Clock g_clock = nullptr;
RecordHooks::ScoreReport g_scoreReport = nullptr;
RecordHooks::AchieveReport g_achieveReport = nullptr;
// Skills() hands out a reference to this object, so it has to live for as long as it is installed.
const RecordSkills* g_skills = nullptr;

}  // namespace

int64_t RecordHooks::Now() {
    if (g_clock) return g_clock();
    // The engine's unscaled seconds are laid on the earliest date, so the fallback measures
    // elapsed time, not today's date.
    return GM::TimeUtil::ToTimestamp(GM::DateTime::MinValue().AddSeconds(eng::Time::UnscaledTime()));
}

void RecordHooks::ReportScore(const std::string& leaderboardId, int64_t score) {
    // Without a receiver the score is dropped, not queued: installing one later replays nothing.
    if (g_scoreReport) g_scoreReport(leaderboardId, score);
}

void RecordHooks::ReportAchieveProgress(const std::string& achieveId, int64_t num, int64_t total) {
    if (g_achieveReport) g_achieveReport(achieveId, num, total);
}

const RecordSkills& RecordHooks::Skills() {
    // Built on first use, so the fallback is ready even for a call made while other files' statics
    // are being set up.
    static const NoSkills none;
    return g_skills ? *g_skills : none;
}

RecordHooks::Clock RecordHooks::SetClock(Clock clock) { return std::exchange(g_clock, clock); }
RecordHooks::ScoreReport RecordHooks::SetScoreReport(ScoreReport report) {
    return std::exchange(g_scoreReport, report);
}
RecordHooks::AchieveReport RecordHooks::SetAchieveReport(AchieveReport report) {
    return std::exchange(g_achieveReport, report);
}
const RecordSkills* RecordHooks::SetSkills(const RecordSkills* skills) { return std::exchange(g_skills, skills); }
