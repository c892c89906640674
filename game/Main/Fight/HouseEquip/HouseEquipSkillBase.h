#pragma once
// Base of every object a house device puts on the field: its equipment and hit factor, the ready -> act ->
// cooldown cycle, named stop flags, the tweens it started, and aiming helpers.
//
// Cycle: CheckTrigger acts when ready, not stopped and OnCheckTrigger agrees; the cooldown then starts
// (at once, or when a duration device ends its action itself); CoolDownFinish re-arms and checks again.
// A device bound outside a battle (a preview) never re-arms.
#include <memory>
#include <string>
#include <vector>

#include "Base/Util/FloatNumeric.h"
#include "Main/Fight/BoolValueCompose.h"
#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/tween/Tween.h"

class HouseEquipInst;

namespace Main::Fight {
class HealtherController;
}

namespace GM {

using Main::Fight::FloatNumeric;
using Main::Fight::HealtherController;

class HouseEquipSkillBase : public eng::Component {
public:
    // A positive cooldown never falls below this (seconds), whatever the affixes and hooks make of it.
    static constexpr float MinCoolDown = 0.05f;

    HouseEquipSkillBase();
    ~HouseEquipSkillBase() override;

    // The device cooldown of equip from base seconds: its own affixes in order, then, in a battle, weapon
    // 14's third skill (-20 %) and the battle's device-cooldown hook. A base of 0 or below stays as it is.
    static float CoolDownOf(HouseEquipInst& equip, float base, bool inBattle);
    // The rotation about the view axis that points the up axis from fromPos towards targetPos (degrees).
    static float Rotation(const eng::Vector3& targetPos, const eng::Vector3& fromPos);
    // (x, max(y, minY), 0): never aim below minY.
    static eng::Vector3 FixTargetPos(const eng::Vector3& targetPos, float minY);

    // Stores the equipment (a copy) and the mode, then OnSetHouseEquipInst.
    void Set(HouseEquipInst& equip, bool bFromFight);
    void SetIsLeft() { _isLeft = true; }
    void SetDamageFactor(float damageFactor) { _damageFactor = damageFactor; }
    // The device cooldown of this device's equipment from base seconds (CoolDownOf).
    void SetCoolDown(float coolDown);
    void SetIsDuration(bool isDuration) { _isDuration = isDuration; }
    // Sets or clears a stop key; checks at once when no key is left.
    void SetStopAttack(const std::string& fromKey, bool b);
    // Keeps the tween until it completes or is killed; the destruction kills what is left.
    void ManageTween(const eng::TweenPtr& tween);

    void CheckTrigger();
    // In a battle, CoolDownFinish after the cooldown.
    void StartCoolDown();
    void CoolDownFinish();

    bool IsFromFight() const { return _isFromFight; }
    bool IsLeft() const { return _isLeft; }
    bool IsReady() const { return _isReady; }
    bool IsStopAttack() const { return _stopAttack.Get(); }
    float DamageFactor() const { return _damageFactor; }
    float CoolDownTime() const { return _coolDownTime; }
    // The bound equipment, or null before Set.
    HouseEquipInst* Equip() const { return _houseEquipInst.get(); }
    size_t ManagedTweenCount() const { return _tweens ? _tweens->size() : 0; }

    virtual void OnSetHouseEquipInst(HouseEquipInst& /*equip*/) {}
    virtual bool OnCheckTrigger() { return true; }
    // The device's action.
    virtual void OnCoolDownTrigger() {}
    // One device hit with the damage factor.
    virtual void OnCauseDamage(HealtherController& healtherController);

protected:
    // Destruction: stops the tweens of its own transform and every managed one.
    void OnDestroy() override;

    bool _isFromFight = false;
    std::shared_ptr<HouseEquipInst> _houseEquipInst;
    bool _isLeft = false;
    float _damageFactor = 0;
    float _coolDownTime = 0;
    bool _isDuration = false;
    bool _isReady = true;
    Main::Fight::BoolValueCompose _stopAttack;
    std::unique_ptr<std::vector<eng::TweenPtr>> _tweens;
};

}  // namespace GM
