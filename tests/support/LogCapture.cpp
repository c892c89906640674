/*
 * Registers a callback with the engine log that appends each message and its type to a list; the
 * queries read that list under the same mutex.
 */
#include "support/LogCapture.h"

namespace support {

LogCapture::LogCapture() {
    eng::Log::SetEcho(false);
    // The callback keeps this object's address, so the destructor has to remove it before the list
    // goes away.
    _id = eng::Log::AddCallback([this](const std::string& condition, const std::string&, eng::LogType type) {
        std::lock_guard<std::mutex> lock(_mutex);
        _entries.push_back({condition, type});
    });
}

LogCapture::~LogCapture() {
    eng::Log::RemoveCallback(_id);
    eng::Log::SetEcho(true);
}

std::vector<LogCapture::Entry> LogCapture::Entries() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _entries;
}

bool LogCapture::Contains(const std::string& text, eng::LogType minimum) const {
    std::lock_guard<std::mutex> lock(_mutex);
    for (const auto& e : _entries) {
        // Types compare by the order of the LogType values.
        if (e.Type >= minimum && e.Message.find(text) != std::string::npos) return true;
    }
    return false;
}

int LogCapture::Count(eng::LogType minimum) const {
    std::lock_guard<std::mutex> lock(_mutex);
    int n = 0;
    for (const auto& e : _entries) n += e.Type >= minimum ? 1 : 0;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard<std::mutex> lock(_mutex);
    _entries.clear();
}

}  // namespace support
