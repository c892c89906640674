/*
 * Tests the queue that carries work from any thread to the main thread. Enqueue and EnqueueAsync
 * store actions, and stepping the engine runs them on the thread that steps it, so a test must
 * advance a frame before it looks at results. The fixture resets the engine around each test
 * because the dispatcher is reached through a static instance.
 */
#include "Base/Util/MainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "support/LogCapture.h"

using Base::Util::MainThreadDispatcher;

namespace {

class Dispatcher : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Engine::Reset();
        dispatcher = eng::GameObject::Create("MainThreadDispather")->AddComponent<MainThreadDispatcher>();
    }
    void TearDown() override { eng::Engine::Reset(); }

    MainThreadDispatcher* dispatcher = nullptr;
};

TEST_F(Dispatcher, ManyThreadsEveryActionOnceInOrderPerThread) {
    constexpr int kThreads = 8;
    constexpr int kPerThread = 500;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::vector<int>> seen(kThreads);  // touched on the main thread only
    // Atomic because the count would be raised off the main thread in exactly the failure it looks
    // for.
    std::atomic<int> offMain{0};
    std::atomic<int> finished{0};

    std::vector<std::thread> producers;
    for (int t = 0; t < kThreads; ++t) {
        producers.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) {
                // t and i are copied because the action runs later, when the loop has moved on.
                // The rest may be captured by reference, as the main thread drains the queue
                // before this function returns.
                dispatcher->Enqueue([&, t, i] {
                    if (std::this_thread::get_id() != mainThread) ++offMain;
                    seen[t].push_back(i);
                });
                if (i % 50 == 0) std::this_thread::yield();
            }
            // Raised only after the thread's last Enqueue, so once all eight have reported, no new
            // work can appear.
            ++finished;
        });
    }
    // The main thread drains while the producers are still queueing.
    int frames = 0;
    // finished has to be read before the pending count. The other way round, a producer could
    // queue its last action and finish between the two reads, and the loop would end with work
    // left.
    while (finished < kThreads || MainThreadDispatcher::PendingCount() > 0) {
        eng::Engine::Step(1.0 / 60.0);
        ++frames;
    }
    eng::Engine::Step(1.0 / 60.0);
    // Joined ahead of the ASSERT lines: an early return with joinable threads would terminate the
    // process.
    for (auto& p : producers) p.join();

    EXPECT_EQ(offMain, 0);
    for (int t = 0; t < kThreads; ++t) {
        // The exact size catches lost and repeated actions; the loop below then checks the order
        // within the thread.
        ASSERT_EQ(seen[t].size(), size_t(kPerThread)) << "thread " << t;
        for (int i = 0; i < kPerThread; ++i) ASSERT_EQ(seen[t][i], i) << "thread " << t;
    }
    EXPECT_GT(frames, 0);
}

TEST_F(Dispatcher, ActionQueuedDuringADrainRunsNextFrame) {
    std::vector<int64_t> frames;
    dispatcher->Enqueue([&] {
        frames.push_back(eng::Time::FrameCount());
        // Queued from inside a drain, so it must wait for the next frame. Otherwise an action that
        // requeues itself would hold up the frame forever.
        MainThreadDispatcher::Instance().Enqueue([&] { frames.push_back(eng::Time::FrameCount()); });
    });
    eng::Engine::RunFrames(1);
    ASSERT_EQ(frames.size(), 1u);
    eng::Engine::RunFrames(1);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1], frames[0] + 1);
}

TEST_F(Dispatcher, AThrowingActionIsLoggedAndTheRestRun) {
    support::LogCapture log;
    int ran = 0;
    dispatcher->Enqueue([&] { ++ran; });
    dispatcher->Enqueue([] { throw std::runtime_error("boom in action"); });
    dispatcher->Enqueue([&] { ++ran; });
    std::future<bool> failed = dispatcher->EnqueueAsync([] { throw std::runtime_error("async boom"); });
    std::future<bool> done = dispatcher->EnqueueAsync([&] { ++ran; });
    // The frame must run before the futures are read: get would block the very thread that has to
    // run the actions.
    eng::Engine::RunFrames(1);
    EXPECT_EQ(ran, 3);
    EXPECT_TRUE(log.Contains("boom in action", eng::LogType::Exception));
    EXPECT_TRUE(done.get());
    // An async action's exception travels through its future to the caller, while a plain action's
    // exception goes to the log.
    EXPECT_THROW(failed.get(), std::runtime_error);
}

TEST_F(Dispatcher, InstanceNeedsALiveDispatcher) {
    EXPECT_TRUE(MainThreadDispatcher::Exists());
    EXPECT_EQ(&MainThreadDispatcher::Instance(), dispatcher);
    // A second dispatcher leaves the first in place.
    eng::GameObject::Create("Second")->AddComponent<MainThreadDispatcher>();
    EXPECT_EQ(&MainThreadDispatcher::Instance(), dispatcher);
    // The second dispatcher does not step in when the first goes: Exists turns false and Instance
    // throws.
    eng::Object::Destroy(dispatcher->GetGameObject());
    eng::Engine::RunFrames(1);
    EXPECT_FALSE(MainThreadDispatcher::Exists());
    EXPECT_THROW(MainThreadDispatcher::Instance(), std::runtime_error);
}

}  // namespace
