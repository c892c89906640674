#pragma once
// Engine log: every engine message goes through here; listeners (the game's error log) attach callbacks.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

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

    // A message held back by a worker thread, to be written later on the main thread.
    struct Held {
        LogType Type;
        std::string Message, StackTrace;
    };
    // While set, messages written on this thread go into `held` instead (null: written again). Lets a
    // worker thread log without calling listeners off the main thread.
    static void HoldOnThisThread(std::vector<Held>* held);
};

}  // namespace eng
