#pragma once
// Where the application keeps its data and settings.
#include <filesystem>

namespace eng {

class Paths {
public:
    // $<NAME>_DATA_DIR, else $XDG_DATA_HOME/<name>, else ~/.local/share/<name> (AppName); created on first use.
    static std::filesystem::path DataDir();
    // $<NAME>_CONFIG_DIR, else $XDG_CONFIG_HOME/<name>, else ~/.config/<name>; created on first use.
    static std::filesystem::path ConfigDir();
    // Overrides both (tests use a fresh temporary folder); an empty path clears the override.
    static void SetDataDir(const std::filesystem::path& dir);
    static void SetConfigDir(const std::filesystem::path& dir);

    // Where throwaway folders go: $TMPDIR when set, else /dev/shm when it is a folder (memory, so a
    // headless run's many small writes never wait on a disk), else the system's temporary folder.
    static std::filesystem::path ScratchBase();
};

}  // namespace eng
