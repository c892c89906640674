// Player records and battle snapshots a fuzzer would write. A file that is not JSON, or breaks the size
// or depth bound, is broken as a whole: kept aside, named in a short message, and a new game starts.
#include "support/SaveFixture.h"

#include <fstream>

#include "Save/FightData.h"
#include "engine/io/Files.h"
#include "engine/io/SaveFile.h"
#include "support/HostileJson.h"

namespace {

TEST_F(SaveTest, ABrokenRecordIsKeptAsideAndANewGameStarts) {
    auto cases = support::HostileJsonCases("JinBi");
    cases.push_back({"too large", "{\"UserName\": \"" + std::string(17 << 20, 'z') + "\"}"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        GameRuntimeData::Clear();
        eng::SaveFile::Flush();  // nothing still queued lands in the emptied folder
        std::filesystem::remove_all(Dirs.DataDir());
        ASSERT_TRUE(eng::Files::WriteAtomic(Dirs.DataDir() / GameRuntimeData::SaveId, c.Text));
        Logs.Clear();

        auto& fresh = GameRuntimeData::Instance();
        EXPECT_EQ(fresh.JinBi, 0);
        const auto kept = eng::Files::ReadText(Dirs.DataDir() / (std::string(GameRuntimeData::SaveId) + ".corrupt"),
                                               size_t{64} << 20, nullptr);
        EXPECT_TRUE(kept && *kept == c.Text);
        EXPECT_TRUE(Logs.Contains(GameRuntimeData::SaveId, eng::LogType::Error));
        for (const auto& e : Logs.Entries()) EXPECT_LT(e.Message.size(), support::MaxRefusalMessage);
    }
}

TEST_F(SaveTest, AHugeForeignIdIsQuotedShortly) {
    std::string error;
    EXPECT_EQ(GameRuntimeData::LoadFromJson("{\"Id\": \"" + std::string(1 << 20, 'x') + "\"}", &error), nullptr);
    EXPECT_NE(error.find("starting with \"Game-\""), std::string::npos) << error.substr(0, 200);
    EXPECT_LT(error.size(), 300u);
}

TEST_F(SaveTest, ABrokenBattleSnapshotReadsAsNothingAndIsDiscarded) {
    for (const auto& c : support::HostileJsonCases("LevelId")) {
        SCOPED_TRACE(c.Name);
        ASSERT_TRUE(eng::Files::WriteAtomic(Dirs.DataDir() / FightData::SaveId, c.Text));
        EXPECT_EQ(FightData::Read(), nullptr);
        auto& record = GameRuntimeData::Instance();
        EXPECT_NE(FightData::SettleInterrupted(record, nullptr), FightData::Settled::Granted);
        EXPECT_FALSE(FightData::Exist());
    }
}

}  // namespace
