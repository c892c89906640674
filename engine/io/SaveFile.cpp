/*
 * Stores each save as a file named by its id in the data folder. Writes and deletions are handed
 * to FileWriter, while reads, renames and copies aside touch the disk directly, so those calls
 * wait with WaitIdle until the queue is empty; Exists asks for the pending state instead of
 * waiting. An id becomes a path only after IsValidId accepts it. Broken saves can be put aside
 * under numbered names, where AsideNumber and AsideName translate between number and name and List
 * leaves them out.
 */
#include "engine/io/SaveFile.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/io/FileWriter.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Paths.h"
#include "engine/log/Log.h"

namespace eng {
namespace fs = std::filesystem;
namespace {

// With ".corrupt." and 18 digits added, the longest id gives 227 bytes, still within the 255 a
// Linux file name may have.
constexpr size_t kMaxIdLength = 200;

bool IsSetAside(const std::string& name) {
    // "<id>.corrupt" and "<id>.corrupt.<n>"
    const std::string mark = ".corrupt";
    // The last mark counts: "a.corrupt.12" has at = 1 and rest = 9, leaving ".12" to be checked,
    // while "a.corrupt.x" and "a.corrupt." are ordinary saves.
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

// The number of a copy kept aside: 0 for "<id>.corrupt", n for "<id>.corrupt.<n>"; nothing for other names.
std::optional<uint64_t> AsideNumber(const std::string& name, const std::string& id) {
    const std::string stem = id + ".corrupt";
    if (name.compare(0, stem.size(), stem) != 0) return std::nullopt;
    if (name.size() == stem.size()) return 0;
    // At most 18 digits are read, so n stays below 10^18 and cannot overflow 64 bits.
    if (name[stem.size()] != '.' || name.size() - stem.size() - 1 > 18) return std::nullopt;
    uint64_t n = 0;
    for (size_t i = stem.size() + 1; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return std::nullopt;
        n = n * 10 + static_cast<uint64_t>(name[i] - '0');
    }
    // Zero already stands for the name without a number, so "<id>.corrupt.0" is not counted as a
    // copy.
    if (n == 0) return std::nullopt;
    return n;
}

std::string AsideName(const std::string& id, uint64_t n) {
    return n == 0 ? id + ".corrupt" : id + ".corrupt." + std::to_string(n);
}

// The copies of a save kept aside, oldest first (by number).
std::vector<std::pair<uint64_t, std::string>> AsideCopies(const fs::path& dir, const std::string& id) {
    std::vector<std::pair<uint64_t, std::string>> copies;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code fileEc;
        if (!it->is_regular_file(fileEc)) continue;
        const std::string name = it->path().filename().string();
        if (auto n = AsideNumber(name, id)) copies.emplace_back(*n, name);
    }
    // Sorting by number matters because directory order is unspecified, and by text "x.corrupt.10"
    // would come before "x.corrupt.9".
    std::sort(copies.begin(), copies.end());
    return copies;
}

// Keeps the newest SaveFile::MaxAsideCopies copies of a save, removing older ones.
void PruneAside(const fs::path& dir, const std::string& id) {
    auto copies = AsideCopies(dir, id);
    // With 7 copies and a limit of 5, i = 0 and 1 are removed. Adding the limit to i, rather than
    // subtracting it from the size, keeps the unsigned arithmetic from wrapping when there are
    // fewer copies than the limit.
    for (size_t i = 0; i + SaveFile::MaxAsideCopies < copies.size(); ++i) Files::Remove(dir / copies[i].second);
}

// Where a copy of `text` goes: the newest copy when it holds the same text already (nothing more is
// written), else the name after it.
struct AsideTarget {
    std::string Name;
    bool Same = false;
};
AsideTarget NextAside(const fs::path& dir, const std::string& id, const std::string* text) {
    auto copies = AsideCopies(dir, id);
    if (copies.empty()) return {AsideName(id, 0), false};
    const auto& newest = copies.back();
    // A null text means the save could not be read; it then gets a new name without a comparison.
    if (text) {
        auto held = Files::ReadText(dir / newest.second, text->size(), nullptr);
        if (held && *held == *text) return {newest.second, true};
    }
    // Numbers go on from the newest, so after pruning to 3..7 the next is 8, and a freed lower
    // number is not used again while copies remain.
    return {AsideName(id, newest.first + 1), false};
}

int64_t UnixMs(fs::file_time_type t) {
    // The file clock may count from another epoch than Unix time, so it is converted first; the
    // cast then drops fractions of a millisecond.
    auto system = fs::file_time_type::clock::to_sys(t);
    return std::chrono::duration_cast<std::chrono::milliseconds>(system.time_since_epoch()).count();
}

}  // namespace

bool SaveFile::IsValidId(const std::string& id) {
    if (id.empty() || id.size() > kMaxIdLength) return false;
    // Hidden names are reserved for temporary files.
    if (id.front() == '.') return false;
    if (id.find("..") != std::string::npos) return false;
    // Unsigned, so UTF-8 bytes from 0x80 up are not negative and pass the control character test.
    for (unsigned char c : id) {
        if (c < 0x20 || c == 0x7f || c == '/' || c == '\\') return false;
    }
    return true;
}

namespace {

// What the loader would refuse is not written: the previous file stays, and the failure is reported like
// any failed write.
void CheckSaveSize(const std::string& text) {
    if (text.size() > SaveFile::MaxBytes) {
        throw std::length_error(std::to_string(text.size()) + " bytes, longer than the " +
                                std::to_string(SaveFile::MaxBytes) + " a save may hold; the previous file is kept");
    }
}

}  // namespace

bool SaveFile::Write(const std::string& id, nlohmann::json value) {
    auto file = PathOf(id);
    if (!file) return false;
    // Dumped by the writer, off this thread.
    auto tree = std::make_shared<nlohmann::json>(std::move(value));
    const FileWriter::Ticket ticket = FileWriter::Write(*file, [tree] {
        // Compact text; bytes that are not valid UTF-8 become the replacement character, where the
        // default handler would throw.
        std::string text = tree->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        CheckSaveSize(text);
        return text;
    });
    return FileWriter::IsBackground() || FileWriter::Wait(ticket);
}

bool SaveFile::WriteText(const std::string& id, std::string text) {
    auto file = PathOf(id);
    if (!file) return false;
    auto content = std::make_shared<std::string>(std::move(text));
    const FileWriter::Ticket ticket = FileWriter::Write(*file, [content] {
        CheckSaveSize(*content);
        return *content;
    });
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
    // A queued operation decides before the disk does: 1 means the file will be there, 0 that it
    // will be gone, and a negative value that nothing is pending.
    if (int pending = FileWriter::Pending(file); pending >= 0) return pending == 1;
    std::error_code ec;
    return fs::is_regular_file(file, ec);
}

bool SaveFile::Delete(const std::string& id) {
    auto file = PathOf(id);
    if (!file) return false;
    // Asked before the removal is queued, since afterwards the pending deletion would make the
    // answer false.
    const bool there = Exists(id);
    const FileWriter::Ticket ticket = FileWriter::Remove(*file);
    // Wait comes first in the &&, so it runs even when the save was not there.
    return FileWriter::IsBackground() ? there : FileWriter::Wait(ticket) && there;
}

std::optional<std::string> SaveFile::MoveAside(const std::string& id) {
    auto file = PathOf(id);
    if (!file) return std::nullopt;
    FileWriter::WaitIdle();
    std::error_code ec;
    if (!fs::is_regular_file(*file, ec)) return std::nullopt;
    const fs::path dir = file->parent_path();
    // A file the same as the newest copy replaces it (nothing is lost), so copies do not pile up.
    auto text = Files::ReadText(*file, MaxBytes, nullptr);
    const AsideTarget target = NextAside(dir, id, text ? &*text : nullptr);
    fs::rename(*file, dir / target.Name, ec);
    if (ec) {
        Log::Error("cannot move save \"" + id + "\" aside: " + ec.message());
        return std::nullopt;
    }
    Log::Warning("save \"" + id + "\" moved aside to \"" + target.Name + "\"");
    // Pruned only after the rename succeeded, so a failed move removes no older copy.
    PruneAside(dir, id);
    return target.Name;
}

std::optional<std::string> SaveFile::CopyAside(const std::string& id, const std::string& text) {
    auto file = PathOf(id);
    if (!file) return std::nullopt;
    FileWriter::WaitIdle();
    const fs::path dir = file->parent_path();
    const AsideTarget target = NextAside(dir, id, &text);
    if (target.Same) {
        Log::Warning("save \"" + id + "\" is kept aside already as \"" + target.Name + "\"");
        return target.Name;
    }
    if (!Files::WriteAtomic(dir / target.Name, text)) {
        Log::Error("cannot keep a copy of save \"" + id + "\"");
        return std::nullopt;
    }
    Log::Warning("save \"" + id + "\" copied aside to \"" + target.Name + "\"");
    PruneAside(dir, id);
    return target.Name;
}

std::vector<SaveFileInfo> SaveFile::List() {
    std::vector<SaveFileInfo> saves;
    FileWriter::WaitIdle();
    std::error_code ec;
    for (fs::directory_iterator it(Paths::DataDir(), ec), end; !ec && it != end; it.increment(ec)) {
        // Kept apart from ec, so a file that vanishes or cannot be read is skipped without ending
        // the listing.
        std::error_code fileEc;
        if (!it->is_regular_file(fileEc)) continue;
        std::string name = it->path().filename().string();
        if (!IsValidId(name) || IsSetAside(name)) continue;
        auto time = it->last_write_time(fileEc);
        if (fileEc) continue;
        saves.push_back({name, UnixMs(time)});
    }
    if (ec) Log::Error("cannot list the data folder: " + ec.message());
    // Equal times fall back to the id, which is unique in a folder, so the order does not depend
    // on the directory.
    std::stable_sort(saves.begin(), saves.end(), [](const SaveFileInfo& a, const SaveFileInfo& b) {
        if (a.LastWriteUnixMs != b.LastWriteUnixMs) return a.LastWriteUnixMs > b.LastWriteUnixMs;
        return a.Id < b.Id;
    });
    return saves;
}

}  // namespace eng
