#pragma once
// The rewarded-video SDK wrapper: starts the SDK with the deployment's advertising account, keeps one
// rewarded placement loaded and turns the SDK's events into one answer per Show, on the main thread
// (through MainThreadDispatcher). The SDK raises its events on its own thread; only the reward flag is
// written there.
#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "SDK/RewardedVideoSdk.h"

namespace Base::Util {

class TakuManager {
public:
    // Deployment settings keys of the advertising account.
    static constexpr const char* AppIdKey = "adAppId";
    static constexpr const char* AppKeyKey = "adAppKey";
    static constexpr const char* PlacementIdKey = "adPlacementId";

    // The rewarded placement id, read from the deployment settings on first use.
    static const std::string& PlacementId();

    // Starts the SDK and subscribes the events (again on every call: the events are replaced).
    static void Init();
    // Shows the loaded video; callback(rewarded) runs once on the main thread. While another answer is
    // pending the new caller is answered false at once and the video on screen keeps its caller. Without a
    // main-thread dispatcher no video is shown and the caller is answered false at once.
    static void Show(std::function<void(bool)> callback);
    // Answers the pending caller once and forgets it; nothing when none is pending.
    static void Notify(bool bSuccess);
    // An answer is pending.
    static bool IsShowing() { return static_cast<bool>(onEnd); }

    // The SDK used; null installs the desktop simulated video (made on first use).
    static void SetSdk(std::shared_ptr<IRewardedVideoSdk> sdk);
    static IRewardedVideoSdk& Sdk();
    // Forgets the pending answer, the reward flag, the placement id and the SDK (tests).
    static void Reset();

private:
    static void OnLoad(const std::string& placementId, const std::string& details);
    static void OnLoadFail(const std::string& placementId, const std::string& code, const std::string& message);
    static void OnVideoStart(const std::string& placementId, const std::string& details);
    static void OnVideoEnd(const std::string& placementId, const std::string& details);
    static void OnPlayFail(const std::string& placementId, const std::string& code, const std::string& message);
    static void OnReward(const std::string& placementId, const std::string& details);
    static void OnClose(const std::string& placementId, const std::string& details);
    // Queues action to the main thread (dropped with a warning when there is no dispatcher).
    static void ToMainThread(std::function<void()> action);

    static inline std::function<void(bool)> onEnd;
    static inline std::atomic<bool> _isReward{false};
    static inline std::shared_ptr<IRewardedVideoSdk> _sdk;
    static inline std::string _placementId;
    static inline bool _placementRead = false;
};

}  // namespace Base::Util
