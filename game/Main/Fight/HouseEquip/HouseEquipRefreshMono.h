#pragma once
// Lays a device's rows again and again: in a battle at once and then every CfgHouseEquip.Cooldown seconds,
// in a preview once. Each refresh destroys the rows still lying, then OnRefresh lays new ones.
#include <memory>

#include "engine/core/Component.h"

class HouseEquipInst;

namespace GM {

class HouseEquipRefreshMono : public eng::Component {
public:
    // The period never falls below this (seconds).
    static constexpr float MinRefreshPeriod = 0.05f;

    HouseEquipRefreshMono();
    ~HouseEquipRefreshMono() override;

    void Set(HouseEquipInst& equip, float disY, bool bFromFight);
    void Refresh();

    HouseEquipInst* Equip() const { return _houseEquipInst.get(); }
    float DisY() const { return _disY; }

protected:
    virtual void OnRefresh() {}

    std::shared_ptr<HouseEquipInst> _houseEquipInst;
    float _disY = 0;
};

}  // namespace GM
