#pragma once
// Openers of screens that other widgets call before those screens exist: each logs its call
// ("<Screen>.<Op>: not built yet") and opens nothing. Screens that exist are included from here, so
// their callers keep their call shapes.
#include <vector>

#include "Main/UI/Buy2Modal.h"
#include "Main/UI/BuySuccessModal.h"
#include "Main/UI/MainPanel.h"
#include "Main/UI/WeaponDetModal.h"
#include "Main/UI/WuPinDetModal.h"
#include "Save/MaterialInst.h"

namespace cfg {
class CfgMaterial;
class CfgWeapon;
}  // namespace cfg
class JingShiInst;
class HouseEquipInst;

namespace GM {

struct JingShiDetModal {
    static void Show(const JingShiInst& inst);
};

struct HouseEquipDetModal {
    static constexpr const char* TemplatePath = "Prefabs/UIPanel/HouseEquipDetModal";
    // Opens the modal and fills it with the device (ShowType Normal).
    static void Show(const HouseEquipInst& inst);
};

// The device detail in the reward view (a device shown, nothing granted), as an unlock prompt opens it.
void ShowHouseEquipDetReward(const HouseEquipInst& inst);

}  // namespace GM
