#pragma once
// A device with a circular trigger area: radius CfgHouseEquip.Range / 100 on its own circle collider, the
// units inside by id, the elites and bosses inside, interval damage, and the choice of a target.
//
// Units are held by weak handles: a destroyed one is skipped. A unit that entered is checked at once when
// the device has a cooldown (a device without one never fires through the cycle).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Main/Fight/Healther.h"
#include "Main/Fight/HouseEquip/HouseEquipSkillBase.h"
#include "Main/Fight/HouseEquip/IHouseEquipRange.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider2D.h"

namespace GM {

using Main::Fight::Healther;
using Main::Fight::HealtherPtr;

class HouseEquipSkillColliderTrigger : public HouseEquipSkillBase,
                                       public IHouseEquipRange,
                                       public eng::IContactHandler2D {
public:
    // Interval damage never repeats faster than this (seconds).
    static constexpr float MinDamageInterval = 0.02f;
    static constexpr int SkillFloatValueOffset = 400000;

    float Range() const override { return _colliderRadius; }
    // 0 turns interval damage off.
    void SetDamageInterval(float damageInterval) { _damageInterval = damageInterval; }
    float DamageInterval() const { return _damageInterval; }
    // The key of the last interval hit on a unit: shared by every device of one equipment kind.
    int SkillFloatValueId() const;
    // Notes now (scaled seconds) as the unit's last interval hit by this equipment.
    void SaveDamageTime(HealtherController& healtherController);
    // An elite or boss inside (at random, when alive), else the locked target for its second pick, else a
    // new random unit inside that can fight, locked; null when there is none.
    HealtherPtr RandomTarget();

    size_t TriggerCount() const { return _triggerHealtherControllers.size(); }
    size_t JingYingBossCount() const { return _jingYingBosses.size(); }

    void OnSetHouseEquipInst(HouseEquipInst& equip) override;
    bool OnCheckTrigger() override { return !_triggerHealtherControllers.empty(); }
    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void OnTriggerExit2D(eng::Collider2D& other) override;

protected:
    // Physics step: interval damage.
    void FixedUpdate() override;
    // Interval damage over a copy of the units inside (a hit may change the map).
    virtual void IntervalDamage();

    std::vector<std::weak_ptr<Healther>> _jingYingBosses;
    std::map<std::string, eng::Handle<HealtherController>> _triggerHealtherControllers;
    float _damageInterval = 0;
    float _colliderRadius = 0;
    std::weak_ptr<Healther> _lockTarget;
    int _lockTargetShootNum = 0;
};

}  // namespace GM
