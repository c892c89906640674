/*
 * Passes scores and achievement progress from the player record to the installed platform. The two
 * hooks are registered while static variables are initialised, so reports do not depend on a
 * component; Start just signs in. Each report checks for iOS first, and a missing platform is
 * logged as a failure. Platform answers are logged and change nothing else.
 */
#include "SDK/RankManager.h"

#include <algorithm>

#include "Base/Util/TipHook.h"
#include "Base/i18n/I18NTranslation.h"
#include "Save/RecordHooks.h"
#include "engine/core/Scene.h"
#include "engine/io/DeploymentSettings.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"

namespace Base::Util {
namespace {

// The returned callback owns its prefix, because the answer may come after the caller has
// returned.
ILeaderboardPlatform::Done LogAnswer(std::string prefix) {
    return [prefix = std::move(prefix)](bool ok) { eng::Log::Info(prefix + (ok ? "Success" : "Failed")); };
}

// The player record reports its scores here.
[[maybe_unused]] const bool gRecordScores = (RecordHooks::SetScoreReport(&RankManager::ReportScore), true);
// The comma expression calls the hook setter and then yields true, which lets a constant's
// initialiser do the registration.
[[maybe_unused]] const bool gRecordAchievements =
    (RecordHooks::SetAchieveReport(&RankManager::ReportAchieveProgress), true);

}  // namespace

const std::map<std::string, std::string>& RankManager::LeaderboardIds() {
    static const std::map<std::string, std::string> ids = {
        {"Monster", "KillZombie"}, {"Diamond", "Gems"}, {"Stage", "guanka"}, {"playtime", "gametime"}};
    return ids;
}

bool RankManager::IsIOS() { return eng::Application::PlatformName() == "IPhonePlayer"; }

void RankManager::Awake() { eng::SceneManager::DontDestroyOnLoad(GetGameObject()); }

void RankManager::Start() {
    if (!IsIOS()) return;
    if (!_platform) {
        eng::Log::Info("Social:Failed");
        return;
    }
    _platform->Authenticate(LogAnswer("Social:"));
}

void RankManager::ReportScore(const std::string& leaderboardId, int64_t score) {
    if (!IsIOS()) return;
    std::string id = leaderboardId;
    // With the mapped identifier "Stage" is sent as "guanka"; a name not in the map goes out
    // unchanged.
    if (eng::DeploymentSettings::GetString(ApplicationIdentifierKey) == MappedApplicationIdentifier) {
        auto it = LeaderboardIds().find(id);
        if (it != LeaderboardIds().end()) id = it->second;
    }
    if (!_platform) {
        eng::Log::Info("ReportScore:Failed");
        return;
    }
    _platform->ReportScore(id, score, LogAnswer("ReportScore:"));
}

void RankManager::ReportAchieveProgress(const std::string& achieveId, int64_t num, int64_t total) {
    if (!IsIOS()) return;
    if (total <= 0) {
        eng::Log::Warning("ReportAchieveProgress: achievement \"" + achieveId + "\" has no target; not reported");
        return;
    }
    // The result is capped at 100: 3 of 8 gives 37.5, and 12 of 8 counts as 8 of 8.
    const float percent = static_cast<float>(std::min(num, total)) * 100.0f / static_cast<float>(total);
    if (!_platform) {
        eng::Log::Info("ReportAchieveProgress:Failed");
        return;
    }
    _platform->ReportProgress(achieveId, percent, LogAnswer("ReportAchieveProgress:"));
}

void RankManager::Show() {
    if (IsIOS()) {
        // Without a platform iOS shows nothing, not even the tip.
        if (_platform) _platform->ShowLeaderboardUI();
        return;
    }
    TipHook::ShowTip(i18n::I18NTranslation::FormatText("1643"));
}

}  // namespace Base::Util
