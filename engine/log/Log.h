#pragma once
// Engine log: every engine message goes through here; listeners (the game's error log) attach callbacks.
#include <functional>
#include <string>
#include <string_view>

namespace eng {

enum class LogType { Log, Warning, Error, Exception };

// Text name of a log type ("Log", "Warning", "Error", "Exception").
const char* LogTypeName(LogType type);

class Log {
public:
    // condition, stack trace (may be empty), type. Called on the logging thread.
    using Callback = std::function<void(const std::string& condition, const std::string& stackTrace, LogType type)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Exception(std::string_view message, std::string_view stackTrace = {});
    static void Write(LogType type, std::string_view message, std::string_view stackTrace = {});

    // Registers a callback; returns an id for RemoveCallback. Thread-safe.
    static int AddCallback(Callback callback);
    static void RemoveCallback(int id);

    // When false, messages are not echoed to stderr (callbacks still run).
    static void SetEcho(bool echo);
    // Lowest type echoed to stderr.
    static void SetEchoLevel(LogType minimum);
};

}  // namespace eng
