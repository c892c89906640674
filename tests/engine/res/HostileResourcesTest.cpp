// Templates and skeleton data a fuzzer would write: each is refused with its file named, in short
// messages, and no tree is built past the bounds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ResTestFixture.h"
#include "engine/core/GameObject.h"
#include "engine/res/ComponentRegistry.h"
#include "support/HostileJson.h"
#include "support/TempDirs.h"

namespace fs = std::filesystem;
using namespace eng;

namespace {

// Carries one float and one int, so a number outside either range can be given to a real component
// field.
class Probe : public Component {
public:
    float Speed = 0;
    int Count = 0;
    void LoadFields(TemplateFields& f) {
        f.Get("Speed", Speed);
        f.Get("Count", Count);
    }
};

class HostileResourcesTest : public ResTest {
protected:
    void SetUp() override {
        ResTest::SetUp();
        // Must follow the base SetUp, which points the root at the fixtures folder; in the other
        // order the files from Write would not be found.
        Resources::SetRoot(Dirs.Root());
        ComponentRegistry::Register<Probe>("Probe");
    }
    void TearDown() override {
        ComponentRegistry::Unregister("Probe");
        ResTest::TearDown();
    }
    // Takes a resource path without its extension and creates the folders it needs. Writing the
    // same path again replaces the text, and the temporary stream closes at the end of its
    // statement, so the file is complete before a load reads it.
    void Write(const std::string& path, const std::string& text) {
        const fs::path file = Dirs.Root() / (path + ".json");
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // Nothing loads, an error names the file, and every message is short.
    void ExpectRefused(const std::string& path, const std::string& part) {
        // Without this, an error left by an earlier case could satisfy the checks below.
        Log.Clear();
        EXPECT_EQ(Templates::Load(path), nullptr);
        EXPECT_TRUE(Log.Contains(path + ".json", LogType::Error));
        EXPECT_TRUE(Log.Contains(part, LogType::Error)) << part;
        for (const auto& e : Log.Entries()) EXPECT_LT(e.Message.size(), support::MaxRefusalMessage) << e.Message;
    }
    // Wraps the leaf in nested nodes, outermost first: Chain(2, x) gives n0 holding n1 holding x.
    // An empty leaf leaves the innermost Children list empty, which is still valid JSON.
    static std::string Chain(int levels, const std::string& leaf) {
        std::string text;
        for (int i = 0; i < levels; ++i) text += "{\"Name\": \"n" + std::to_string(i) + "\", \"Children\": [";
        text += leaf;
        for (int i = 0; i < levels; ++i) text += "]}";
        return text;
    }
    support::TempDirs Dirs;
};

TEST_F(HostileResourcesTest, HostileTemplateFilesAreRefusedNamingTheFile) {
    for (const auto& c : support::HostileJsonCases("Name")) {
        SCOPED_TRACE(c.Name);
        // The cases share one path, so the cache is emptied to make Load read the new text.
        Templates::ClearCache();
        Write("Prefabs/Hostile", c.Text);
        ExpectRefused("Prefabs/Hostile", "malformed");
    }
    // The error has to quote the start of this 100,000-letter name, yet ExpectRefused also holds
    // the message below the size limit, so the name cannot be echoed whole.
    const std::string kind(100000, 'K');
    Write("Prefabs/Kind", R"({"Components": [{"Type": ")" + kind + R"("}]})");
    ExpectRefused("Prefabs/Kind", "unknown component kind \"KKKK");
    Write("Prefabs/Layer", R"({"Children": [{"Name": "c", "Layer": 4294967296}]})");  // would wrap to layer 0
    ExpectRefused("Prefabs/Layer", "\"Layer\" is not a layer name or number");
    // 1e300 fits a double but is far above the largest float, about 3.4e38.
    Write("Prefabs/Rotation", R"({"Rotation": 1e300})");
    ExpectRefused("Prefabs/Rotation", "\"Rotation\" is not a number within the float range");
    Write("Prefabs/Count", R"({"Children": [{"Name": "c", "Repeat": 4294967297}]})");  // would wrap to 1
    ExpectRefused("Prefabs/Count", "\"Repeat\" count is too large");
}

TEST_F(HostileResourcesTest, NestedTemplatesCannotDeepenOrMultiplyTheTreePastItsBounds) {
    // 40 levels, then a nested template of 40 more: each file is shallow, the tree is not.
    Write("Prefabs/Deep/Inner", Chain(40, ""));
    // The inner template hangs below the 40th level, so its own 40 levels bring the tree to about
    // 80, against a limit of 64.
    Write("Prefabs/Deep/Outer", Chain(40, R"({"Template": "Prefabs/Deep/Inner"})"));
    ASSERT_NE(Templates::Load("Prefabs/Deep/Inner"), nullptr);  // cached before the outer one uses it
    ExpectRefused("Prefabs/Deep/Outer", "nested more than 64 levels deep");

    // 400 copies of a cached template of 401 nodes: counted as the 160,000 nodes they would make.
    Write("Prefabs/Many/Leaf", R"({"Name": "leaf"})");
    // One root and 400 leaves make 401 nodes, well inside the limit, so this file loads by itself.
    Write("Prefabs/Many/Mid", R"({"Children": [{"Template": "Prefabs/Many/Leaf", "Repeat": 400}]})");
    Write("Prefabs/Many/Top", R"({"Children": [{"Template": "Prefabs/Many/Mid", "Repeat": 400}]})");
    ASSERT_NE(Templates::Load("Prefabs/Many/Mid"), nullptr);
    // 400 times 401 is 160,400 nodes. Mid is cached by now, so the count has to include nodes that
    // come from a cached template.
    ExpectRefused("Prefabs/Many/Top", "more than 100000 nodes");
}

TEST_F(HostileResourcesTest, RepeatIndicesAndFieldNumbersStayInTheirRange) {
    // The three indices are 2147483646, 2147483647 and 2147483648. The last is one more than a
    // 32-bit int can hold, so the name shows whether the sum was made in a wider type.
    Write("Prefabs/Index", R"({"Children": [{"Name": "c{i}", "Repeat": {"Count": 3, "From": 2147483646}}]})");
    auto tpl = Templates::Load("Prefabs/Index");
    ASSERT_NE(tpl, nullptr);
    ASSERT_EQ(tpl->Root().Children.size(), 3u);
    EXPECT_EQ(tpl->Root().Children[2].Name, "c2147483648");

    const struct {
        const char* Fields;
        const char* Expected;
    } cases[] = {
        {R"("Speed": 1e300)", "field \"Speed\": expected a number within the float range"},
        {R"("Count": 4294967296)", "field \"Count\": expected an integer within the int range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Fields);
        Templates::ClearCache();
        Write("Prefabs/Field", std::string(R"({"Components": [{"Type": "Probe", )") + c.Fields + "}]}");
        // Loading succeeds because field values are not checked until a copy is made; the error is
        // expected from Instantiate.
        auto field = Templates::Load("Prefabs/Field");
        ASSERT_NE(field, nullptr);
        Log.Clear();
        EXPECT_EQ(field->Instantiate(), nullptr);
        EXPECT_TRUE(Log.Contains(c.Expected, LogType::Error));
    }
}

TEST_F(HostileResourcesTest, HostileSkeletonDataIsRefusedNamingTheFile) {
    auto cases = support::HostileJsonCases("Bones");
    std::string chain = R"({"Bones": [{"Name": "b0"})";
    // Each bone names the one before it as its parent, b1 under b0 up to b99 under b98, so 100
    // bones form a single line instead of a broad tree.
    for (int i = 1; i < 100; ++i)
        chain += R"(, {"Name": "b)" + std::to_string(i) + R"(", "Parent": "b)" + std::to_string(i - 1) + "\"}";
    cases.push_back({"bone chain", chain + "]}"});
    cases.push_back({"float range", R"({"Bones": [{"Name": "root", "X": 1e300}]})"});
    // The slot asks for a bone that does not exist, the only one being "r", and the refusal must
    // stay short although the missing name has 100,000 letters.
    cases.push_back({"huge name", R"({"Bones": [{"Name": "r"}], "Slots": [{"Name": "s", "Bone": ")" +
                                      std::string(100000, 'b') + "\"}]}"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        SkeletonData::ClearCache();
        Write("Spine/Hostile_SkeletonData", c.Text);
        Log.Clear();
        EXPECT_EQ(SkeletonData::Load("Spine/Hostile_SkeletonData"), nullptr);
        EXPECT_TRUE(Log.Contains("Spine/Hostile_SkeletonData", LogType::Error));
        for (const auto& e : Log.Entries()) EXPECT_LT(e.Message.size(), support::MaxRefusalMessage) << e.Message;
    }
}

}  // namespace
