#pragma once
// The desktop rewarded video: loads shortly after auto-loading starts and, when shown, "plays" for a few
// seconds and then raises start, end, reward and close, all from its own worker thread. A mode lets tests
// make loading fail, playing fail or the player close before the reward.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "SDK/RewardedVideoSdk.h"

namespace Base::Util {

class SimulatedRewardedVideo : public IRewardedVideoSdk {
public:
    enum class Mode { Success, LoadFailure, PlayFailure, CloseBeforeReward };

    struct Timing {
        double LoadSeconds = 0.5;   // from auto-loading (or a reload) to "loaded"
        double VideoSeconds = 3.0;  // from start to end, reward and close
    };

    SimulatedRewardedVideo();
    explicit SimulatedRewardedVideo(Timing timing);
    // Joins the worker; events still waiting are dropped.
    ~SimulatedRewardedVideo() override;
    SimulatedRewardedVideo(const SimulatedRewardedVideo&) = delete;
    SimulatedRewardedVideo& operator=(const SimulatedRewardedVideo&) = delete;

    void SetMode(Mode mode);
    Mode GetMode() const;

    void SetCustomData(const std::map<std::string, std::string>&) override {}
    void SetPlacementCustomData(const std::string&, const std::map<std::string, std::string>&) override {}
    void SetChannel(const std::string& channel) override;
    void SetSubChannel(const std::string&) override {}
    void SetDebugLog(bool) override {}
    void Init(const std::string& appId, const std::string& appKey) override;
    void Subscribe(Events events) override;
    void AddAutoLoad(const std::vector<std::string>& placementIds) override;
    void ShowAutoAd(const std::string& placementId) override;

    // What the game passed (tests).
    bool Initialised() const;
    std::string Channel() const;
    bool Loaded() const;
    int ShowCount() const;
    // Thread ids the events were raised on.
    std::vector<std::thread::id> EventThreads() const;

private:
    using Clock = std::chrono::steady_clock;
    struct Job {
        Clock::time_point Due;
        std::function<void()> Run;
    };

    void Schedule(double seconds, std::function<void()> run);
    void ScheduleLoad(const std::string& placementId, double seconds);
    void Play(const std::string& placementId);
    void Raise(const std::function<void(Events&)>& fire);
    void Work();

    Timing _timing;
    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::vector<Job> _jobs;
    bool _quit = false;
    Mode _mode = Mode::Success;
    Events _events;
    bool _initialised = false;
    bool _loaded = false;
    bool _playing = false;
    int _shows = 0;
    std::string _channel;
    std::vector<std::thread::id> _eventThreads;
    std::thread _worker;
};

}  // namespace Base::Util
