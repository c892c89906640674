/*
 * Checks the error log that GameApp writes: log messages go through a registered callback and end
 * up as JSON records in one text file per local day. The fixture hooks the handler into the engine
 * log and pins the time zone, tests set a fake clock, and Records reads a day's file back for
 * comparison. Log callbacks, echo and clock are global, so the fixture restores them after each
 * test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "Main/GameApp.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/time/Clock.h"
#include "support/TempDirs.h"

namespace fs = std::filesystem;
using GM::GameApp;

namespace {

class ErrorLog : public support::TempDirTest {
protected:
    void SetUp() override {
        eng::Log::SetEcho(false);
        // The id is kept because TearDown needs it to unhook the handler; left in place, it would
        // go on logging in later tests.
        _id = eng::Log::AddCallback(&GameApp::OnHandleLog);
        // A fixed zone makes the file names and times independent of the machine running the
        // tests.
        eng::Clock::SetZone("Asia/Shanghai");
    }
    void TearDown() override {
        eng::Log::RemoveCallback(_id);
        eng::Log::SetEcho(true);
        eng::Clock::ClearFake();
        eng::Clock::SetZone("");
    }

    fs::path Folder() const { return Dirs.DataDir() / "Debug" / "Error"; }

    // Records of a day's file, split at the blank line after each.
    std::vector<nlohmann::ordered_json> Records(const std::string& day) const {
        // Binary mode keeps line ends as written, so the search for two newlines works on every
        // platform. A missing file reads as empty text and gives no records.
        std::ifstream in(Folder() / (day + ".txt"), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const std::string all = text.str();
        std::vector<nlohmann::ordered_json> records;
        size_t start = 0;
        while (start < all.size()) {
            // JSON escapes newlines inside strings, so a message cannot contain the separator.
            const size_t end = all.find("\n\n", start);
            EXPECT_NE(end, std::string::npos) << "record without its blank line";
            // EXPECT does not leave the function. Without this break, end + 2 would wrap round and
            // the loop would start over near the beginning.
            if (end == std::string::npos) break;
            records.push_back(nlohmann::ordered_json::parse(all.substr(start, end - start)));
            start = end + 2;
        }
        return records;
    }

private:
    int _id = 0;
};

TEST_F(ErrorLog, WritesErrorsWarningsAndExceptionsOnly) {
    eng::Clock::SetFakeNowMs(1709604000000);  // 2024-03-05 10:00 in UTC+8
    eng::Log::Info("just information");
    // Quotes and a newline in the message show that the text is escaped and comes back unchanged.
    eng::Log::Error("a \"quoted\"\nerror");
    eng::Log::Warning("a warning");
    eng::Log::Exception("NullReference", "at Foo()\nat Bar()");

    const auto records = Records("2024-03-05");
    ASSERT_EQ(records.size(), 3u);
    // The key order is part of the format. It can be compared only because ordered_json keeps keys
    // as they stand in the file.
    const std::vector<std::string> order{
        "condition",       "stackTrace",       "type",       "time", "ver", "deviceUniqueIdentifier", "deviceName",
        "operatingSystem", "systemMemorySize", "deviceModel"};
    std::vector<std::string> keys;
    for (auto it = records[0].begin(); it != records[0].end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, order);
    EXPECT_EQ(records[0]["condition"], "a \"quoted\"\nerror");
    // The type is stored as a number: 0 for an error, 2 for a warning and 4 for an exception.
    EXPECT_EQ(records[0]["type"], 0);
    EXPECT_EQ(records[0]["time"], "2024-03-05 10:00");
    EXPECT_EQ(records[0]["ver"], eng::Application::Version());
    EXPECT_EQ(records[0]["deviceName"], "");
    EXPECT_EQ(records[0]["systemMemorySize"], 0);
    EXPECT_EQ(records[1]["type"], 2);
    EXPECT_EQ(records[2]["type"], 4);
    EXPECT_EQ(records[2]["stackTrace"], "at Foo()\nat Bar()");
}

TEST_F(ErrorLog, OneFilePerLocalDay) {
    eng::Clock::SetFakeNowMs(1709654340000);  // 2024-03-05 23:59 local
    eng::Log::Error("before midnight");
    // Two minutes take 23:59 to 00:01, so the second message must open a new file named after the
    // next day.
    eng::Clock::AdvanceFakeMs(120000);
    eng::Log::Error("after midnight");
    EXPECT_EQ(Records("2024-03-05").size(), 1u);
    const auto next = Records("2024-03-06");
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0]["time"], "2024-03-06 00:01");
}

TEST_F(ErrorLog, ConcurrentWritersLeaveOnlyWholeRecords) {
    eng::Clock::SetFakeNowMs(1709604000000);
    constexpr int kThreads = 8;
    constexpr int kPerThread = 150;
    std::vector<std::thread> writers;
    for (int t = 0; t < kThreads; ++t) {
        writers.emplace_back([t] {
            // Every thread repeats its own letter 300 times, so text from another writer inside a
            // record would show at once. The backslash and quote in the message add escaping to
            // the test.
            const std::string filler(300, char('a' + t));
            for (int i = 0; i < kPerThread; ++i) {
                eng::Log::Error("thread " + std::to_string(t) + " #" + std::to_string(i) + " \\ \"" + filler);
            }
        });
    }
    for (auto& w : writers) w.join();
    const auto records = Records("2024-03-05");
    // 8 * 150 = 1200 records. Torn text would already have failed in the parser or at the
    // separator check.
    ASSERT_EQ(records.size(), size_t(kThreads * kPerThread));
    std::vector<int> perThread(kThreads, 0);
    for (const auto& r : records) {
        const std::string condition = r["condition"];
        // "thread " is seven characters long, so index 7 is the thread digit. This holds for up to
        // ten threads.
        const int t = condition[7] - '0';
        ASSERT_TRUE(t >= 0 && t < kThreads) << condition;
        EXPECT_EQ(condition.substr(condition.size() - 300), std::string(300, char('a' + t)));
        ++perThread[t];
    }
    for (int n : perThread) EXPECT_EQ(n, kPerThread);
}

TEST_F(ErrorLog, BadBytesAndEmptyMessagesAreSafe) {
    eng::Clock::SetFakeNowMs(1709604000000);
    // 0xff and 0xfe never occur in valid UTF-8, and nlohmann's default dump throws on such input.
    // A record must be written all the same, with its readable part intact.
    eng::Log::Error(std::string("bad \xff\xfe bytes"));
    // A path that names only a folder and an empty path must both pass without throwing or adding
    // a record.
    GameApp::writeText((Folder() / "").string(), "");
    GameApp::writeText("", "x");
    const auto records = Records("2024-03-05");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_NE(records[0]["condition"].get<std::string>().find("bad"), std::string::npos);
}

}  // namespace
