/*
 * Checks the file operations beneath the saves, above all the atomic write: it fills a temporary
 * file beside the target and renames it over the target, so a reader finds the old content or the
 * new. The tests stop writes at named steps with the fault hook or the fail-before-rename switch,
 * then look at both the target and the temporaries left over. The hook, the switch and the
 * durability setting are static state of Files, so they must be put back before later writes that
 * are meant to succeed.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/SaveFile.h"
#include "support/LogCapture.h"
#include "support/TempDirs.h"

namespace fs = std::filesystem;
using eng::Files;

// Finds left-over temporaries by the shape of their names, since the exact name differs from one
// write to the next.
class FilesTest : public support::TempDirTest {
protected:
    // Temporary files left in the data folder, sorted.
    std::vector<fs::path> TempFiles() const {
        std::vector<fs::path> found;
        for (const auto& e : fs::directory_iterator(Dirs.DataDir()))
            if (e.is_regular_file() && Files::IsTempName(e.path().filename().string())) found.push_back(e.path());
        // Directory iteration has no fixed order; sorting lets two listings be compared directly.
        std::sort(found.begin(), found.end());
        return found;
    }
};

TEST_F(FilesTest, WriteInterruptedBeforeRenameLeavesOldContentReadable) {
    const fs::path file = Dirs.DataDir() / "Game-Save";
    ASSERT_TRUE(Files::WriteAtomic(file, "old"));

    support::LogCapture log;
    Files::SetFailBeforeRename(true);
    EXPECT_FALSE(Files::WriteAtomic(file, "new content"));
    Files::SetFailBeforeRename(false);

    EXPECT_EQ(Files::ReadText(file), "old");
    // The interrupted write left its temporary file behind, fully written.
    auto temps = TempFiles();
    ASSERT_EQ(temps.size(), 1u);
    EXPECT_EQ(Files::ReadText(temps[0]), "new content");

    // The next write goes through under a name of its own and leaves no second temporary file.
    ASSERT_TRUE(Files::WriteAtomic(file, "newer"));
    EXPECT_EQ(Files::ReadText(file), "newer");
    // The same single leftover as before: the successful write renamed its own temporary away and
    // did not touch the older one.
    EXPECT_EQ(TempFiles(), temps);
}

TEST_F(FilesTest, TemporaryNamesArePrivateToTheProcessAndNeverRepeat) {
    const fs::path file = Dirs.DataDir() / "Game-Save";
    const fs::path a = Files::TempPathFor(file), b = Files::TempPathFor(file);
    EXPECT_NE(a, b);
    // The process id stands between dashes in the name, which lets a clean-up tell the files of
    // running processes from those of dead ones.
    EXPECT_NE(a.filename().string().find("-" + std::to_string(::getpid()) + "-"), std::string::npos);
    EXPECT_TRUE(Files::IsTempName(a.filename().string()));
    EXPECT_FALSE(Files::IsTempName("Game-Save"));
}

TEST_F(FilesTest, ConcurrentWritersOfOneFileNeverTearIt) {
    const fs::path file = Dirs.DataDir() / "Game-Save";
    // Each content is 64 KiB of one letter, so any mixture of two writes would differ from both
    // strings.
    const std::string one(64 * 1024, 'a'), two(64 * 1024, 'b');
    std::vector<std::thread> writers;
    for (int t = 0; t < 4; ++t)
        writers.emplace_back([&, t] {
            // Four threads write 25 times each, two threads per content. They share the target but
            // not their temporaries, so each rename replaces the file whole.
            for (int i = 0; i < 25; ++i) EXPECT_TRUE(Files::WriteAtomic(file, t % 2 ? one : two));
        });
    for (auto& w : writers) w.join();
    auto text = Files::ReadText(file);
    ASSERT_TRUE(text);
    EXPECT_TRUE(*text == one || *text == two);
    EXPECT_TRUE(TempFiles().empty());
}

TEST_F(FilesTest, TheFaultHookSeesEveryStepOfAWriteAndARemove) {
    const fs::path file = Dirs.DataDir() / "fightData";
    std::vector<Files::Step> steps;
    Files::SetFaultHook([&](Files::Step step, const fs::path& target) {
        // The hook is given the target's path even at the steps that work on the temporary file.
        EXPECT_EQ(target, file);
        steps.push_back(step);
    });
    ASSERT_TRUE(Files::WriteAtomic(file, "snapshot"));
    EXPECT_TRUE(Files::Remove(file));
    EXPECT_FALSE(Files::Remove(file));  // gone: no second removal
    Files::SetFaultHook(nullptr);
    // The second Remove finds nothing to delete but still reports BeforeRemove, so the list ends
    // with one that has no AfterRemove.
    const std::vector<Files::Step> expected = {
        Files::Step::TempOpened,   Files::Step::HalfWritten, Files::Step::BeforeRename, Files::Step::AfterRename,
        Files::Step::BeforeRemove, Files::Step::AfterRemove, Files::Step::BeforeRemove};
    EXPECT_EQ(steps, expected);

    // A hook that throws stands for a kill: the old content stays, the half-written temporary is left over.
    ASSERT_TRUE(Files::WriteAtomic(file, "old"));
    Files::SetFaultHook([](Files::Step step, const fs::path&) {
        if (step == Files::Step::HalfWritten) throw std::runtime_error("killed");
    });
    // An exception from the hook passes straight through WriteAtomic, unlike a failed file
    // operation, which returns false.
    EXPECT_THROW(Files::WriteAtomic(file, "new content"), std::runtime_error);
    Files::SetFaultHook(nullptr);
    EXPECT_EQ(Files::ReadText(file), "old");
    ASSERT_EQ(TempFiles().size(), 1u);
    // The text has 11 bytes, and 11 / 2 is 5 in whole numbers, which leaves "new c".
    EXPECT_EQ(Files::ReadText(TempFiles()[0]), "new c");  // half of "new content"
}

TEST_F(FilesTest, TemporaryNameCannotBeTakenForASave) {
    const fs::path temp = Files::TempPathFor(Dirs.DataDir() / "Game-Save");
    // The temporary must share the target's folder, because a rename is atomic only within one
    // file system.
    EXPECT_EQ(temp.parent_path(), Dirs.DataDir());
    // The target's name does not show through in the temporary's name, and the name as a whole is
    // no valid save id, so a leftover cannot be loaded as a save.
    EXPECT_EQ(temp.filename().string().find("Save"), std::string::npos);
    EXPECT_FALSE(eng::SaveFile::IsValidId(temp.filename().string()));
    EXPECT_NE(temp, Files::TempPathFor(Dirs.DataDir() / "fightData"));
}

TEST_F(FilesTest, WriteCreatesFoldersAndAppendAddsToTheEnd) {
    const fs::path file = Dirs.Root() / "a" / "b" / "log.txt";
    // Neither folder exists yet; the first Append creates both, and the second finds them there.
    ASSERT_TRUE(Files::Append(file, "one\n"));
    ASSERT_TRUE(Files::Append(file, "two\n"));
    EXPECT_EQ(Files::ReadText(file), "one\ntwo\n");

    const fs::path nested = Dirs.Root() / "x" / "y" / "z.json";
    // The explicit length keeps what follows the nul: 5 bytes, the nul and 8 more make 14. Without
    // it the string would end at "bytes".
    ASSERT_TRUE(Files::WriteAtomic(nested, std::string("bytes\0with nul", 14)));
    EXPECT_EQ(Files::ReadText(nested)->size(), 14u);
}

TEST_F(FilesTest, FailuresReturnFalseAndLog) {
    const fs::path blocker = Dirs.Root() / "blocker";
    // The unnamed stream closes at the end of the statement, so the file is complete before it is
    // used.
    std::ofstream(blocker) << "a file, not a folder";
    support::LogCapture log;
    // The parent is a regular file, so no folder can be made there and nothing can be created
    // inside it.
    EXPECT_FALSE(Files::WriteAtomic(blocker / "child", "x"));
    EXPECT_FALSE(Files::Append(blocker / "child", "x"));
    // One error for each of the two failed calls. The reads below come after this count, so it
    // says nothing about their logging.
    EXPECT_EQ(log.Count(eng::LogType::Error), 2);
    EXPECT_EQ(Files::ReadText(blocker / "child"), std::nullopt);
    EXPECT_EQ(Files::ReadText(Dirs.Root()), std::nullopt);  // a folder is not readable text
}

TEST_F(FilesTest, WithoutForcingToDiskAWriteIsStillAtomic) {
    const fs::path file = Dirs.DataDir() / "fightData";
    // Durable is the setting a test starts with. It is shared by the whole process, so it is
    // turned on again below.
    ASSERT_TRUE(Files::IsDurable());
    Files::SetDurable(false);
    ASSERT_TRUE(Files::WriteAtomic(file, "old"));
    Files::SetFaultHook([](Files::Step step, const fs::path&) {
        if (step == Files::Step::HalfWritten) throw std::runtime_error("killed");
    });
    EXPECT_THROW(Files::WriteAtomic(file, "new content"), std::runtime_error);
    Files::SetFaultHook(nullptr);
    EXPECT_EQ(Files::ReadText(file), "old");
    EXPECT_TRUE(Files::WriteAtomic(file, "newer"));
    Files::SetDurable(true);
    EXPECT_EQ(Files::ReadText(file), "newer");
}

TEST_F(FilesTest, WritesKilledAtEveryStepLeaveOnlyTemporariesThatTheCleanUpRemoves) {
    const fs::path file = Dirs.DataDir() / "Game-Save";
    ASSERT_TRUE(Files::WriteAtomic(file, "kept"));
    // Files of other names, some close to the pattern, stay whatever happens.
    const std::vector<std::string> others = {"notes.tmp",
                                             ".wr-notes.tmp",
                                             ".wr-0123456789abcdef-12.tmp",
                                             ".wr-0123456789ABCDEF-1-2.tmp",
                                             ".wr-0123456789abcdef-1-2.tmp.bak",
                                             "Game-Save.corrupt",
                                             ".holdout.lock"};
    // Each file holds its own name as text, so the last loop shows both that it survived and that
    // it was not altered. The near misses fail the pattern in different ways, such as one number
    // instead of two, capital hex digits or an extra ending.
    for (const auto& name : others) ASSERT_TRUE(Files::WriteAtomic(Dirs.DataDir() / name, name));
    fs::create_directory(Dirs.DataDir() / ".wr-0123456789abcdef-1-9.tmp");  // a folder of that name is not a write's
    // Fifty rounds of three kills leave 150 temporaries, since each kill comes before the rename
    // and each write uses a new name.
    for (int round = 0; round < 50; ++round)
        for (auto kill : {Files::Step::TempOpened, Files::Step::HalfWritten, Files::Step::BeforeRename}) {
            Files::SetFaultHook([kill](Files::Step step, const fs::path&) {
                if (step == kill) throw std::runtime_error("killed");
            });
            EXPECT_THROW(Files::WriteAtomic(file, std::string(1000, 'x')), std::runtime_error);
        }
    Files::SetFaultHook(nullptr);
    EXPECT_EQ(TempFiles().size(), 150u);

    // A writer still running keeps its file when asked; the ones whose process is gone do not.
    const fs::path gone = Dirs.DataDir() / ".wr-0123456789abcdef-2147483647-1.tmp";
    // The number after the hex digits is taken as a process id. 2147483647 is above any id Linux
    // hands out, so this file counts as left by a dead process.
    ASSERT_TRUE(Files::WriteAtomic(gone, "x"));
    EXPECT_EQ(Files::RemoveTempFiles(Dirs.DataDir(), true), 1u);
    EXPECT_FALSE(fs::exists(gone));
    EXPECT_EQ(TempFiles().size(), 150u);  // this process's own

    // With false the owner no longer matters, so the temporaries of this running process go too.
    EXPECT_EQ(Files::RemoveTempFiles(Dirs.DataDir(), false), 150u);
    EXPECT_TRUE(TempFiles().empty());
    EXPECT_EQ(Files::ReadText(file), "kept");
    for (const auto& name : others) EXPECT_EQ(Files::ReadText(Dirs.DataDir() / name), name) << name;
    EXPECT_TRUE(fs::is_directory(Dirs.DataDir() / ".wr-0123456789abcdef-1-9.tmp"));
    // A folder that does not exist counts as nothing removed and is not an error.
    EXPECT_EQ(Files::RemoveTempFiles(Dirs.DataDir() / "missing", false), 0u);
}
