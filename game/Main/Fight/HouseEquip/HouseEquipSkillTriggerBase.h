#pragma once
// A zone that starts its device when a unit comes in: armed -> OnTrigger (which returns the seconds until
// it is armed again) -> armed, firing again at once when units are still inside.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider2D.h"

class HouseEquipInst;

namespace Main::Fight {
class HealtherController;
}

namespace GM {

using Main::Fight::HealtherController;

class HouseEquipSkillTriggerBase : public eng::Component, public eng::IContactHandler2D {
public:
    // A zone never re-arms sooner than this (seconds), whatever OnTrigger returns.
    static constexpr float MinReArmTime = 0.05f;

    HouseEquipSkillTriggerBase();
    ~HouseEquipSkillTriggerBase() override;

    // Stores a copy of the equipment.
    void Set(HouseEquipInst& equip);
    void CheckTrigger();
    void CoolDownFinish();

    bool IsReady() const { return _isReady; }
    size_t TriggerCount() const { return _triggerHealtherControllers.size(); }
    HouseEquipInst* Equip() const { return _houseEquipInst.get(); }

    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void OnTriggerExit2D(eng::Collider2D& other) override;

protected:
    // Starts the device; the seconds until the zone is armed again.
    virtual float OnTrigger() = 0;

    std::shared_ptr<HouseEquipInst> _houseEquipInst;
    std::map<std::string, eng::Handle<HealtherController>> _triggerHealtherControllers;
    bool _isReady = true;
};

}  // namespace GM
