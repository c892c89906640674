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
            // Reached only when Parse returned normally, so a text that is accepted fails under
            // its case name.
            ADD_FAILURE() << "accepted";
        } catch (const BrokenFile& e) {
            EXPECT_EQ(e.File(), "Prefabs/Thing.json");
            // rfind with start position 0 can match only at the beginning, so this is a prefix
            // test.
            EXPECT_EQ(std::string(e.what()).rfind("broken file \"Prefabs/Thing.json\": ", 0), 0u) << e.what();
            EXPECT_LT(std::string(e.what()).size(), support::MaxRefusalMessage) << e.what();
        }
    }
}

TEST(JsonTest, DepthAndSizeBoundsHoldAtTheirEdges) {
    // Builds n arrays inside one another: nested(2) is "[[]]".
    const auto nested = [](size_t n) { return std::string(n, '[') + std::string(n, ']'); };
    EXPECT_EQ(Json::TextDepth(nested(128)), 128u);
    // The outer object is level 1, the array at "b" level 2 and the object inside it level 3. The
    // escaped quote in "c" must not end its string early, or the bracket after it would be
    // counted.
    EXPECT_EQ(Json::TextDepth(R"({"a": "[[[[", "b": [1, {"c": "\"]"}]})"), 3u);  // brackets in strings do not count
    EXPECT_EQ(Json::Depth(nlohmann::json::parse(nested(5))), 5u);
    EXPECT_EQ(Json::Depth(nlohmann::json(7)), 0u);
    // The default depth limit is inclusive: 128 levels pass and 129 are refused.
    EXPECT_NO_THROW(Json::Parse(nested(128), "f"));
    EXPECT_THROW(Json::Parse(nested(129), "f"), BrokenFile);
    // The limits are 5 bytes and 8 levels. "[1,2]" has exactly 5 bytes and passes, while "[1,22]"
    // has 6.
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
    // A text longer than the limit is cut there, and its full length is added so the reader knows
    // how much is missing.
    EXPECT_EQ(Json::Quote(std::string(50, 'x'), 4), "\"xxxx...\" (50 bytes)");
    // "é" is two bytes: a cut inside it steps back before it.
    EXPECT_EQ(Json::Quote("abc\xC3\xA9z", 4), "\"abc...\" (6 bytes)");
    // The line break is replaced by a question mark, which keeps the quoted text on one line.
    EXPECT_EQ(Json::Quote("a\nb"), "\"a?b\"");
    try {
        // A raw control character is not allowed inside a JSON string, so the parse fails after
        // 5000 letters. The reason may quote only a short piece of them.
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
    // 1e300 is finite as a double but beyond the largest float, so it gives no value instead of
    // infinity.
    EXPECT_EQ(Json::ToFloat(json(1e300)), std::nullopt);
    EXPECT_EQ(Json::ToFloat(json("1")), std::nullopt);
    EXPECT_EQ(Json::ToInt(json(2147483647)), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so negating it would give a
    // wider type.
    EXPECT_EQ(Json::ToInt(json(-2147483648LL)), -2147483647 - 1);
    EXPECT_EQ(Json::ToInt(json(4294967296LL)), std::nullopt);  // would wrap to 0
    EXPECT_EQ(Json::ToInt(json(18446744073709551615ULL)), std::nullopt);
    // A number stored as floating point is refused even when it is whole.
    EXPECT_EQ(Json::ToInt(json(2.0)), std::nullopt);
}

// A suite of its own, because googletest does not let TEST and TEST_F share one suite name.
class JsonFileTest : public support::TempDirTest {};

TEST_F(JsonFileTest, AFileIsRefusedByItsSizeBeforeItIsRead) {
    const fs::path file = Dirs.Root() / "big.json";
    // Two brackets and 100 spaces make 102 bytes: refused at a limit of 50, accepted at exactly
    // 102.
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

TEST(JsonTest, ATolerantParseMarksNumbersBeyondRangeAndKeepsTheLastOfADuplicatedKey) {
    eng::JsonMends mends;
    const auto j = Json::ParseTolerant(
        R"({"a": 1e400, "b": [1, -1E+400, 3, 1e-400], "c": {"d": 1e400, "e": 2}, "f": "1e400"})", "t", {}, &mends);
    EXPECT_TRUE(Json::IsOutOfRange(j["a"]));
    ASSERT_EQ(j["b"].size(), 4u);
    EXPECT_EQ(j["b"][0], 1);
    EXPECT_TRUE(Json::IsOutOfRange(j["b"][1]));
    EXPECT_EQ(j["b"][2], 3);
    EXPECT_EQ(j["b"][3], 0.0);  // too small is merely 0
    EXPECT_TRUE(Json::IsOutOfRange(j["c"]["d"]));
    EXPECT_EQ(j["c"]["e"], 2);
    EXPECT_EQ(j["f"], "1e400");  // a text is a text
    // The three are "a", the second element of "b" and "d" inside "c". The underflow to 0 and the
    // quoted "1e400" do not count.
    EXPECT_EQ(mends.OutOfRangeCount, 3u);
    EXPECT_EQ(mends.DuplicateCount, 0u);
    // 400 digits without an exponent overflow too.
    EXPECT_TRUE(Json::IsOutOfRange(Json::ParseTolerant("[" + std::string(400, '9') + "]", "t", {}, &mends)[0]));
    // The plain parse still refuses such a number.
    EXPECT_THROW(Json::Parse(R"({"a": 1e400})", "t"), BrokenFile);

    const auto dup =
        Json::ParseTolerant(R"({"JinBi": 1, "List": [{"x": 1}, {"x": 2, "x": 3}], "JinBi": 2})", "t", {}, &mends);
    EXPECT_EQ(dup["JinBi"], 2);
    EXPECT_EQ(dup["List"][1]["x"], 3);
    // Duplicates are listed in the order they are met, with their path: the inner "x" repeats
    // before the second "JinBi" is reached.
    EXPECT_EQ(mends.DuplicateKeys, (std::vector<std::string>{"List[1].x", "JinBi"}));
    EXPECT_EQ(mends.DuplicateCount, 2u);

    // A text that holds the marker's own character escaped cannot be mistaken for a marker.
    const auto escaped = Json::ParseTolerant(R"({"s": "\u0001out of range", "n": 1e999})", "t", {}, &mends);
    // The escape decodes to the same control character, yet the value must remain an ordinary
    // string while the real overflow beside it is marked.
    EXPECT_TRUE(escaped["s"].is_string());
    EXPECT_TRUE(Json::IsOutOfRange(escaped["n"]));

    // Bounds and grammar still refuse the whole text.
    EXPECT_THROW(Json::ParseTolerant("{\"a\": 1e400", "t", {}, &mends), BrokenFile);
    // 200 open brackets exceed the default depth of 128, and the text is never closed either.
    EXPECT_THROW(Json::ParseTolerant(std::string(200, '['), "t", {}, &mends), BrokenFile);
}

TEST(JsonTest, ATolerantParseCountsEveryDuplicateButListsABoundedNumber) {
    std::string text = "{";
    // The loop writes "k" 1000 times and the last line once more. Every occurrence after the first
    // is a duplicate, which makes 1000.
    for (int i = 0; i < 1000; ++i) text += "\"k\": " + std::to_string(i) + ", ";
    text += "\"k\": -1}";
    eng::JsonMends mends;
    EXPECT_EQ(Json::ParseTolerant(text, "t", {}, &mends)["k"], -1);
    EXPECT_EQ(mends.DuplicateCount, 1000u);
    // The list stops at its bound while the count goes on, so a hostile text cannot make it grow
    // without limit.
    EXPECT_EQ(mends.DuplicateKeys.size(), eng::JsonMends::MaxListed);
}
