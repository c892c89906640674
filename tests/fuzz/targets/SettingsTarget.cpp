/*
 * Puts the input in place as the settings file, reloads, reads values of three types, then changes
 * one and aborts if it does not read back.
 */
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "FuzzTargets.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/Settings.h"

namespace fuzz {

int Settings(const uint8_t* data, size_t size) {
    namespace fs = std::filesystem;
    // Must come first: it sets up the private folders, and the folder fetched next is deleted with
    // all it holds, including what the previous input left.
    Setup();
    const fs::path folder = eng::Paths::ConfigDir();
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder, ec);
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (!eng::Files::WriteAtomic(folder / "settings.json", text)) std::abort();
    eng::Settings::Reload();
    (void)eng::Settings::GetString("lanCode");
    (void)eng::Settings::GetInt("Music", 1);
    (void)eng::Settings::GetFloat("volume", 1);
    eng::Settings::SetInt("Sound", 0);
    if (eng::Settings::GetInt("Sound", 1) != 0) std::abort();
    // Whatever the file held is still on disk: in the settings written since, or kept aside untouched.
    if (fs::exists(folder / "settings.json.corrupt", ec)) {
        if (eng::Files::ReadText(folder / "settings.json.corrupt") != text) std::abort();
    }
    return 0;
}

}  // namespace fuzz
