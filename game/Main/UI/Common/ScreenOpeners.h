#pragma once
// The screens that widgets open through static openers, included from one place.
#include <vector>

#include "Main/UI/Buy2Modal.h"
#include "Main/UI/BuySuccessModal.h"
#include "Main/UI/HouseEquipDetModal.h"
#include "Main/UI/JingShiDetModal.h"
#include "Main/UI/MainPanel.h"
#include "Main/UI/WeaponDetModal.h"
#include "Main/UI/WuPinDetModal.h"
#include "Main/UI/ZombieDetModal.h"
#include "Save/MaterialInst.h"
