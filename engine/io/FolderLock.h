#pragma once
// An advisory lock on a folder: one holder at a time across processes (flock on a lock file inside it).
#include <filesystem>
#include <optional>
#include <string>

namespace eng {

class FolderLock {
public:
    // Ending of the lock file's name inside the folder, ".<application name>.lock" (hidden, so it is never
    // taken for a save).
    static constexpr const char* FileName = ".lock";

    enum class Result {
        Acquired,
        HeldElsewhere,  // another holder (this or another process) has it
        Unavailable,    // the lock file cannot be created or locked (e.g. a read-only folder)
    };

    FolderLock() = default;
    ~FolderLock() { Release(); }
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Tries to take the folder's lock (".<AppName>.lock" inside it) without waiting; `error` gets the reason
    // when it is not acquired.
    Result TryAcquire(const std::filesystem::path& folder, std::string* error = nullptr);
    // Gives the lock back (the lock file stays); nothing when not held.
    void Release();
    bool Held() const { return _fd >= 0; }
    const std::filesystem::path& Folder() const { return _folder; }

private:
    int _fd = -1;
    std::filesystem::path _folder;
};

}  // namespace eng
