#include "SimCommands.h"

#include <cstdio>
#include <exception>

#include "engine/log/Log.h"

namespace sim {

int DefaultCommand(const std::vector<std::string>& args);

int UsageError(const std::string& message) {
    std::fprintf(stderr, "holdout-sim: %s\n", message.c_str());
    return 2;
}

static int PrintHelp() {
    std::printf("usage: holdout-sim [command] [arguments]\n\ncommands:\n");
    for (const auto& c : Commands()) std::printf("  %-12s %s\n", c.Name.c_str(), c.Help.c_str());
    std::printf("  %-12s %s\n", "--help", "show this list");
    return 0;
}

std::vector<Command>& Commands() {
    static std::vector<Command> commands = {
        {"run", "start the engine headless and print a one-line summary (the default)", DefaultCommand},
    };
    return commands;
}

int Run(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return DefaultCommand(args);
    const std::string name = args.front();
    if (name == "--help" || name == "-h" || name == "help") return PrintHelp();
    for (const auto& c : Commands()) {
        if (c.Name == name) {
            try {
                return c.Handler(std::vector<std::string>(args.begin() + 1, args.end()));
            } catch (const std::exception& e) {
                std::fprintf(stderr, "holdout-sim: %s\n", e.what());
                return 1;
            }
        }
    }
    return UsageError("unknown command '" + name + "' (see --help)");
}

int DefaultCommand(const std::vector<std::string>& args) {
    if (!args.empty()) return UsageError("run takes no arguments");
    std::printf("holdout-sim: engine started headless\n");
    return 0;
}

}  // namespace sim
