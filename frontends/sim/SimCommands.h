#pragma once
#include <functional>
#include <string>
#include <vector>

namespace sim {

// A command of holdout-sim: name, one-line help, handler (arguments after the name) returning an exit code.
struct Command {
    std::string Name;
    std::string Help;
    std::function<int(const std::vector<std::string>&)> Handler;
};

// Every command, in the order --help lists them.
std::vector<Command>& Commands();

// Parses argv and runs the command; no command runs the default one.
int Run(int argc, char** argv);

// Prints "holdout-sim: <message>" to stderr and returns 2.
int UsageError(const std::string& message);

}  // namespace sim
