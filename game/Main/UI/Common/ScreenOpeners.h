#pragma once
// Openers of screens that other widgets call before those screens exist: each logs its call
// ("<Screen>.<Op>: not built yet") and opens nothing. Screens that exist are included from here, so
// their callers keep their call shapes.
#include <vector>

#include "Main/UI/Buy2Modal.h"
#include "Main/UI/BuySuccessModal.h"
#include "Main/UI/HouseEquipDetModal.h"
#include "Main/UI/JingShiDetModal.h"
#include "Main/UI/MainPanel.h"
#include "Main/UI/WeaponDetModal.h"
#include "Main/UI/WuPinDetModal.h"
#include "Save/MaterialInst.h"

namespace cfg {
class CfgMaterial;
class CfgWeapon;
class CfgZombie;
}  // namespace cfg

namespace GM {

// The zombie archive's detail (bIgnoreLock: shown even for a zombie not met yet).
class ZombieDetModal {
public:
    static void Show(const cfg::CfgZombie& zombie, bool bIgnoreLock);
};

}  // namespace GM
