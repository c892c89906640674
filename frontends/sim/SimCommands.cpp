/*
 * Turns the command line of holdout-sim into one handler call and its exit code. Run takes the
 * first argument as the command name, finds it in the table that Commands owns and passes on the
 * remaining arguments. The help text is printed from the same table, so a new entry is both
 * runnable and listed. The default command boots the application, prints one summary line, shuts
 * down and reports whether start-up finished.
 */
#include "SimCommands.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>

#include "AppBoot.h"
#include "Main/GameApp.h"
#include "engine/io/Paths.h"
#include "engine/io/Resources.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"

namespace sim {

int DefaultCommand(const std::vector<std::string>& args);
int CheckDataCommand(const std::vector<std::string>& args);
int BattleCommand(const std::vector<std::string>& args);

// The 2 keeps a wrongly typed command line apart from a command that ran and failed, which gives
// 1.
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
    // Built on the first call and shared by later ones; callers get a reference to this one table.
    static std::vector<Command> commands = {
        {"run", "boot the application headless until it is ready and print a one-line summary (the default)",
         DefaultCommand},
        {"check-data", "load every configuration table: check-data [--resources DIR]", CheckDataCommand},
        {"battle",
         "play a normal level or a trial headless: battle --level N | --trial N [--seed S] [--speed 1|1.5|2] "
         "[--pick first|random] [--save FILE] [--max-seconds S] [--json]",
         BattleCommand},
    };
    return commands;
}

int Run(int argc, char** argv) {
    GM::GameApp::NameApplication();
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return DefaultCommand(args);
    const std::string name = args.front();
    // Help is tested before the table, so an entry named help would not be reached.
    if (name == "--help" || name == "-h" || name == "help") return PrintHelp();
    for (const auto& c : Commands()) {
        if (c.Name == name) {
            // An exception that escapes a handler becomes a message and exit code 1 instead of
            // ending the program.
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

// Number of JSON files in a resource folder (0 when it is missing).
static long CountJson(const std::filesystem::path& dir) {
    std::error_code ec;
    long n = 0;
    // With the error_code overloads a missing or unreadable folder sets ec rather than throwing,
    // and the loop ends with the count so far. Subfolders are not entered.
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        n += it->path().extension() == ".json" ? 1 : 0;
    }
    return n;
}

int DefaultCommand(const std::vector<std::string>& args) {
    if (!args.empty()) return UsageError("run takes no arguments");
    const std::filesystem::path root = eng::Resources::Root();
    std::error_code ec;
    const bool found = std::filesystem::is_directory(root, ec);
    // The clock exchange is bounded (name lookup and reply 5 s each); the rest of the boot takes frames.
    const BootResult boot = BootApplication(15.0);
    // An empty TimeError reads as "no answer". The text is printed only when the boot finished.
    const std::string clock = boot.NetworkTime ? "network time from " + boot.TimeServer
                                               : "device clock (time server " + boot.TimeServer + " unreachable: " +
                                                     (boot.TimeError.empty() ? "no answer" : boot.TimeError) + ")";
    std::printf(
        "holdout-sim: engine started headless; resources %s (%s%ld tables); data %s; config %s; "
        "version %s%s; platform %s; language %s; application %s in %.2f s (%ld frames)%s%s\n",
        root.c_str(), found ? "" : "missing, ", CountJson(root / "GenerateDatas" / "json"),
        eng::Paths::DataDir().c_str(), eng::Paths::ConfigDir().c_str(), eng::Application::Version().c_str(),
        eng::Application::IsDevelopmentBuild() ? " development build" : "", eng::Application::PlatformName().c_str(),
        eng::Application::SystemLanguage().c_str(),
        boot.Finished    ? "ready"
        : boot.QuitAsked ? "quit during start-up"
                         : "not ready",
        boot.Seconds, boot.Frames, boot.Finished ? "; clock " : "",
        boot.Finished ? (boot.Clock + ", " + clock).c_str() : "");
    // Runs after the summary, which still reads engine state, and also when the boot did not
    // finish.
    ShutDownApplication();
    return boot.Finished ? 0 : 1;
}

}  // namespace sim
