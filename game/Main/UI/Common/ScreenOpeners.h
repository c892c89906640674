#pragma once
// Openers of screens that other widgets call before those screens exist: each logs its call
// ("<Screen>.<Op>: not built yet") and opens nothing.
#include <vector>

#include "Save/MaterialInst.h"

namespace cfg {
class CfgMaterial;
class CfgWeapon;
}  // namespace cfg
class JingShiInst;
class HouseEquipInst;

namespace GM {

struct BuySuccessModal {
    // Shows granted goods; with bCloseAddToSave the dialog would add and save them when closed.
    static void Show(const std::vector<MaterialInst>& items, bool bCloseAddToSave);
};

struct Buy2Modal {
    static void ShowBuyTiLi();
};

struct WuPinDetModal {
    static void Show(const cfg::CfgMaterial& row);
};

struct WeaponDetModal {
    static void Show(const cfg::CfgWeapon& row);
};

struct JingShiDetModal {
    static void Show(const JingShiInst& inst);
};

struct HouseEquipDetModal {
    static constexpr const char* TemplatePath = "Prefabs/UIPanel/HouseEquipDetModal";
    // Opens the modal and fills it with the device (ShowType Normal).
    static void Show(const HouseEquipInst& inst);
};

struct MainPanel {
    // Shows the current tab again and refreshes it.
    static void ActiveNowTabPanel();
};

}  // namespace GM
