#include "Main/UI/Common/ScreenOpeners.h"

#include <string>

#include "Save/HouseEquipInst.h"
#include "Save/JingShiInst.h"
#include "engine/log/Log.h"

namespace GM {

namespace {
void NotBuilt(const std::string& call) { eng::Log::Info(call + ": not built yet"); }
}  // namespace

void JingShiDetModal::Show(const JingShiInst& inst) {
    NotBuilt("JingShiDetModal.Show(" + std::to_string(inst.DataId) + ")");
}

void HouseEquipDetModal::Show(const HouseEquipInst& inst) {
    NotBuilt("HouseEquipDetModal.Show(" + std::to_string(inst.DataId) + ")");
}

void ShowHouseEquipDetReward(const HouseEquipInst& inst) {
    NotBuilt("HouseEquipDetModal.Set(" + std::to_string(inst.DataId) + ", Reward)");
}

}  // namespace GM
