#include "Main/UI/Common/ScreenOpeners.h"

#include <string>

#include "Save/HouseEquipInst.h"
#include "engine/log/Log.h"

namespace GM {

namespace {
void NotBuilt(const std::string& call) { eng::Log::Info(call + ": not built yet"); }
}  // namespace

void HouseEquipDetModal::Show(const HouseEquipInst& inst) {
    NotBuilt("HouseEquipDetModal.Show(" + std::to_string(inst.DataId) + ")");
}

}  // namespace GM
