/*
 * Keeps a device's rows as children of this object and replaces them all on each refresh.
 */
#include "Main/Fight/HouseEquip/HouseEquipRefreshMono.h"

#include <algorithm>
#include <vector>

#include "Gen/CfgHouseEquip.h"
#include "Save/HouseEquipInst.h"
#include "engine/core/GameObject.h"

namespace GM {

HouseEquipRefreshMono::HouseEquipRefreshMono() {
    // InvokeRepeating in Set finds the method by this name.
    Bind("Refresh", [this] { Refresh(); });
}

HouseEquipRefreshMono::~HouseEquipRefreshMono() = default;

void HouseEquipRefreshMono::Set(HouseEquipInst& equip, float disY, bool bFromFight) {
    // The device is copied, so later changes to the caller's object do not show here.
    _houseEquipInst = std::make_shared<HouseEquipInst>(equip);
    _disY = disY;
    if (bFromFight)
        InvokeRepeating("Refresh", 0, std::max(_houseEquipInst->Data().Cooldown, MinRefreshPeriod));
    else
        Refresh();
}

void HouseEquipRefreshMono::Refresh() {
    // The children are collected first, so destroying them cannot disturb the index loop.
    std::vector<eng::GameObject*> rows;
    eng::Transform& self = GetTransform();
    for (int i = 0; i < self.ChildCount(); ++i) rows.push_back(self.GetChild(i)->GetGameObject());
    for (eng::GameObject* row : rows) eng::GameObject::Destroy(row);
    OnRefresh();
}

}  // namespace GM
