/*
 * Reads whole files with a size limit, replaces files atomically, appends, deletes, and clears up
 * leftover temporary files. WriteAtomic fills a uniquely named temporary file beside the target
 * and renames it over the target, so a reader finds either the old content or the new. The names
 * made by TempPathFor are recognised again by TempWriter, and the two must keep the same format.
 * Settings that change how writes behave first wait for FileWriter to go idle, so queued jobs
 * finish under the old ones.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <mutex>
#include <system_error>

#include "engine/io/FileWriter.h"
#include "engine/log/Log.h"

namespace eng {
namespace fs = std::filesystem;
namespace {

std::atomic<bool> gFailBeforeRename{false};
std::atomic<bool> gDurable{true};
std::atomic<uint64_t> gTempCounter{0};
std::mutex gHookMutex;
std::function<void(Files::Step, const fs::path&)> gFaultHook;

// The hook is copied under the mutex and called outside it. It may throw: the exception leaves the
// write or removal at that step, with the disk as it then stands.
void Fault(Files::Step step, const fs::path& file) {
    std::function<void(Files::Step, const fs::path&)> hook;
    {
        std::lock_guard<std::mutex> lock(gHookMutex);
        hook = gFaultHook;
    }
    if (hook) hook(step, file);
}

// Must be called before anything else can change errno.
std::string ErrorText() { return std::strerror(errno); }

bool EnsureParent(const fs::path& file) {
    fs::path parent = file.parent_path();
    // A bare file name lies in the current folder, so there is nothing to create.
    if (parent.empty()) return true;
    std::error_code ec;
    fs::create_directories(parent, ec);
    if (ec) {
        Log::Error("cannot create folder \"" + parent.string() + "\": " + ec.message());
        return false;
    }
    return true;
}

// One write call may take only part of the data, so the loop goes on from where it stopped. Empty
// content succeeds without a call.
bool WriteAll(int fd, std::string_view content) {
    const char* data = content.data();
    size_t left = content.size();
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            // A signal interrupted the call before any byte was written, so the same piece is
            // tried again.
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// FNV-1a, so the temporary name is fixed per target but never contains the target's own name.
uint64_t NameHash(const std::string& name) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : name) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// Flushing the folder makes the rename itself last through a power loss. This is best effort: the
// new content is already in place, so a failure is not reported.
void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::optional<std::string> Files::ReadText(const fs::path& file) { return ReadText(file, DefaultMaxBytes, nullptr); }

// On failure the result is empty and the reason goes to error when it is given. An empty file is a
// success with empty text.
std::optional<std::string> Files::ReadText(const fs::path& file, size_t maxBytes, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<std::string> {
        if (error) *error = why;
        return std::nullopt;
    };
    auto tooLong = [&] { return fail("longer than " + std::to_string(maxBytes) + " bytes"); };
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return fail(ec ? ec.message() : "not a file");
    const auto size = fs::file_size(file, ec);
    if (ec) return fail(ec.message());
    if (size > maxBytes) return tooLong();
    std::ifstream in(file, std::ios::binary);
    if (!in) return fail(ErrorText());
    std::string text;
    text.reserve(static_cast<size_t>(size));
    char buffer[1 << 16];
    // The last, short read puts the stream in a failed state but still delivers bytes, so gcount
    // is checked too. A file of 70000 bytes gives 65536, then 4464, then 0, which ends the loop.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<size_t>(in.gcount()));
        // Checked again because the file may have grown since its size was taken.
        if (text.size() > maxBytes) return tooLong();
    }
    if (in.bad()) return fail("read error");
    return text;
}

// The process id keeps processes apart and the counter keeps writes within one process apart,
// giving names such as ".wr-00000000000000ab-4321-7.tmp". The file stays in the target's folder
// because a rename cannot cross file systems.
fs::path Files::TempPathFor(const fs::path& file) {
    char name[80];
    std::snprintf(name, sizeof name, ".wr-%016llx-%ld-%llu.tmp",
                  static_cast<unsigned long long>(NameHash(file.filename().string())), static_cast<long>(::getpid()),
                  static_cast<unsigned long long>(gTempCounter.fetch_add(1) + 1));
    return file.parent_path() / name;
}

namespace {

// The writer's process id of a temporary name, or nothing when the name is not one.
std::optional<long> TempWriter(const std::string& name) {
    constexpr size_t HashDigits = 16;
    const std::string head = ".wr-", tail = ".tmp";
    // The 4 is the least that can follow the hash: two dashes and two digits. This length check
    // comes first so that the indexing below stays inside the name.
    if (name.size() < head.size() + HashDigits + 4 + tail.size() || name.compare(0, head.size(), head) != 0 ||
        name.compare(name.size() - tail.size(), tail.size(), tail) != 0)
        return std::nullopt;
    size_t at = head.size();
    for (size_t i = 0; i < HashDigits; ++i, ++at) {
        const char c = name[at];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return std::nullopt;
    }
    // "-<pid>-<counter>", both plain decimal numbers
    const size_t end = name.size() - tail.size();
    long pid = 0;
    for (int part = 0; part < 2; ++part) {
        if (at >= end || name[at] != '-') return std::nullopt;
        const size_t start = ++at;
        uint64_t value = 0;
        while (at < end && name[at] >= '0' && name[at] <= '9') {
            // Nineteen digits always fit in 64 bits; a twentieth could overflow.
            if (at - start >= 19) return std::nullopt;
            value = value * 10 + static_cast<uint64_t>(name[at] - '0');
            ++at;
        }
        if (at == start) return std::nullopt;
        // Only the process id is kept; the counter is merely checked for form.
        if (part == 0) pid = static_cast<long>(std::min<uint64_t>(value, LONG_MAX));
    }
    if (at != end) return std::nullopt;
    return pid;
}

bool ProcessRuns(long pid) {
    // Zero and negative ids would address process groups, and larger ones would not fit pid_t.
    if (pid <= 0 || pid > INT_MAX) return false;
    // Signal 0 sends nothing and only tests whether the process exists. EPERM means it does but
    // belongs to another user.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

}  // namespace

bool Files::IsTempName(const std::string& name) { return TempWriter(name).has_value(); }

size_t Files::RemoveTempFiles(const fs::path& folder, bool keepLiveWriters) {
    size_t removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        auto writer = TempWriter(name);
        if (!writer) continue;
        // Kept apart from ec, so trouble with one file does not end the walk through the folder.
        std::error_code fileEc;
        // is_regular_file follows links, so links need their own test.
        if (!it->is_regular_file(fileEc) || it->is_symlink(fileEc)) continue;
        if (keepLiveWriters && ProcessRuns(*writer)) continue;
        // A file that vanished in the meantime gives false without an error, and is neither
        // counted nor logged.
        if (fs::remove(it->path(), fileEc))
            ++removed;
        else if (fileEc)
            Log::Error("cannot delete \"" + it->path().string() + "\": " + fileEc.message());
    }
    if (removed > 0)
        Log::Info("removed " + std::to_string(removed) + " temporary file(s) of unfinished writes in \"" +
                  folder.string() + "\"");
    return removed;
}

// Also false when there was no such file, but then nothing is logged.
bool Files::Remove(const fs::path& file) {
    Fault(Step::BeforeRemove, file);
    std::error_code ec;
    bool removed = fs::remove(file, ec);
    if (ec) Log::Error("cannot delete \"" + file.string() + "\": " + ec.message());
    if (removed) Fault(Step::AfterRemove, file);
    return removed;
}

void Files::SetDurable(bool durable) {
    // The running job counts as queued, so calling this from a job on the worker would wait for
    // itself.
    FileWriter::WaitIdle();
    gDurable.store(durable);
}

bool Files::IsDurable() { return gDurable.load(); }

// The test hooks apply from the next queued write on.
void Files::SetFaultHook(std::function<void(Step, const fs::path&)> hook) {
    FileWriter::WaitIdle();
    std::lock_guard<std::mutex> lock(gHookMutex);
    gFaultHook = std::move(hook);
}

bool Files::WriteAtomic(const fs::path& file, std::string_view content) {
    if (file.filename().empty()) {
        Log::Error("cannot write \"" + file.string() + "\": not a file name");
        return false;
    }
    if (!EnsureParent(file)) return false;
    // Created exclusively under a name no other writer uses, so concurrent writers never share a file.
    fs::path temp;
    int fd = -1;
    // Each attempt gets a fresh counter value. Only a name already taken is worth another try;
    // other errors would repeat.
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        temp = TempPathFor(file);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        Log::Error("cannot write \"" + temp.string() + "\": " + ErrorText());
        return false;
    }
    // Closes the descriptor when a fault hook throws. It holds a reference, so setting fd to -1
    // disarms it.
    struct Closer {
        int& Fd;
        ~Closer() {
            if (Fd >= 0) ::close(Fd);
        }
    } closer{fd};
    Fault(Step::TempOpened, file);
    // Written in two parts so the hook can act on a partly written file: 7 bytes go out as 3 and
    // then 4.
    const size_t half = content.size() / 2;
    bool ok = WriteAll(fd, content.substr(0, half));
    if (ok) Fault(Step::HalfWritten, file);
    // The data is flushed before the rename; otherwise a power loss could leave the new name on
    // incomplete content.
    ok = ok && WriteAll(fd, content.substr(half)) && (!gDurable.load() || ::fsync(fd) == 0);
    // Read now, because the close below may overwrite errno.
    std::string error = ok ? "" : ErrorText();
    const int closing = fd;
    fd = -1;
    // Closing can report a delayed write error, so it counts as part of the write. An earlier
    // error keeps its own text.
    if (::close(closing) != 0 && ok) {
        ok = false;
        error = ErrorText();
    }
    if (!ok) {
        Log::Error("cannot write \"" + temp.string() + "\": " + error);
        std::error_code ec;
        fs::remove(temp, ec);
        return false;
    }
    Fault(Step::BeforeRename, file);
    // Returns with the target untouched and the finished temporary file still in the folder.
    if (gFailBeforeRename.load()) return false;
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        Log::Error("cannot replace \"" + file.string() + "\": " + ErrorText());
        std::error_code ec;
        fs::remove(temp, ec);
        return false;
    }
    Fault(Step::AfterRename, file);
    if (gDurable.load()) SyncFolder(file.parent_path());
    return true;
}

// Writes to the file directly, so a failure can leave part of the content behind. O_APPEND places
// each write at the current end of the file.
bool Files::Append(const fs::path& file, std::string_view content) {
    if (!EnsureParent(file)) return false;
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("cannot append to \"" + file.string() + "\": " + ErrorText());
        return false;
    }
    bool ok = WriteAll(fd, content);
    std::string error = ok ? "" : ErrorText();
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = ErrorText();
    }
    if (!ok) Log::Error("cannot append to \"" + file.string() + "\": " + error);
    return ok;
}

void Files::SetFailBeforeRename(bool fail) {
    FileWriter::WaitIdle();
    gFailBeforeRename.store(fail);
}

}  // namespace eng
