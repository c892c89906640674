/*
 * Imitates a video SDK with a list of timed jobs that one worker thread runs, earliest first.
 * Loading and showing just add jobs; the jobs change the load and play flags and raise the events,
 * so callbacks run on the worker. One mutex guards the jobs, flags, mode and subscribed events. It
 * is not recursive, so it is released before a job or a callback runs.
 */
#include "SDK/SimulatedRewardedVideo.h"

#include <algorithm>

namespace Base::Util {

SimulatedRewardedVideo::SimulatedRewardedVideo() : SimulatedRewardedVideo(Timing{}) {}

// The worker starts in this initialiser and uses the lock and job list at once, so _worker must
// stay the last member declared.
SimulatedRewardedVideo::SimulatedRewardedVideo(Timing timing) : _timing(timing), _worker([this] { Work(); }) {}

SimulatedRewardedVideo::~SimulatedRewardedVideo() {
    {
        std::lock_guard<std::mutex> guard(_mutex);
        // Set under the lock, so the worker cannot miss it between testing _quit and starting to
        // wait.
        _quit = true;
    }
    _wake.notify_all();
    // Waits for a job in progress, so the object must not be destroyed from one of its own
    // callbacks: a thread cannot join itself.
    _worker.join();
}

void SimulatedRewardedVideo::SetMode(Mode mode) {
    std::lock_guard<std::mutex> guard(_mutex);
    _mode = mode;
}

SimulatedRewardedVideo::Mode SimulatedRewardedVideo::GetMode() const {
    std::lock_guard<std::mutex> guard(_mutex);
    return _mode;
}

void SimulatedRewardedVideo::SetChannel(const std::string& channel) {
    std::lock_guard<std::mutex> guard(_mutex);
    _channel = channel;
}

void SimulatedRewardedVideo::Init(const std::string&, const std::string&) {
    // The desktop video needs no account: the ids are accepted and not kept.
    std::lock_guard<std::mutex> guard(_mutex);
    _initialised = true;
}

void SimulatedRewardedVideo::Subscribe(Events events) {
    std::lock_guard<std::mutex> guard(_mutex);
    _events = std::move(events);
}

void SimulatedRewardedVideo::AddAutoLoad(const std::vector<std::string>& placementIds) {
    for (const auto& id : placementIds) ScheduleLoad(id, _timing.LoadSeconds);
}

void SimulatedRewardedVideo::ShowAutoAd(const std::string& placementId) {
    {
        std::lock_guard<std::mutex> guard(_mutex);
        ++_shows;
    }
    // A delay of 0 still goes through the list, which keeps events off the caller's thread.
    Schedule(0, [this, placementId] { Play(placementId); });
}

bool SimulatedRewardedVideo::Initialised() const {
    std::lock_guard<std::mutex> guard(_mutex);
    return _initialised;
}

std::string SimulatedRewardedVideo::Channel() const {
    std::lock_guard<std::mutex> guard(_mutex);
    return _channel;
}

bool SimulatedRewardedVideo::Loaded() const {
    std::lock_guard<std::mutex> guard(_mutex);
    return _loaded;
}

int SimulatedRewardedVideo::ShowCount() const {
    std::lock_guard<std::mutex> guard(_mutex);
    return _shows;
}

std::vector<std::thread::id> SimulatedRewardedVideo::EventThreads() const {
    std::lock_guard<std::mutex> guard(_mutex);
    return _eventThreads;
}

void SimulatedRewardedVideo::Schedule(double seconds, std::function<void()> run) {
    {
        std::lock_guard<std::mutex> guard(_mutex);
        const auto due =
            Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
        _jobs.push_back({due, std::move(run)});
    }
    // The new job may be due before the one the worker is sleeping for.
    _wake.notify_all();
}

void SimulatedRewardedVideo::ScheduleLoad(const std::string& placementId, double seconds) {
    Schedule(seconds, [this, placementId] {
        // The mode is read when the load is due, so a change made during the delay counts.
        if (GetMode() == Mode::LoadFailure) {
            Raise([&](Events& e) {
                if (e.LoadFail) e.LoadFail(placementId, "-1", "simulated load failure");
            });
            return;
        }
        {
            std::lock_guard<std::mutex> guard(_mutex);
            _loaded = true;
        }
        Raise([&](Events& e) {
            if (e.Load) e.Load(placementId, "");
        });
    });
}

// Worker thread.
void SimulatedRewardedVideo::Play(const std::string& placementId) {
    Mode mode;
    bool loaded, playing;
    {
        std::lock_guard<std::mutex> guard(_mutex);
        mode = _mode;
        loaded = _loaded;
        playing = _playing;
    }
    if (playing) {
        Raise([&](Events& e) {
            if (e.PlayFail) e.PlayFail(placementId, "-3", "a video is already showing");
        });
        return;
    }
    if (!loaded) {
        if (mode == Mode::LoadFailure) {
            Raise([&](Events& e) {
                if (e.LoadFail) e.LoadFail(placementId, "-1", "simulated load failure");
            });
            return;
        }
        // Not ready yet: load, then show.
        Schedule(_timing.LoadSeconds, [this, placementId] {
            {
                std::lock_guard<std::mutex> guard(_mutex);
                _loaded = true;
            }
            Raise([&](Events& e) {
                if (e.Load) e.Load(placementId, "");
            });
            // Starts again from the top with fresh values. With the default timing an unloaded
            // video starts about 0.5 seconds after the request and closes about 3.5 seconds after
            // it.
            Play(placementId);
        });
        return;
    }
    // The video stays loaded here, so a later show needs no new load.
    if (mode == Mode::PlayFailure) {
        Raise([&](Events& e) {
            if (e.PlayFail) e.PlayFail(placementId, "-2", "simulated play failure");
        });
        return;
    }
    {
        std::lock_guard<std::mutex> guard(_mutex);
        _loaded = false;
        _playing = true;
    }
    Raise([&](Events& e) {
        if (e.VideoStart) e.VideoStart(placementId, "simulated video");
    });
    // The mode is the one read before the video started, so changing it during play does not
    // affect this video. Modes other than Success skip the end and the reward and just close.
    Schedule(_timing.VideoSeconds, [this, placementId, mode] {
        if (mode == Mode::Success) {
            Raise([&](Events& e) {
                if (e.VideoEnd) e.VideoEnd(placementId, "simulated video");
            });
            Raise([&](Events& e) {
                if (e.Reward) e.Reward(placementId, "simulated video");
            });
        }
        {
            std::lock_guard<std::mutex> guard(_mutex);
            // Cleared before Close is raised, so a show requested from that callback is not
            // refused as already showing.
            _playing = false;
        }
        Raise([&](Events& e) {
            if (e.Close) e.Close(placementId, "simulated video");
        });
        ScheduleLoad(placementId, _timing.LoadSeconds);
    });
}

void SimulatedRewardedVideo::Raise(const std::function<void(Events&)>& fire) {
    Events events;
    {
        std::lock_guard<std::mutex> guard(_mutex);
        // A copy lets callbacks run unlocked: they may call back into this object, and a new
        // subscription applies from the next event.
        events = _events;
        _eventThreads.push_back(std::this_thread::get_id());
    }
    fire(events);
}

void SimulatedRewardedVideo::Work() {
    std::unique_lock<std::mutex> lock(_mutex);
    while (!_quit) {
        if (_jobs.empty()) {
            _wake.wait(lock);
            continue;
        }
        auto next =
            std::min_element(_jobs.begin(), _jobs.end(), [](const Job& a, const Job& b) { return a.Due < b.Due; });
        const Clock::time_point due = next->Due;  // the list may grow while waiting
        if (due > Clock::now()) {
            // A wake-up may mean an earlier job, the end or nothing at all, so the loop looks at
            // everything again.
            _wake.wait_until(lock, due);
            continue;
        }
        // Taken out before unlocking, because a job added by Run can reallocate the list and
        // invalidate next.
        Job job = std::move(*next);
        _jobs.erase(next);
        lock.unlock();
        job.Run();
        lock.lock();
    }
}

}  // namespace Base::Util
