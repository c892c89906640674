#pragma once
// Collects engine log messages while alive (echo to stderr off), for asserting on what was logged.
#include <mutex>
#include <string>
#include <vector>

#include "engine/log/Log.h"

namespace support {

class LogCapture {
public:
    struct Entry {
        std::string Message;
        eng::LogType Type;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Entry> Entries() const;
    // True when a message of at least `minimum` type contains `text`.
    bool Contains(const std::string& text, eng::LogType minimum = eng::LogType::Log) const;
    // Number of messages of at least `minimum` type.
    int Count(eng::LogType minimum) const;
    void Clear();

private:
    mutable std::mutex _mutex;
    std::vector<Entry> _entries;
    int _id = 0;
};

}  // namespace support
