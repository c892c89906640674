// The bounded JSON reader every loader uses.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "support/HostileJson.h"
#include "support/TempDirs.h"

namespace fs = std::filesystem;
using eng::BrokenFile;
using eng::Json;

namespace {

TEST(JsonTest, EveryHostileTextIsOneBrokenFileNamingTheFileInAShortMessage) {
    for (const auto& c : support::HostileJsonCases()) {
        SCOPED_TRACE(c.Name);
        try {
            Json::Parse(c.Text, "Prefabs/Thing.json");
            ADD_FAILURE() << "accepted";
        } catch (const BrokenFile& e) {
            EXPECT_EQ(e.File(), "Prefabs/Thing.json");
            EXPECT_EQ(std::string(e.what()).rfind("broken file \"Prefabs/Thing.json\": ", 0), 0u) << e.what();
            EXPECT_LT(std::string(e.what()).size(), support::MaxRefusalMessage) << e.what();
        }
    }
}

TEST(JsonTest, DepthAndSizeBoundsHoldAtTheirEdges) {
    const auto nested = [](size_t n) { return std::string(n, '[') + std::string(n, ']'); };
    EXPECT_EQ(Json::TextDepth(nested(128)), 128u);
    EXPECT_EQ(Json::TextDepth(R"({"a": "[[[[", "b": [1, {"c": "\"]"}]})"), 3u);  // brackets in strings do not count
    EXPECT_EQ(Json::Depth(nlohmann::json::parse(nested(5))), 5u);
    EXPECT_EQ(Json::Depth(nlohmann::json(7)), 0u);
    EXPECT_NO_THROW(Json::Parse(nested(128), "f"));
    EXPECT_THROW(Json::Parse(nested(129), "f"), BrokenFile);
    EXPECT_NO_THROW(Json::Parse("[1,2]", "f", {5, 8}));
    try {
        Json::Parse("[1,22]", "f", {5, 8});
        ADD_FAILURE();
    } catch (const BrokenFile& e) {
        EXPECT_EQ(e.Reason(), "longer than 5 bytes");
    }
    EXPECT_THROW(Json::CheckDepth(nlohmann::json::parse(nested(9)), "f", 8), BrokenFile);
}

TEST(JsonTest, MessagesQuoteAShortPrefixOnACharacterBoundary) {
    EXPECT_EQ(Json::Quote("abc"), "\"abc\"");
    EXPECT_EQ(Json::Quote(std::string(50, 'x'), 4), "\"xxxx...\" (50 bytes)");
    // "é" is two bytes: a cut inside it steps back before it.
    EXPECT_EQ(Json::Quote("abc\xC3\xA9z", 4), "\"abc...\" (6 bytes)");
    EXPECT_EQ(Json::Quote("a\nb"), "\"a?b\"");
    try {
        Json::Parse("[\"" + std::string(5000, 'q') + "\x02\"]", "f");
        ADD_FAILURE();
    } catch (const BrokenFile& e) {
        EXPECT_NE(e.Reason().find("\"qqqq"), std::string::npos) << e.Reason();
        EXPECT_NE(e.Reason().find(" bytes)"), std::string::npos) << e.Reason();
        EXPECT_LT(e.Reason().size(), 300u);
    }
}

TEST(JsonTest, NumbersConvertOnlyWithinTheirRange) {
    using nlohmann::json;
    EXPECT_EQ(Json::ToFloat(json(1.5)), 1.5f);
    EXPECT_EQ(Json::ToFloat(json(-3)), -3.0f);
    EXPECT_EQ(Json::ToFloat(json(1e300)), std::nullopt);
    EXPECT_EQ(Json::ToFloat(json("1")), std::nullopt);
    EXPECT_EQ(Json::ToInt(json(2147483647)), 2147483647);
    EXPECT_EQ(Json::ToInt(json(-2147483648LL)), -2147483647 - 1);
    EXPECT_EQ(Json::ToInt(json(4294967296LL)), std::nullopt);  // would wrap to 0
    EXPECT_EQ(Json::ToInt(json(18446744073709551615ULL)), std::nullopt);
    EXPECT_EQ(Json::ToInt(json(2.0)), std::nullopt);
}

class JsonFileTest : public support::TempDirTest {};

TEST_F(JsonFileTest, AFileIsRefusedByItsSizeBeforeItIsRead) {
    const fs::path file = Dirs.Root() / "big.json";
    std::ofstream(file) << "[" << std::string(100, ' ') << "]";
    std::string error;
    EXPECT_EQ(eng::Files::ReadText(file, 50, &error), std::nullopt);
    EXPECT_EQ(error, "longer than 50 bytes");
    EXPECT_TRUE(eng::Files::ReadText(file, 102, &error).has_value());
    EXPECT_EQ(eng::Files::ReadText(Dirs.Root() / "none", 50, &error), std::nullopt);
    EXPECT_FALSE(error.empty());
    try {
        Json::ReadFile(file, {50, 8});
        ADD_FAILURE();
    } catch (const BrokenFile& e) {
        EXPECT_EQ(e.File(), file.string());
    }
    EXPECT_EQ(Json::ReadFile(file), nlohmann::json::array());
}

}  // namespace
