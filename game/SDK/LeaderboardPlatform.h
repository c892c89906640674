#pragma once
// The platform leaderboards and achievements (iOS Game Center). Answers come back on the main thread.
#include <cstdint>
#include <functional>
#include <string>

namespace Base::Util {

class ILeaderboardPlatform {
public:
    using Done = std::function<void(bool success)>;
    virtual ~ILeaderboardPlatform() = default;
    virtual void Authenticate(Done done) = 0;
    virtual void ReportScore(const std::string& leaderboardId, int64_t score, Done done) = 0;
    // percent 0..100.
    virtual void ReportProgress(const std::string& achievementId, double percent, Done done) = 0;
    virtual void ShowLeaderboardUI() = 0;
};

}  // namespace Base::Util
