#include "Main/UI/Common/ScreenOpeners.h"

#include <string>

#include "Gen/CfgMaterial.h"
#include "Gen/CfgWeapon.h"
#include "Save/HouseEquipInst.h"
#include "Save/JingShiInst.h"
#include "engine/log/Log.h"

namespace GM {

namespace {
void NotBuilt(const std::string& call) { eng::Log::Info(call + ": not built yet"); }
}  // namespace

void BuySuccessModal::Show(const std::vector<MaterialInst>& items, bool bCloseAddToSave) {
    std::string list;
    for (const auto& m : items) {
        if (!list.empty()) list += ',';
        list += std::to_string(m.DataId);
        list += 'x';
        list += std::to_string(m.Num);
    }
    NotBuilt("BuySuccessModal.Show(" + list + (bCloseAddToSave ? ", true)" : ", false)"));
}

void Buy2Modal::ShowBuyTiLi() { NotBuilt("Buy2Modal.ShowBuyTiLi"); }

void WuPinDetModal::Show(const cfg::CfgMaterial& row) { NotBuilt("WuPinDetModal.Show(" + std::to_string(row.Id) + ")"); }

void WeaponDetModal::Show(const cfg::CfgWeapon& row) { NotBuilt("WeaponDetModal.Show(" + std::to_string(row.Id) + ")"); }

void JingShiDetModal::Show(const JingShiInst& inst) { NotBuilt("JingShiDetModal.Show(" + std::to_string(inst.DataId) + ")"); }

void HouseEquipDetModal::Show(const HouseEquipInst& inst) {
    NotBuilt("HouseEquipDetModal.Show(" + std::to_string(inst.DataId) + ")");
}

void MainPanel::ActiveNowTabPanel() { NotBuilt("MainPanel.ActiveNowTabPanel"); }

}  // namespace GM
