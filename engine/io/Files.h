#pragma once
// Plain file access with atomic writes.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class Files {
public:
    // Longest file ReadText(file) reads, bytes.
    static constexpr size_t DefaultMaxBytes = size_t{64} << 20;

    // Whole file as text/bytes; nothing when it cannot be read or is longer than DefaultMaxBytes.
    static std::optional<std::string> ReadText(const std::filesystem::path& file);
    // Whole file, refused by its size before reading (and while reading, should it grow): nothing, with
    // `error` saying why, when it is missing, cannot be read or is longer than maxBytes.
    static std::optional<std::string> ReadText(const std::filesystem::path& file, size_t maxBytes, std::string* error);

    // Writes through a temporary file in the same folder, flushed, then renamed over the target, so a crash
    // never leaves a half-written file. Creates missing parent folders. False (logged) on failure.
    static bool WriteAtomic(const std::filesystem::path& file, std::string_view content);

    // Appends text, creating the file and its folders. False (logged) on failure.
    static bool Append(const std::filesystem::path& file, std::string_view content);

    // Name of the temporary file WriteAtomic uses for `file` (never a valid save id).
    static std::filesystem::path TempPathFor(const std::filesystem::path& file);

    // Test hook: when set, WriteAtomic stops after writing the temporary file and before the rename,
    // and returns false, as if the process had been killed there.
    static void SetFailBeforeRename(bool fail);
};

}  // namespace eng
