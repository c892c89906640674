#pragma once
// The one way for code on another thread to reach game state: actions queued from any thread run on
// the main thread in the dispatcher's next Update. The queue is swapped out under the lock and run
// outside it, so an action may enqueue (it runs in the following frame) and a throwing action is
// logged without stopping the others.
#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/sched/Routine.h"

namespace Base::Util {

class MainThreadDispatcher : public eng::Component {
public:
    // The live dispatcher; throws std::runtime_error when none exists in the scene.
    static MainThreadDispatcher& Instance();
    static bool Exists();

    // Thread-safe. Queues starting `routine` on the dispatcher.
    void Enqueue(eng::Routine routine);
    // Thread-safe. Queues `action`, run through ActionWrapper.
    void Enqueue(std::function<void()> action);
    // Thread-safe. As Enqueue; the future gives true after the action ran, or the action's exception.
    std::future<bool> EnqueueAsync(std::function<void()> action);

    // A routine that runs `action` in its first step (an exception is logged), then waits one frame.
    static eng::Routine ActionWrapper(std::function<void()> action);

    // Items waiting for the next drain.
    static size_t PendingCount();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    using Item = std::function<void(MainThreadDispatcher&)>;
    static void Push(Item item);

    static std::mutex _lock;
    static std::vector<Item> _executionQueue;
    // Read from other threads (SDK callbacks), written on the main thread.
    static std::atomic<MainThreadDispatcher*> _instance;
};

}  // namespace Base::Util
