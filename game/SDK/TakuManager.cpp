/*
 * Shows one rewarded video at a time and passes the outcome to its caller. Show keeps the callback
 * in onEnd, the SDK raises events on its own thread, and ToMainThread moves their handling to the
 * main thread, where Notify answers. The reward event is the exception: it sets a shared flag
 * directly, and the close event turns that flag into the answer. Init must run before Show,
 * because it subscribes the handlers.
 */
#include "SDK/TakuManager.h"

#include <exception>

#include "Base/Util/MainThreadDispatcher.h"
#include "SDK/SimulatedRewardedVideo.h"
#include "engine/io/DeploymentSettings.h"
#include "engine/log/Log.h"

namespace Base::Util {

// Placement ids are account settings: the developer logs name the video, never the id.

const std::string& TakuManager::PlacementId() {
    // The flag records the read, so a missing setting is not looked up again at each call.
    if (!_placementRead) {
        _placementId = eng::DeploymentSettings::GetString(PlacementIdKey);
        _placementRead = true;
    }
    return _placementId;
}

void TakuManager::SetSdk(std::shared_ptr<IRewardedVideoSdk> sdk) { _sdk = std::move(sdk); }

IRewardedVideoSdk& TakuManager::Sdk() {
    // Init subscribes on this object, so SetSdk belongs before Init; with none set, the simulated
    // video is made here on first use.
    if (!_sdk) _sdk = std::make_shared<SimulatedRewardedVideo>();
    return *_sdk;
}

void TakuManager::Reset() {
    // A waiting caller is dropped without an answer.
    onEnd = nullptr;
    _isReward = false;
    _sdk.reset();
    _placementId.clear();
    _placementRead = false;
}

void TakuManager::Init() {
    IRewardedVideoSdk& sdk = Sdk();
#ifdef HOLDOUT_DEV_BUILD
    // Test entries and the SDK's own debug output belong to development builds only.
    sdk.SetCustomData({{"key1", "value1"}});
    sdk.SetPlacementCustomData(PlacementId(), {{"key2", "value2"}});
    sdk.SetSubChannel("test_sub_channel");
    sdk.SetDebugLog(true);
#endif
    sdk.SetChannel("TapTap");
    sdk.Init(eng::DeploymentSettings::GetString(AppIdKey), eng::DeploymentSettings::GetString(AppKeyKey));
    IRewardedVideoSdk::Events events;
    events.Load = &TakuManager::OnLoad;
    events.LoadFail = &TakuManager::OnLoadFail;
    events.VideoStart = &TakuManager::OnVideoStart;
    events.VideoEnd = &TakuManager::OnVideoEnd;
    events.PlayFail = &TakuManager::OnPlayFail;
    events.Click = [](const std::string&, const std::string&) {};
    events.Reward = &TakuManager::OnReward;
    events.Close = &TakuManager::OnClose;
    sdk.Subscribe(std::move(events));
    // Loading comes after Subscribe so that the first load event finds its handler.
    sdk.AddAutoLoad({PlacementId()});
}

void TakuManager::Show(std::function<void(bool)> callback) {
    // A stored callback marks a video in progress.
    if (onEnd) {
        eng::Log::Warning("rewarded video: already showing one; the new request is refused");
        if (callback) ToMainThread([callback] { callback(false); });
        return;
    }
    if (!MainThreadDispatcher::Exists()) {
        // The SDK's answer could never reach the game: the caller would wait for good.
        eng::Log::Warning("rewarded video: no main-thread dispatcher; the video is not shown");
        if (callback) callback(false);
        return;
    }
    // Stored before the SDK call, since an event can come from the other thread before that call
    // returns.
    onEnd = std::move(callback);
    Sdk().ShowAutoAd(PlacementId());
}

void TakuManager::Notify(bool bSuccess) {
    if (!onEnd) return;
    auto answer = std::move(onEnd);
    // Cleared before the answer is given, so the callback may itself call Show without being
    // refused.
    onEnd = nullptr;
    answer(bSuccess);
}

void TakuManager::ToMainThread(std::function<void()> action) {
    // An exception must not escape into the SDK's thread; it ends in the warning below and the
    // action is lost.
    try {
        if (MainThreadDispatcher::Exists()) {
            MainThreadDispatcher::Instance().Enqueue(std::move(action));
            return;
        }
    } catch (const std::exception&) {}
    eng::Log::Warning("rewarded video: no main-thread dispatcher; an SDK event was dropped");
}

// ---- SDK events (SDK thread) ----

void TakuManager::OnLoad(const std::string&, const std::string&) {
    ToMainThread([] { eng::Log::Error("OnRewardedVideoAdLoaded: rewarded placement"); });
}

void TakuManager::OnLoadFail(const std::string&, const std::string& code, const std::string& message) {
    ToMainThread([code, message] {
        eng::Log::Error("OnRewardedVideoAdFailed: rewarded placement, code " + code + ": " + message);
        // A background load can fail with no one waiting; Notify then does nothing.
        Notify(false);
    });
}

void TakuManager::OnVideoStart(const std::string&, const std::string& details) {
    ToMainThread([details] { eng::Log::Error("OnRewardedVideoAdPlayStart: " + details); });
}

void TakuManager::OnVideoEnd(const std::string&, const std::string& details) {
    ToMainThread([details] { eng::Log::Error("OnRewardedVideoAdPlayEnd: " + details); });
}

void TakuManager::OnPlayFail(const std::string&, const std::string& code, const std::string& message) {
    // A failed play never closes: answer "not rewarded" now, so the caller is not left waiting.
    ToMainThread([code, message] {
        eng::Log::Error("OnRewardedVideoAdPlayFail: code " + code + ": " + message);
        _isReward = false;
        Notify(false);
    });
}

// Set at once instead of queued, so a reward raised before the close is already visible when the
// close handler runs on the main thread.
void TakuManager::OnReward(const std::string&, const std::string&) { _isReward = true; }

void TakuManager::OnClose(const std::string&, const std::string&) {
    ToMainThread([] {
        // Reads and clears in one step, so a reward is not carried over: reward then close answers
        // true, a later close alone answers false.
        const bool rewarded = _isReward.exchange(false);
        Notify(rewarded);
    });
}

}  // namespace Base::Util
