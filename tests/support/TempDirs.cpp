/*
 * Gives one test its own folder on disk and undoes everything when the object dies. The
 * constructor makes the folder, redirects the global Paths to it and then reloads Settings, which
 * has to follow the redirect. The destructor works backwards, with the disk deletion last.
 */
#include "support/TempDirs.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/SaveFile.h"
#include "engine/io/Settings.h"

namespace support {
namespace fs = std::filesystem;

TempDirs::TempDirs() {
    std::string pattern = (fs::temp_directory_path() / "holdout-test-XXXXXX").string();
    // mkdtemp overwrites the X's in the buffer itself, so pattern holds the real name only after
    // this call. A throw here leaves Paths untouched.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    _root = pattern;
    fs::create_directories(DataDir());
    fs::create_directories(ConfigDir());
    eng::Paths::SetDataDir(DataDir());
    eng::Paths::SetConfigDir(ConfigDir());
    eng::Settings::Reload();
}

TempDirs::~TempDirs() {
    // Pending writes land (or fail) before the folder goes; a simulated death is not carried over.
    try {
        eng::SaveFile::Flush();
    } catch (...) {}
    eng::Files::SetFailBeforeRename(false);
    eng::Paths::SetDataDir({});
    eng::Paths::SetConfigDir({});
    eng::Settings::Reload();
    std::error_code ec;
    // The error_code overload reports a failed delete without throwing, as a destructor must not
    // throw.
    fs::remove_all(_root, ec);
}

}  // namespace support
