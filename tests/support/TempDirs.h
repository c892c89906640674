#pragma once
// A fresh temporary folder per test, with the data and config folders pointed into it.
#include <filesystem>

#include <gtest/gtest.h>

namespace support {

class TempDirs {
public:
    // Creates <tmp>/holdout-test-XXXXXX with data/ and config/ inside, points Paths at them and reloads
    // Settings.
    TempDirs();
    // Clears the overrides, reloads Settings and removes the folder.
    ~TempDirs();
    TempDirs(const TempDirs&) = delete;
    TempDirs& operator=(const TempDirs&) = delete;

    const std::filesystem::path& Root() const { return _root; }
    std::filesystem::path DataDir() const { return _root / "data"; }
    std::filesystem::path ConfigDir() const { return _root / "config"; }

private:
    std::filesystem::path _root;
};

// Fixture: each test runs with its own TempDirs.
class TempDirTest : public ::testing::Test {
protected:
    TempDirs Dirs;
};

}  // namespace support
