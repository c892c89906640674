#pragma once
// Plain file access with atomic writes.
#include <filesystem>
#include <functional>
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

    // Removes a file. True when it was there and is gone; a missing file is false without a log.
    static bool Remove(const std::filesystem::path& file);

    // A fresh temporary name for writing `file`: hidden (never a valid save id), in the same folder, and
    // private to this process (process id and a counter), so two processes never share one.
    static std::filesystem::path TempPathFor(const std::filesystem::path& file);
    // True for the names TempPathFor makes: ".wr-", 16 hex digits, "-", the process id, "-", a counter, ".tmp".
    static bool IsTempName(const std::string& name);
    // Removes the temporary files (IsTempName, plain files only) at the top of `folder` that writes killed
    // midway left; with `keepLiveWriters`, one whose writing process still runs stays. Files of any other
    // name are never touched. How many were removed.
    static size_t RemoveTempFiles(const std::filesystem::path& folder, bool keepLiveWriters);

    // Points of WriteAtomic and Remove at which a fault hook is called.
    enum class Step {
        TempOpened,    // the temporary file exists, nothing written
        HalfWritten,   // half the content is in the temporary file
        BeforeRename,  // the temporary file is complete and flushed
        AfterRename,   // the target holds the new content
        BeforeRemove,
        AfterRemove,
    };
    // Test hook called at each step; it may throw to stand for the process dying there. Null clears it.
    static void SetFaultHook(std::function<void(Step step, const std::filesystem::path& file)> hook);

    // When off, WriteAtomic still writes through a temporary file and a rename (a killed process never
    // leaves a half-written file) but does not force the data to the disk. For throwaway folders such as a
    // headless run's scratch data, where waiting on the disk would dominate the run. On by default.
    static void SetDurable(bool durable);
    static bool IsDurable();

    // Test hook: when set, WriteAtomic stops after writing the temporary file and before the rename,
    // and returns false, as if the process had been killed there.
    static void SetFailBeforeRename(bool fail);
};

}  // namespace eng
