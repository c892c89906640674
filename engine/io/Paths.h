#pragma once
// Where the application keeps its data and settings.
#include <filesystem>

namespace eng {

class Paths {
public:
    // $HOLDOUT_DATA_DIR, else $XDG_DATA_HOME/holdout, else ~/.local/share/holdout; created on first use.
    static std::filesystem::path DataDir();
    // $HOLDOUT_CONFIG_DIR, else $XDG_CONFIG_HOME/holdout, else ~/.config/holdout; created on first use.
    static std::filesystem::path ConfigDir();
    // Overrides both (tests use a fresh temporary folder); an empty path clears the override.
    static void SetDataDir(const std::filesystem::path& dir);
    static void SetConfigDir(const std::filesystem::path& dir);

    // Where throwaway folders go: $TMPDIR when set, else /dev/shm when it is a folder (memory, so a
    // headless run's many small writes never wait on a disk), else the system's temporary folder.
    static std::filesystem::path ScratchBase();
};

}  // namespace eng
