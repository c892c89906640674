/*
 * Exercises the save store through its own calls and by looking at, ageing or planting files in
 * the temporary data folder. Write only queues a save, so tests flush before they inspect the
 * folder themselves, while Exists and Read must also answer for a save that is still queued. Files
 * planted with std::ofstream bypass the store, which is how broken or changed saves get in. Saves
 * set aside keep their id plus a ".corrupt" suffix, and that name is again a valid id, so ReadText
 * can open them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include "engine/io/Files.h"
#include "engine/io/SaveFile.h"
#include "support/LogCapture.h"
#include "support/TempDirs.h"

namespace fs = std::filesystem;
using eng::SaveFile;

class SaveFileTest : public support::TempDirTest {
protected:
    // Sets the write time back so that the order in List does not hang on how fast the saves were
    // written. The file has to be on disk already, since last_write_time throws for a missing one;
    // flush first.
    void SetAge(const std::string& id, int secondsAgo) {
        fs::last_write_time(Dirs.DataDir() / id, fs::file_time_type::clock::now() - std::chrono::seconds(secondsAgo));
    }
};

TEST_F(SaveFileTest, RoundTripKeepsTheJsonInAFileNamedByTheId) {
    nlohmann::json record = {{"Id", "Game-abc"}, {"UserName", "玩家"}, {"ZuanShi", 999999}, {"Items", {1, 2, 3}}};
    ASSERT_TRUE(SaveFile::Write("Game-Save", record));
    EXPECT_TRUE(SaveFile::Exists("Game-Save"));  // queued
    ASSERT_TRUE(SaveFile::Flush());
    EXPECT_TRUE(fs::is_regular_file(Dirs.DataDir() / "Game-Save"));
    EXPECT_TRUE(SaveFile::Exists("Game-Save"));
    EXPECT_EQ(SaveFile::Read("Game-Save"), record);
    EXPECT_EQ(nlohmann::json::parse(*SaveFile::ReadText("Game-Save")), record);

    // Delete reports whether there was something to remove: true here, false when repeated below.
    EXPECT_TRUE(SaveFile::Delete("Game-Save"));
    EXPECT_FALSE(SaveFile::Exists("Game-Save"));
    EXPECT_EQ(SaveFile::Read("Game-Save"), std::nullopt);
    EXPECT_FALSE(SaveFile::Delete("Game-Save"));
}

TEST_F(SaveFileTest, RefusedIdsNeitherWriteNorReadAnything) {
    // Every entry breaks the id rules in its own way: empty, dot names, either kind of slash, ".."
    // inside a name, a leading dot, control characters, too long. The explicit length of 3 keeps
    // the zero byte in "a\0b"; built from the bare literal the string would end after "a".
    const std::string ids[] = {"",
                               ".",
                               "..",
                               "../x",
                               "a/b",
                               "a\\b",
                               "/etc/passwd",
                               "x/../../y",
                               "a..b",
                               ".hidden",
                               std::string("a\0b", 3),
                               "line\nbreak",
                               "tab\t",
                               "del\x7f",
                               std::string(201, 'a')};
    support::LogCapture log;
    for (const auto& id : ids) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(SaveFile::IsValidId(id));
        EXPECT_FALSE(SaveFile::Write(id, {{"a", 1}}));
        EXPECT_EQ(SaveFile::Read(id), std::nullopt);
        EXPECT_FALSE(SaveFile::Exists(id));
        EXPECT_FALSE(SaveFile::Delete(id));
    }
    EXPECT_TRUE(log.Contains("save id refused", eng::LogType::Error));
    // An empty data folder alone would not show that "../x" was refused, because that id points
    // outside it. Hence the second look, under the root.
    EXPECT_TRUE(fs::is_empty(Dirs.DataDir()));
    EXPECT_FALSE(fs::exists(Dirs.Root() / "x"));
    // Dots inside a name and non-ASCII letters stay allowed. "Game-Save.corrupt" has to be valid,
    // or copies set aside could not be read back by id.
    for (const std::string ok : {"Game-Save", "fightData", "AutoSave", "LoadTmp", "Game-Save.corrupt", "名字"}) {
        EXPECT_TRUE(SaveFile::IsValidId(ok)) << ok;
    }
}

TEST_F(SaveFileTest, ListIsNewestFirstAndSkipsEverythingButSaves) {
    // Written in the order b, a, c and aged to 100, 300 and 200 seconds, so the expected b, c, a
    // matches neither the order of writing nor the alphabet.
    for (const std::string id : {"b-Save", "a-Save", "c-Save"}) ASSERT_TRUE(SaveFile::Write(id, {{"id", id}}));
    ASSERT_TRUE(SaveFile::Flush());
    SetAge("a-Save", 300);
    SetAge("b-Save", 100);
    SetAge("c-Save", 200);
    // Not saves: a folder, a leftover temporary file, a save set aside.
    fs::create_directory(Dirs.DataDir() / "folder-Save");
    // With the rename made to fail, the new content must not reach b-Save; the last check of this
    // test reads the old content back.
    eng::Files::SetFailBeforeRename(true);
    SaveFile::Write("b-Save", {{"half", true}});
    eng::Files::SetFailBeforeRename(false);
    // Leaves "d-Save.corrupt" in the folder. It is a regular file with a valid id, so List has to
    // leave it out by its suffix, not by its kind.
    ASSERT_TRUE(SaveFile::Write("d-Save", "broken"));
    ASSERT_TRUE(SaveFile::MoveAside("d-Save"));

    auto list = SaveFile::List();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].Id, "b-Save");
    EXPECT_EQ(list[1].Id, "c-Save");
    EXPECT_EQ(list[2].Id, "a-Save");
    EXPECT_GT(list[0].LastWriteUnixMs, list[1].LastWriteUnixMs);
    const auto nowMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // File times and Unix time come from different clocks. The save aged by 300 s must come out at
    // now minus 300,000 ms; the 5 s of slack cover the conversion and the run time of the test.
    EXPECT_NEAR(static_cast<double>(list[2].LastWriteUnixMs), static_cast<double>(nowMs - 300'000), 5'000);
    EXPECT_EQ(SaveFile::Read("b-Save"), (nlohmann::json{{"id", "b-Save"}}));
}

TEST_F(SaveFileTest, MalformedSaveIsReportedAndCanBeKeptAside) {
    // Planted directly, because Write takes a JSON value and could not produce text that breaks
    // off. The temporary stream closes at the end of the statement, so the text is on disk before
    // the read.
    std::ofstream(Dirs.DataDir() / "Game-Save") << "{\"Id\": \"Game-1\", ";
    support::LogCapture log;
    EXPECT_EQ(SaveFile::Read("Game-Save"), std::nullopt);
    EXPECT_TRUE(log.Contains("malformed save \"Game-Save\"", eng::LogType::Error));

    // The returned name is where the text went. The old id is free afterwards, and the text is
    // kept byte for byte even though it does not parse.
    EXPECT_EQ(SaveFile::MoveAside("Game-Save"), "Game-Save.corrupt");
    EXPECT_FALSE(SaveFile::Exists("Game-Save"));
    EXPECT_EQ(SaveFile::ReadText("Game-Save.corrupt"), "{\"Id\": \"Game-1\", ");

    // A second corrupt save does not replace the first one kept aside.
    std::ofstream(Dirs.DataDir() / "Game-Save") << "again";
    EXPECT_EQ(SaveFile::MoveAside("Game-Save"), "Game-Save.corrupt.1");
    EXPECT_EQ(SaveFile::ReadText("Game-Save.corrupt"), "{\"Id\": \"Game-1\", ");
    EXPECT_EQ(SaveFile::MoveAside("missing"), std::nullopt);
}

TEST_F(SaveFileTest, CopiesKeptAsideAreBoundedAndNeverRepeatTheNewest) {
    // Names of the copies now on disk. rfind with position 0 is a prefix test, and the sort is
    // needed because directory order is unspecified. It sorts as text, which matches the numbers
    // only up to one digit: ".10" would come before ".2". The highest number used here is 9.
    auto aside = [&] {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(Dirs.DataDir()))
            if (e.path().filename().string().rfind("Game-Save.corrupt", 0) == 0)
                names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    };
    std::ofstream(Dirs.DataDir() / "Game-Save") << "the save";
    EXPECT_EQ(SaveFile::CopyAside("Game-Save", "text 0"), "Game-Save.corrupt");
    // The same text again is kept already: no second copy.
    EXPECT_EQ(SaveFile::CopyAside("Game-Save", "text 0"), "Game-Save.corrupt");
    EXPECT_EQ(aside().size(), 1u);
    // Eight new texts after "text 0" make nine copies in all. Numbers go on rising while old
    // copies are dropped, so the bare name and 1 to 3 disappear and 4 to 8 remain.
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(SaveFile::CopyAside("Game-Save", "text " + std::to_string(i)),
                  "Game-Save.corrupt." + std::to_string(i));
    // The newest five stay.
    EXPECT_EQ(aside(), (std::vector<std::string>{"Game-Save.corrupt.4", "Game-Save.corrupt.5", "Game-Save.corrupt.6",
                                                 "Game-Save.corrupt.7", "Game-Save.corrupt.8"}));
    EXPECT_EQ(SaveFile::ReadText("Game-Save.corrupt.8"), "text 8");
    // CopyAside stores the text it is given and leaves the save itself untouched, unlike MoveAside
    // below.
    EXPECT_EQ(SaveFile::ReadText("Game-Save"), "the save");

    // Moving aside follows the same rules: the same text as the newest copy takes its place.
    std::ofstream(Dirs.DataDir() / "Game-Save") << "text 8";
    EXPECT_EQ(SaveFile::MoveAside("Game-Save"), "Game-Save.corrupt.8");
    EXPECT_FALSE(SaveFile::Exists("Game-Save"));
    std::ofstream(Dirs.DataDir() / "Game-Save") << "text 9";
    EXPECT_EQ(SaveFile::MoveAside("Game-Save"), "Game-Save.corrupt.9");
    // Adding number 9 pushes out number 4, so the count stays at the bound and the oldest copy is
    // now 5.
    EXPECT_EQ(aside().size(), SaveFile::MaxAsideCopies);
    EXPECT_EQ(aside().front(), "Game-Save.corrupt.5");
}

TEST_F(SaveFileTest, ASaveLongerThanTheLoaderReadsIsRefusedAndThePreviousFileStays) {
    ASSERT_TRUE(SaveFile::Write("Game-Save", nlohmann::json{{"Id", "Game-1"}}));
    support::LogCapture log;
    // Just past the bound with its quotes and braces.
    const nlohmann::json large = {{"Id", "Game-1"}, {"Text", std::string(SaveFile::MaxBytes, 'z')}};
    // The result is not checked here, as the refusal is expected from Flush. The text alone
    // already has MaxBytes characters, so the serialized save must be longer.
    SaveFile::Write("Game-Save", large);
    EXPECT_FALSE(SaveFile::Flush());
    EXPECT_TRUE(log.Contains("longer than the", eng::LogType::Error));
    EXPECT_EQ(SaveFile::Read("Game-Save"), (nlohmann::json{{"Id", "Game-1"}}));
    // At the bound it is written and read back.
    const nlohmann::json edge = std::string(SaveFile::MaxBytes - 2, 'z');
    // A bare JSON string serializes to its characters plus two quotes: MaxBytes - 2 + 2 is exactly
    // MaxBytes, the longest save accepted.
    ASSERT_TRUE(SaveFile::Write("Game-Save", edge));
    EXPECT_EQ(SaveFile::Read("Game-Save"), edge);
}
