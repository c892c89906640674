/*
 * Checks that log callbacks get messages of each type until they are removed, and that adding,
 * logging and removing may overlap between threads. Echo is a setting shared by the whole log, so
 * each test turns it off and back on.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/log/Log.h"

TEST(Log, CallbacksReceiveEveryTypeAndCanBeRemoved) {
    eng::Log::SetEcho(false);
    std::vector<std::pair<std::string, eng::LogType>> seen;
    int id = eng::Log::AddCallback(
        [&](const std::string& c, const std::string&, eng::LogType t) { seen.emplace_back(c, t); });
    eng::Log::Info("a");
    eng::Log::Warning("b");
    eng::Log::Error("c");
    eng::Log::Exception("d", "trace");
    eng::Log::RemoveCallback(id);
    eng::Log::Error("after");
    // Four messages arrived before the removal; "after" must not be the fifth.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[3].first, "d");
    EXPECT_EQ(seen[3].second, eng::LogType::Exception);
    eng::Log::SetEcho(true);
}

TEST(Log, RegistrationIsThreadSafe) {
    eng::Log::SetEcho(false);
    std::atomic<int> count{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back([&] {
            for (int k = 0; k < 50; ++k) {
                int id = eng::Log::AddCallback([&](const std::string&, const std::string&, eng::LogType) { ++count; });
                eng::Log::Info("x");
                eng::Log::RemoveCallback(id);
            }
        });
    }
    for (auto& t : threads) t.join();
    // 8 threads times 50 rounds make 400 calls at the least, since each message reaches its own
    // thread's callback. Callbacks of other threads registered at that moment count too, so there
    // is no exact total.
    EXPECT_GE(count.load(), 400);
    eng::Log::SetEcho(true);
}
