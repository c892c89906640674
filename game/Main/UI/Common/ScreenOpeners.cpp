/*
 * Writes an info line with the zombie's id when its detail is requested; the second argument has
 * no effect.
 */
#include "Main/UI/Common/ScreenOpeners.h"

#include <string>

#include "Gen/CfgZombie.h"
#include "engine/log/Log.h"

namespace GM {

namespace {
void NotBuilt(const std::string& call) { eng::Log::Info(call + ": not built yet"); }
}  // namespace

void ZombieDetModal::Show(const cfg::CfgZombie& zombie, bool) {
    NotBuilt("ZombieDetModal.Show(" + std::to_string(zombie.Id) + ")");
}

}  // namespace GM
