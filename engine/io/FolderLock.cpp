/*
 * Opens or creates a hidden file in the folder and holds an exclusive flock through its
 * descriptor. That descriptor is the state that counts: -1 means not held, and a move hands it on
 * so that one object alone closes it.
 */
#include "engine/io/FolderLock.h"

#include "engine/io/AppName.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <system_error>

namespace eng {

namespace {

// Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "text" + a temporary string.
std::string Quoted(std::string_view before, const std::filesystem::path& path, std::string_view after) {
    std::string text(before);
    text += '"';
    text += path.string();
    text += '"';
    text += after;
    return text;
}

}  // namespace

FolderLock::FolderLock(FolderLock&& other) noexcept : _fd(other._fd), _folder(std::move(other._folder)) {
    other._fd = -1;
}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    // Without this test a self-move would release the very lock it is meant to keep.
    if (this != &other) {
        Release();
        _fd = other._fd;
        _folder = std::move(other._folder);
        other._fd = -1;
    }
    return *this;
}

FolderLock::Result FolderLock::TryAcquire(const std::filesystem::path& folder, std::string* error) {
    // An object holds one lock at most, so the old one is given up first, even when the new
    // attempt then fails.
    Release();
    auto fail = [&](Result result, const std::string& why) {
        if (error) *error = why;
        return result;
    };
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::string name(1, '.');
    name += AppName::Get();
    name += FileName;
    const std::filesystem::path file = folder / name;
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return fail(Result::Unavailable, Quoted("cannot open ", file, ": ") + std::strerror(errno));
    // The lock belongs to this open of the file, so a second FolderLock in the same process is
    // refused too.
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        // Kept because close may overwrite errno before it is tested and reported.
        const int code = errno;
        ::close(fd);
        if (code == EWOULDBLOCK) return fail(Result::HeldElsewhere, Quoted("", folder, " is in use"));
        return fail(Result::Unavailable, Quoted("cannot lock ", file, ": ") + std::strerror(code));
    }
    _fd = fd;
    _folder = folder;
    return Result::Acquired;
}

void FolderLock::Release() {
    if (_fd < 0) return;
    ::flock(_fd, LOCK_UN);
    ::close(_fd);
    _fd = -1;
    _folder.clear();
}

}  // namespace eng
