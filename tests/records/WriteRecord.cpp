// holdout-write-record DESCRIPTION OUT: writes the player record a description names (tests/data/records)
// to OUT, through the record's own save path in a scratch data folder. Exit code 2 names what is wrong.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "Base/Util/TablesUtil.h"
#include "Save/GameRuntimeData.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/SaveFile.h"
#include "engine/io/Settings.h"
#include "engine/log/Log.h"
#include "support/RecordWriter.h"

namespace {

// Turns a description into a player record saved in a scratch folder, then copies the saved text
// to OUT. The data and config folders are pointed into the scratch folder before the settings, the
// tables and the record are touched, so that order must hold. Failures it detects go through one
// helper that prints the reason to stderr and yields exit code 2.
int Refuse(const std::string& message) {
    std::fprintf(stderr, "holdout-write-record: %s\n", message.c_str());
    return 2;
}

// Owns the temporary folder for the length of main. An empty Path means that none of the 1000
// candidate names could be created, so callers must test it before use.
struct Scratch {
    std::filesystem::path Path;
    Scratch() {
        std::error_code ec;
        for (int i = 0; i < 1000 && Path.empty(); ++i) {
            auto p =
                eng::Paths::ScratchBase() / ("holdout-record-" + std::to_string(::getpid()) + "-" + std::to_string(i));
            // create_directory returns false for a folder that already exists, so a leftover name
            // moves the loop on to the next index.
            if (std::filesystem::create_directory(p, ec)) Path = p;
        }
    }
    ~Scratch() {
        std::error_code ec;
        if (!Path.empty()) std::filesystem::remove_all(Path, ec);
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return Refuse("usage: holdout-write-record DESCRIPTION.json OUT");
    const std::filesystem::path description = argv[1], out = argv[2];
    Scratch scratch;
    if (scratch.Path.empty()) return Refuse("cannot make a scratch folder");
    // Durable writes are off only for the scratch save and come back on before OUT is written.
    eng::Files::SetDurable(false);
    eng::Paths::SetDataDir(scratch.Path / "data");
    eng::Paths::SetConfigDir(scratch.Path / "config");
    eng::Settings::Reload();
    try {
        Base::Util::TablesUtil::Load();
        support::WriteRecord(support::ReadDescription(description));
    } catch (const std::exception& e) {
        return Refuse(description.string() + ": " + e.what());
    }
    auto text = eng::SaveFile::ReadText(GameRuntimeData::SaveId);
    if (!text) return Refuse("the written record cannot be read back");
    eng::Files::SetDurable(true);
    if (!eng::Files::WriteAtomic(out, *text)) return Refuse("cannot write " + out.string());
    return 0;
}
