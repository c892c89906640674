#pragma once
// Save files: one JSON text per id in the data folder.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {

struct SaveFileInfo {
    std::string Id;
    int64_t LastWriteUnixMs = 0;
};

class SaveFile {
public:
    // An id is a plain file name: not empty, at most 200 bytes, no path separator, no "..", no control
    // characters, not starting with "." (hidden names are the temporary files').
    static bool IsValidId(const std::string& id);

    // Writes the JSON text atomically, in the background (FileWriter): true once it is queued, false
    // (logged) for a bad id. A failed write, a value that cannot be written or a text longer than MaxBytes
    // (which the loader would refuse; the previous file then stays) is logged and reported by
    // the next Flush; with the writer's background off, false for a failed write as well.
    // The value is taken (moved from, when the caller passes a temporary) and dumped on the writer.
    static bool Write(const std::string& id, nlohmann::json value);
    // The same for a JSON text already written (a record serialised without a document).
    static bool WriteText(const std::string& id, std::string text);
    // Waits until every queued save and deletion has landed; false when any of them failed since the
    // last flush.
    static bool Flush();
    // Longest save read or written, bytes, and its deepest nesting of arrays and objects.
    static constexpr size_t MaxBytes = size_t{16} << 20;
    static constexpr size_t MaxDepth = 128;
    // Copies of one save kept aside at most (the newest ones).
    static constexpr size_t MaxAsideCopies = 5;

    // Raw text of a save; nothing when missing, the id is bad, or it cannot be read or is longer than
    // MaxBytes (both logged; the size is checked before reading).
    static std::optional<std::string> ReadText(const std::string& id);
    // Parsed save; nothing when missing, bad id, or broken: not JSON, a number out of range, longer than
    // MaxBytes or nested deeper than MaxDepth (logged, naming the save).
    // (Reads, List and the moves aside wait for queued writes first.)
    static std::optional<nlohmann::json> Read(const std::string& id);
    // Whether the save is there, counting queued writes and deletions.
    static bool Exists(const std::string& id);
    // Queues the deletion; true when the save was there.
    static bool Delete(const std::string& id);
    // Copies kept aside are "<id>.corrupt", then "<id>.corrupt.<n>" numbered upwards, the newest
    // MaxAsideCopies kept; a text the same as the newest copy's is not kept twice.
    // Moves a save aside; returns the new id, or nothing.
    static std::optional<std::string> MoveAside(const std::string& id);
    // Keeps a copy of `text` (what was read from the save) aside, leaving the save itself in place; returns
    // the copy's id (the newest copy's when it holds the same text), or nothing (logged).
    static std::optional<std::string> CopyAside(const std::string& id, const std::string& text);
    // Every save at the top of the data folder, newest write first; temporary files and saves moved aside
    // are left out.
    static std::vector<SaveFileInfo> List();
};

}  // namespace eng
