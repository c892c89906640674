#pragma once
// Leaderboards and achievements, reported only when the game runs on iOS; elsewhere the reports do
// nothing and Show shows the tip "1643". The component lives on the persistent "RankManager" object.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "SDK/LeaderboardPlatform.h"
#include "engine/core/Component.h"

namespace Base::Util {

class RankManager : public eng::Component {
public:
    // Deployment settings key of the application identifier.
    static constexpr const char* ApplicationIdentifierKey = "applicationIdentifier";
    // The one application identifier whose leaderboards have platform ids of their own.
    static constexpr const char* MappedApplicationIdentifier = "com.Tarnvale.gorble";
    static const std::map<std::string, std::string>& LeaderboardIds();

    // On iOS: reports score to the leaderboard (renamed through LeaderboardIds for the mapped identifier).
    static void ReportScore(const std::string& leaderboardId, int64_t score);
    // On iOS: reports min(num, total) * 100 / total percent. A total of 0 or less is not reported.
    static void ReportAchieveProgress(const std::string& achieveId, int64_t num, int64_t total);
    // On iOS the platform's leaderboard screen; elsewhere the tip "1643".
    static void Show();

    static bool IsIOS();
    // The platform services used on iOS; none on this machine unless a test installs one.
    static void SetPlatform(std::shared_ptr<ILeaderboardPlatform> platform) { _platform = std::move(platform); }

protected:
    void Awake() override;
    void Start() override;

private:
    static inline std::shared_ptr<ILeaderboardPlatform> _platform;
};

}  // namespace Base::Util
