#pragma once
// What the game needs of a rewarded-video advertising SDK. Implementations raise the events on a thread
// of their own; the game queues everything but the reward flag to the main thread.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Base::Util {

class IRewardedVideoSdk {
public:
    using PlacementEvent = std::function<void(const std::string& placementId, const std::string& details)>;
    using ErrorEvent =
        std::function<void(const std::string& placementId, const std::string& code, const std::string& message)>;

    // The rewarded video's events; any may be empty.
    struct Events {
        PlacementEvent Load;
        ErrorEvent LoadFail;
        PlacementEvent VideoStart;
        PlacementEvent VideoEnd;
        ErrorEvent PlayFail;
        PlacementEvent Click;
        PlacementEvent Reward;
        PlacementEvent Close;
    };

    virtual ~IRewardedVideoSdk() = default;

    virtual void SetCustomData(const std::map<std::string, std::string>& data) = 0;
    virtual void SetPlacementCustomData(const std::string& placementId,
                                        const std::map<std::string, std::string>& data) = 0;
    virtual void SetChannel(const std::string& channel) = 0;
    virtual void SetSubChannel(const std::string& subChannel) = 0;
    virtual void SetDebugLog(bool on) = 0;
    // Starts the SDK with the advertising account's application id and key.
    virtual void Init(const std::string& appId, const std::string& appKey) = 0;
    // Replaces the subscribed events.
    virtual void Subscribe(Events events) = 0;
    // Keeps a video of each placement loaded.
    virtual void AddAutoLoad(const std::vector<std::string>& placementIds) = 0;
    // Shows the loaded video of the placement; the outcome comes as events.
    virtual void ShowAutoAd(const std::string& placementId) = 0;
};

}  // namespace Base::Util
