#include "engine/io/SaveFile.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <system_error>

#include "engine/io/FileWriter.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Paths.h"
#include "engine/log/Log.h"

namespace eng {
namespace fs = std::filesystem;
namespace {

constexpr size_t kMaxIdLength = 200;

bool IsSetAside(const std::string& name) {
    // "<id>.corrupt" and "<id>.corrupt.<n>"
    const std::string mark = ".corrupt";
    size_t at = name.rfind(mark);
    if (at == std::string::npos || at == 0) return false;
    size_t rest = at + mark.size();
    if (rest == name.size()) return true;
    if (name[rest] != '.' || rest + 1 == name.size()) return false;
    return std::all_of(name.begin() + static_cast<long>(rest) + 1, name.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<fs::path> PathOf(const std::string& id) {
    if (!SaveFile::IsValidId(id)) {
        Log::Error("save id refused: \"" + id + "\"");
        return std::nullopt;
    }
    return Paths::DataDir() / id;
}

// "<id>.corrupt", or "<id>.corrupt.<n>" with the first n not taken.
std::string FreeAsideName(const fs::path& dir, const std::string& id) {
    std::error_code ec;
    std::string target = id + ".corrupt";
    for (int n = 1; fs::exists(dir / target, ec); ++n) target = id + ".corrupt." + std::to_string(n);
    return target;
}

int64_t UnixMs(fs::file_time_type t) {
    auto system = fs::file_time_type::clock::to_sys(t);
    return std::chrono::duration_cast<std::chrono::milliseconds>(system.time_since_epoch()).count();
}

}  // namespace

bool SaveFile::IsValidId(const std::string& id) {
    if (id.empty() || id.size() > kMaxIdLength) return false;
    // Hidden names are reserved for temporary files.
    if (id.front() == '.') return false;
    if (id.find("..") != std::string::npos) return false;
    for (unsigned char c : id) {
        if (c < 0x20 || c == 0x7f || c == '/' || c == '\\') return false;
    }
    return true;
}

bool SaveFile::Write(const std::string& id, nlohmann::json value) {
    auto file = PathOf(id);
    if (!file) return false;
    // Dumped by the writer, off this thread.
    auto tree = std::make_shared<nlohmann::json>(std::move(value));
    const FileWriter::Ticket ticket = FileWriter::Write(
        *file, [tree] { return tree->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); });
    return FileWriter::IsBackground() || FileWriter::Wait(ticket);
}

bool SaveFile::Flush() { return FileWriter::Flush(); }

std::optional<std::string> SaveFile::ReadText(const std::string& id) {
    auto file = PathOf(id);
    if (!file) return std::nullopt;
    FileWriter::WaitIdle();
    std::error_code ec;
    if (!fs::exists(*file, ec)) return std::nullopt;
    std::string error;
    auto text = Files::ReadText(*file, MaxBytes, &error);
    if (!text) Log::Error("cannot read save \"" + id + "\": " + error);
    return text;
}

std::optional<nlohmann::json> SaveFile::Read(const std::string& id) {
    auto text = ReadText(id);
    if (!text) return std::nullopt;
    try {
        return Json::Parse(*text, id, {MaxBytes, MaxDepth});
    } catch (const BrokenFile& e) {
        Log::Error("malformed save \"" + id + "\": " + e.Reason());
        return std::nullopt;
    }
}

bool SaveFile::Exists(const std::string& id) {
    if (!IsValidId(id)) return false;
    const fs::path file = Paths::DataDir() / id;
    if (int pending = FileWriter::Pending(file); pending >= 0) return pending == 1;
    std::error_code ec;
    return fs::is_regular_file(file, ec);
}

bool SaveFile::Delete(const std::string& id) {
    auto file = PathOf(id);
    if (!file) return false;
    const bool there = Exists(id);
    const FileWriter::Ticket ticket = FileWriter::Remove(*file);
    return FileWriter::IsBackground() ? there : FileWriter::Wait(ticket) && there;
}

std::optional<std::string> SaveFile::MoveAside(const std::string& id) {
    auto file = PathOf(id);
    if (!file) return std::nullopt;
    FileWriter::WaitIdle();
    std::error_code ec;
    if (!fs::is_regular_file(*file, ec)) return std::nullopt;
    const fs::path dir = file->parent_path();
    std::string target = FreeAsideName(dir, id);
    fs::rename(*file, dir / target, ec);
    if (ec) {
        Log::Error("cannot move save \"" + id + "\" aside: " + ec.message());
        return std::nullopt;
    }
    Log::Warning("save \"" + id + "\" moved aside to \"" + target + "\"");
    return target;
}

std::optional<std::string> SaveFile::CopyAside(const std::string& id, const std::string& text) {
    auto file = PathOf(id);
    if (!file) return std::nullopt;
    FileWriter::WaitIdle();
    const std::string target = FreeAsideName(file->parent_path(), id);
    if (!Files::WriteAtomic(file->parent_path() / target, text)) {
        Log::Error("cannot keep a copy of save \"" + id + "\"");
        return std::nullopt;
    }
    Log::Warning("save \"" + id + "\" copied aside to \"" + target + "\"");
    return target;
}

std::vector<SaveFileInfo> SaveFile::List() {
    std::vector<SaveFileInfo> saves;
    FileWriter::WaitIdle();
    std::error_code ec;
    for (fs::directory_iterator it(Paths::DataDir(), ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code fileEc;
        if (!it->is_regular_file(fileEc)) continue;
        std::string name = it->path().filename().string();
        if (!IsValidId(name) || IsSetAside(name)) continue;
        auto time = it->last_write_time(fileEc);
        if (fileEc) continue;
        saves.push_back({name, UnixMs(time)});
    }
    if (ec) Log::Error("cannot list the data folder: " + ec.message());
    std::stable_sort(saves.begin(), saves.end(), [](const SaveFileInfo& a, const SaveFileInfo& b) {
        if (a.LastWriteUnixMs != b.LastWriteUnixMs) return a.LastWriteUnixMs > b.LastWriteUnixMs;
        return a.Id < b.Id;
    });
    return saves;
}

}  // namespace eng
