#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <fstream>

#include "engine/io/FolderLock.h"
#include "engine/io/SaveFile.h"
#include "support/TempDirs.h"

using eng::FolderLock;

class FolderLockTest : public support::TempDirTest {
protected:
    // Exit code of a child process that tries the lock: 0 acquired, 1 held elsewhere, 2 unavailable.
    int TryInChild() {
        const pid_t pid = ::fork();
        if (pid == 0) {
            FolderLock lock;
            _exit(static_cast<int>(lock.TryAcquire(Dirs.DataDir())));
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

TEST_F(FolderLockTest, OneHolderPerFolderAcrossProcessesUntilReleased) {
    FolderLock first;
    ASSERT_EQ(first.TryAcquire(Dirs.DataDir()), FolderLock::Result::Acquired);
    EXPECT_TRUE(first.Held());

    std::string why;
    FolderLock second;
    EXPECT_EQ(second.TryAcquire(Dirs.DataDir(), &why), FolderLock::Result::HeldElsewhere);
    EXPECT_NE(why.find("in use"), std::string::npos);
    EXPECT_EQ(TryInChild(), 1);

    // A move hands the lock over; releasing it frees the folder for the next process.
    FolderLock moved = std::move(first);
    EXPECT_FALSE(first.Held());
    EXPECT_TRUE(moved.Held());
    EXPECT_EQ(TryInChild(), 1);
    moved.Release();
    EXPECT_EQ(TryInChild(), 0);
    EXPECT_EQ(second.TryAcquire(Dirs.DataDir()), FolderLock::Result::Acquired);

    // The lock file is hidden: never listed as a save.
    for (const auto& save : eng::SaveFile::List()) EXPECT_NE(save.Id, FolderLock::FileName);
}

TEST_F(FolderLockTest, AFolderThatCannotHoldTheLockFileIsReportedUnavailable) {
    const auto blocker = Dirs.Root() / "blocker";
    { std::ofstream(blocker) << "a file, not a folder"; }
    FolderLock lock;
    std::string why;
    EXPECT_EQ(lock.TryAcquire(blocker, &why), FolderLock::Result::Unavailable);
    EXPECT_FALSE(lock.Held());
    EXPECT_FALSE(why.empty());
}
