// holdout-sim check-data: loads every configuration table through the game's loader.
#include <cstdio>
#include <string>
#include <vector>

#include "Base/Util/TablesUtil.h"
#include "Gen/DataCheck.h"
#include "Gen/LoadError.h"
#include "SimCommands.h"
#include "engine/io/Resources.h"
#include "engine/log/Log.h"

namespace sim {

// Exit codes are 2 for a bad argument, 1 for a failed load or any data fault, and 0 when
// everything passes.
int CheckDataCommand(const std::vector<std::string>& args) {
    for (size_t i = 0; i < args.size(); ++i) {
        // A trailing --resources without a directory fails the second test and is reported as an
        // unknown argument.
        if (args[i] == "--resources" && i + 1 < args.size()) {
            eng::Resources::SetRoot(args[++i]);
        } else {
            return UsageError("check-data: unknown argument '" + args[i] + "' (usage: check-data [--resources DIR])");
        }
    }
    eng::Log::SetEcho(false);
    // Other exception types pass through to the command runner, which prints them and also returns
    // 1.
    try {
        Base::Util::TablesUtil::Load();
    } catch (const cfg::LoadError& e) {
        std::printf("load error: %s\n", e.what());
        return 1;
    }
    for (const auto& [file, rows] : Base::Util::TablesUtil::Tables().RowCounts()) {
        std::printf("  %-28s %zu rows\n", file.c_str(), rows);
    }
    // Faults are all printed before the exit, so one run lists the lot.
    const auto faults = cfg::DataCheck::Run(Base::Util::TablesUtil::Tables());
    for (const auto& fault : faults) std::printf("data fault: %s\n", fault.Text().c_str());
    if (!faults.empty()) {
        std::printf("%zu data faults\n", faults.size());
        return 1;
    }
    std::printf("ok\n");
    return 0;
}

}  // namespace sim
