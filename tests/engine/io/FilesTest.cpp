#include <gtest/gtest.h>

#include <fstream>

#include "engine/io/Files.h"
#include "engine/io/SaveFile.h"
#include "support/LogCapture.h"
#include "support/TempDirs.h"

namespace fs = std::filesystem;
using eng::Files;

class FilesTest : public support::TempDirTest {};

TEST_F(FilesTest, WriteInterruptedBeforeRenameLeavesOldContentReadable) {
    const fs::path file = Dirs.DataDir() / "Game-Save";
    ASSERT_TRUE(Files::WriteAtomic(file, "old"));

    support::LogCapture log;
    Files::SetFailBeforeRename(true);
    EXPECT_FALSE(Files::WriteAtomic(file, "new content"));
    Files::SetFailBeforeRename(false);

    EXPECT_EQ(Files::ReadText(file), "old");
    // The interrupted write left its temporary file behind, fully written.
    EXPECT_EQ(Files::ReadText(Files::TempPathFor(file)), "new content");

    // The next write goes through and leaves no temporary file.
    ASSERT_TRUE(Files::WriteAtomic(file, "newer"));
    EXPECT_EQ(Files::ReadText(file), "newer");
    EXPECT_FALSE(fs::exists(Files::TempPathFor(file)));
}

TEST_F(FilesTest, TemporaryNameCannotBeTakenForASave) {
    const fs::path temp = Files::TempPathFor(Dirs.DataDir() / "Game-Save");
    EXPECT_EQ(temp.parent_path(), Dirs.DataDir());
    EXPECT_EQ(temp.filename().string().find("Save"), std::string::npos);
    EXPECT_FALSE(eng::SaveFile::IsValidId(temp.filename().string()));
    EXPECT_NE(temp, Files::TempPathFor(Dirs.DataDir() / "fightData"));
}

TEST_F(FilesTest, WriteCreatesFoldersAndAppendAddsToTheEnd) {
    const fs::path file = Dirs.Root() / "a" / "b" / "log.txt";
    ASSERT_TRUE(Files::Append(file, "one\n"));
    ASSERT_TRUE(Files::Append(file, "two\n"));
    EXPECT_EQ(Files::ReadText(file), "one\ntwo\n");

    const fs::path nested = Dirs.Root() / "x" / "y" / "z.json";
    ASSERT_TRUE(Files::WriteAtomic(nested, std::string("bytes\0with nul", 14)));
    EXPECT_EQ(Files::ReadText(nested)->size(), 14u);
}

TEST_F(FilesTest, FailuresReturnFalseAndLog) {
    const fs::path blocker = Dirs.Root() / "blocker";
    std::ofstream(blocker) << "a file, not a folder";
    support::LogCapture log;
    EXPECT_FALSE(Files::WriteAtomic(blocker / "child", "x"));
    EXPECT_FALSE(Files::Append(blocker / "child", "x"));
    EXPECT_EQ(log.Count(eng::LogType::Error), 2);
    EXPECT_EQ(Files::ReadText(blocker / "child"), std::nullopt);
    EXPECT_EQ(Files::ReadText(Dirs.Root()), std::nullopt);  // a folder is not readable text
}
