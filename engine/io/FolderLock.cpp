#include "engine/io/FolderLock.h"

#include "engine/io/AppName.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>

namespace eng {

FolderLock::FolderLock(FolderLock&& other) noexcept : _fd(other._fd), _folder(std::move(other._folder)) {
    other._fd = -1;
}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        Release();
        _fd = other._fd;
        _folder = std::move(other._folder);
        other._fd = -1;
    }
    return *this;
}

FolderLock::Result FolderLock::TryAcquire(const std::filesystem::path& folder, std::string* error) {
    Release();
    auto fail = [&](Result result, const std::string& why) {
        if (error) *error = why;
        return result;
    };
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path file = folder / ("." + AppName::Get() + FileName);
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return fail(Result::Unavailable, "cannot open \"" + file.string() + "\": " + std::strerror(errno));
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        const int code = errno;
        ::close(fd);
        if (code == EWOULDBLOCK) return fail(Result::HeldElsewhere, "\"" + folder.string() + "\" is in use");
        return fail(Result::Unavailable, "cannot lock \"" + file.string() + "\": " + std::strerror(code));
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
