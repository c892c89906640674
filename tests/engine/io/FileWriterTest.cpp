/*
 * Drives the background writer: callers queue writes and removals by path, a worker carries them
 * out in turn, and the outcome comes back through Wait on a ticket or through Flush. The tests
 * park or break the worker at a chosen step with the fault hook of Files, queue more work behind
 * it, and then compare the disk with what was queued. The hook and the fail-before-rename switch
 * are static state of Files, so they are put back before a test ends. A hook that captures locals
 * or an object is cleared only after the queue has drained.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "engine/io/FileWriter.h"
#include "engine/io/Files.h"
#include "engine/io/SaveFile.h"
#include "support/LogCapture.h"
#include "support/TempDirs.h"

namespace fs = std::filesystem;
using eng::Files;
using eng::FileWriter;

namespace {

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Thrown by a fault hook to stand for a death in the middle of a write. A type of its own lets
// EXPECT_THROW tell it from any ordinary error.
struct Killed {};

// Holds the worker inside the first write of `gate` until Open() is called, recording every landed file.
class Gate {
public:
    explicit Gate(fs::path gate) : _gate(std::move(gate)) {
        // The hook captures this and is called during the queued writes, so the object has to
        // outlive all queued work.
        Files::SetFaultHook([this](Files::Step step, const fs::path& file) {
            std::unique_lock<std::mutex> lock(_m);
            // Waiting releases _m, so Open() can set the flag while the worker is parked. The
            // predicate also covers an Open() that came before the wait.
            if (step == Files::Step::TempOpened && file == _gate) _cv.wait(lock, [&] { return _open; });
            // Recorded only once the rename is done, so a write that was replaced in the queue
            // leaves no entry.
            if (step == Files::Step::AfterRename) Landed.push_back(file.filename().string());
        });
    }
    // The order matters: Flush would never return while the worker is parked, and the hook may be
    // removed only when no job can still call into this object.
    ~Gate() {
        Open();
        FileWriter::Flush();
        Files::SetFaultHook(nullptr);
    }
    void Open() {
        {
            std::lock_guard<std::mutex> lock(_m);
            _open = true;
        }
        _cv.notify_all();
    }
    // Appended under _m during writes but read without it, so read it only after a Flush.
    std::vector<std::string> Landed;

private:
    fs::path _gate;
    std::mutex _m;
    std::condition_variable _cv;
    bool _open = false;
};

}  // namespace

class FileWriterTest : public support::TempDirTest {};

TEST_F(FileWriterTest, WritesLandInOrderAndALaterWriteReplacesOneStillQueued) {
    const fs::path gate = Dirs.DataDir() / "gate", a = Dirs.DataDir() / "a", b = Dirs.DataDir() / "b";
    std::vector<std::string> landed;
    {
        Gate g(gate);
        // Parks the worker, so everything queued below is still waiting when Pending is asked.
        FileWriter::Write(gate, "g");
        const auto first = FileWriter::Write(a, "a1");
        FileWriter::Write(b, "b1");
        FileWriter::Write(a, "a2");
        const auto last = FileWriter::Write(a, "a3");
        // Three writes of one path leave a single queued write, answered as 1. A queued removal
        // answers 0, and a path with nothing queued answers -1.
        EXPECT_EQ(FileWriter::Pending(a), 1);
        g.Open();
        EXPECT_TRUE(FileWriter::Wait(first));  // answered by the write that replaced it
        EXPECT_TRUE(FileWriter::Wait(last));
        EXPECT_TRUE(FileWriter::Flush());
        landed = g.Landed;
    }
    // The replaced contents were never written; the last one landed after the write queued before it.
    EXPECT_EQ(landed, (std::vector<std::string>{"gate", "b", "a"}));
    EXPECT_EQ(ReadFile(a), "a3");
    EXPECT_EQ(ReadFile(b), "b1");
    EXPECT_EQ(FileWriter::Pending(a), -1);
}

TEST_F(FileWriterTest, ARemovalIsOrderedWithTheWritesAroundIt) {
    const fs::path gate = Dirs.DataDir() / "gate", a = Dirs.DataDir() / "a";
    // Written directly, not queued, so the old file is already on disk when the worker is parked.
    ASSERT_TRUE(Files::WriteAtomic(a, "old"));
    Gate g(gate);
    FileWriter::Write(gate, "g");
    FileWriter::Write(a, "new");
    FileWriter::Remove(a);
    EXPECT_EQ(FileWriter::Pending(a), 0);
    // The old file is still on disk here, so the answer has to come from the queued removal.
    EXPECT_FALSE(eng::SaveFile::Exists("a"));
    FileWriter::Write(a, "again");  // not merged into the write before the removal
    EXPECT_TRUE(eng::SaveFile::Exists("a"));
    g.Open();
    EXPECT_TRUE(FileWriter::Flush());
    EXPECT_EQ(ReadFile(a), "again");
}

TEST_F(FileWriterTest, ASaveThenAFlushIsOnDiskForAReader) {
    ASSERT_TRUE(eng::SaveFile::Write("Game-Save", {{"JinBi", 77}}));
    ASSERT_TRUE(eng::SaveFile::Flush());
    // Read with a plain stream instead of SaveFile, so only bytes that reached the disk can
    // satisfy the check.
    EXPECT_EQ(nlohmann::json::parse(ReadFile(Dirs.DataDir() / "Game-Save")), (nlohmann::json{{"JinBi", 77}}));
}

TEST_F(FileWriterTest, AFolderMadeReadOnlyMidRunFailsTheFlushAndLosesNoEarlierSave) {
    ASSERT_TRUE(eng::SaveFile::Write("Game-Save", {{"v", 1}}));
    ASSERT_TRUE(eng::SaveFile::Flush());
    // Creating or renaming a file needs write permission on its folder, while the existing save
    // stays readable.
    fs::permissions(Dirs.DataDir(), fs::perms::owner_write, fs::perm_options::remove);
    // A privileged user such as root ignores the permission bits, and then the failure cannot be
    // provoked.
    if (::access(Dirs.DataDir().c_str(), W_OK) == 0) {
        // GTEST_SKIP leaves the test at once, so the permission has to be restored before it.
        fs::permissions(Dirs.DataDir(), fs::perms::owner_write, fs::perm_options::add);
        GTEST_SKIP() << "the folder cannot be made read-only here";
    }
    support::LogCapture log;
    ASSERT_TRUE(eng::SaveFile::Write("Game-Save", {{"v", 2}}));  // queued
    EXPECT_FALSE(eng::SaveFile::Flush());
    EXPECT_TRUE(eng::SaveFile::Flush());  // the failure is reported once
    fs::permissions(Dirs.DataDir(), fs::perms::owner_write, fs::perm_options::add);
    EXPECT_TRUE(log.Contains("cannot write", eng::LogType::Error));  // logged on this thread
    EXPECT_EQ(eng::SaveFile::Read("Game-Save"), (nlohmann::json{{"v", 1}}));
}

TEST_F(FileWriterTest, ADeathInsideAJobDropsWhatWasQueuedAfterItAndIsRethrownOnce) {
    const fs::path a = Dirs.DataDir() / "a", b = Dirs.DataDir() / "b";
    ASSERT_TRUE(Files::WriteAtomic(a, "old"));
    const fs::path gate = Dirs.DataDir() / "gate";
    {
        std::mutex m;
        std::condition_variable cv;
        bool open = false;
        Files::SetFaultHook([&](Files::Step step, const fs::path& file) {
            std::unique_lock<std::mutex> lock(m);
            if (step == Files::Step::TempOpened && file == gate) cv.wait(lock, [&] { return open; });
            // At this step the temporary holds part of the text and no rename has happened, so the
            // target must keep "old". The unique_lock releases the mutex as the exception leaves.
            if (step == Files::Step::HalfWritten && file == a) throw Killed{};
        });
        FileWriter::Write(gate, "g");
        FileWriter::Write(a, "new");
        const auto after = FileWriter::Write(b, "b");
        {
            std::lock_guard<std::mutex> lock(m);
            open = true;
        }
        cv.notify_all();
        // The ticket belongs to b, yet the exception from the job for a comes out here, because
        // that death took b's job with it.
        EXPECT_THROW(FileWriter::Wait(after), Killed);
        EXPECT_FALSE(FileWriter::Wait(after));  // dropped, and the death is reported only once
        EXPECT_FALSE(FileWriter::Flush());
        Files::SetFaultHook(nullptr);
    }
    EXPECT_EQ(ReadFile(a), "old");
    EXPECT_FALSE(fs::exists(b));
    // The writer goes on afterwards.
    FileWriter::Write(b, "b2");
    EXPECT_TRUE(FileWriter::Flush());
    EXPECT_EQ(ReadFile(b), "b2");
}

TEST_F(FileWriterTest, AFailedBackgroundWriteIsReportedByTheFlushAndKeepsTheLastWholeFile) {
    ASSERT_TRUE(eng::SaveFile::Write("Game-Save", {{"v", 1}}));
    ASSERT_TRUE(eng::SaveFile::Flush());
    support::LogCapture log;
    Files::SetFailBeforeRename(true);  // as a write that cannot finish
    const auto ticket = FileWriter::Write(Dirs.DataDir() / "Game-Save", std::string("{\"v\": 2}"));
    // An ordinary failure is returned as false, not thrown, and waiting on the ticket does not use
    // it up: the Flush below still reports it.
    EXPECT_FALSE(FileWriter::Wait(ticket));
    EXPECT_FALSE(eng::SaveFile::Flush());
    Files::SetFailBeforeRename(false);
    EXPECT_EQ(eng::SaveFile::Read("Game-Save"), (nlohmann::json{{"v", 1}}));
    // A write whose content cannot be made fails the same way, logged on this thread.
    FileWriter::Write(Dirs.DataDir() / "Game-Save", []() -> std::string { throw std::runtime_error("no text"); });
    // The exception of the content function does not escape to the caller; it becomes a failed
    // Flush and a logged error.
    EXPECT_FALSE(eng::SaveFile::Flush());
    EXPECT_TRUE(log.Contains("no text", eng::LogType::Error));
    EXPECT_EQ(eng::SaveFile::Read("Game-Save"), (nlohmann::json{{"v", 1}}));
}
