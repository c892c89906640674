/*
 * Checks how the data, config and scratch folders are chosen. Each test sets or clears environment
 * variables through a scoped helper, asks Paths for a folder and compares it with the expected
 * place under a temporary root. Overrides set on Paths take precedence over the environment, so
 * they are cleared before each test.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <optional>

#include "engine/io/Paths.h"
#include "support/TempDirs.h"

namespace fs = std::filesystem;
using eng::Paths;

namespace {

// Sets or unsets an environment variable for the scope of a test.
class EnvVar {
public:
    // Only the pointer to the name is kept, so the name must outlive this object; the string
    // literals used here do.
    EnvVar(const char* name, const std::optional<std::string>& value) : _name(name) {
        // The old value is copied at once, because setenv or unsetenv may invalidate the pointer
        // that getenv returned.
        if (const char* old = std::getenv(name)) _old = old;
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    // Tells a variable that was unset from one that was empty: the first is removed again, the
    // second is set back to empty.
    ~EnvVar() {
        if (_old) {
            ::setenv(_name, _old->c_str(), 1);
        } else {
            ::unsetenv(_name);
        }
    }

private:
    const char* _name;
    std::optional<std::string> _old;
};

}  // namespace

class PathsTest : public support::TempDirTest {
protected:
    void SetUp() override {
        // Empty paths clear the overrides, so the answers come from the environment.
        Paths::SetDataDir({});
        Paths::SetConfigDir({});
    }
};

TEST_F(PathsTest, DataFolderFollowsTheEnvironmentInOrderAndIsCreated) {
    const fs::path r = Dirs.Root();
    // Points the last fallback at the temporary root, so no folder is created in the real home.
    EnvVar home("HOME", r.string());
    {
        EnvVar own("HOLDOUT_DATA_DIR", (r / "own").string());
        EnvVar xdg("XDG_DATA_HOME", (r / "xdg").string());
        // The application's own variable beats the XDG one and is used as it stands, while the XDG
        // folder gets "holdout" appended.
        EXPECT_EQ(Paths::DataDir(), r / "own");
        EXPECT_TRUE(fs::is_directory(r / "own"));
    }
    {
        EnvVar own("HOLDOUT_DATA_DIR", std::nullopt);
        EnvVar xdg("XDG_DATA_HOME", (r / "xdg").string());
        EXPECT_EQ(Paths::DataDir(), r / "xdg" / "holdout");
    }
    {
        EnvVar own("HOLDOUT_DATA_DIR", std::nullopt);
        EnvVar xdg("XDG_DATA_HOME", std::nullopt);
        EXPECT_EQ(Paths::DataDir(), r / ".local" / "share" / "holdout");
        EXPECT_TRUE(fs::is_directory(r / ".local" / "share" / "holdout"));
    }
}

TEST_F(PathsTest, ConfigFolderIsSeparateAndOverridesWin) {
    const fs::path r = Dirs.Root();
    EnvVar home("HOME", r.string());
    EnvVar own("HOLDOUT_CONFIG_DIR", std::nullopt);
    // The data variables are cleared too, because DataDir is compared with ConfigDir below and
    // must fall back to the temporary home.
    EnvVar ownData("HOLDOUT_DATA_DIR", std::nullopt);
    EnvVar xdgData("XDG_DATA_HOME", std::nullopt);
    {
        EnvVar xdg("XDG_CONFIG_HOME", (r / "cfg").string());
        EXPECT_EQ(Paths::ConfigDir(), r / "cfg" / "holdout");
    }
    {
        EnvVar xdg("XDG_CONFIG_HOME", std::nullopt);
        EXPECT_EQ(Paths::ConfigDir(), r / ".config" / "holdout");
        EXPECT_NE(Paths::ConfigDir(), Paths::DataDir());
    }
    Paths::SetDataDir(r / "override");
    // The override wins although HOME is still set.
    EXPECT_EQ(Paths::DataDir(), r / "override");
}

TEST_F(PathsTest, ScratchFoldersGoUnderTmpdirElseMemoryElseTheSystemFolder) {
    {
        EnvVar tmp("TMPDIR", Dirs.Root().string());
        EXPECT_EQ(Paths::ScratchBase(), Dirs.Root());
    }
    EnvVar tmp("TMPDIR", std::nullopt);
    std::error_code ec;
    // The expected folder depends on the machine, so it is worked out here. Creating entries in a
    // folder needs both write and search permission, hence the two flags.
    const fs::path expected = fs::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK | X_OK) == 0
                                  ? fs::path("/dev/shm")
                                  : fs::temp_directory_path();
    EXPECT_EQ(Paths::ScratchBase(), expected);
}
