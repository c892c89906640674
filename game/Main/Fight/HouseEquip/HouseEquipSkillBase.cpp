/*
 * Runs the shared life of a device object: binding to equipment, acting when allowed, waiting out
 * the cooldown and cleaning up its tweens. Set stores the equipment and mode, and the subclass
 * hook then usually derives cooldown and damage from them. CheckTrigger is the gate to the action,
 * reached from the end of a cooldown, from a lifted stop and from subclasses. In a battle a named
 * delayed call closes the loop by re-arming the device.
 */
#include "Main/Fight/HouseEquip/HouseEquipSkillBase.h"

#include <algorithm>
#include <cmath>

#include "Main/Fight/BattleState.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/Role/RoleInst.h"
#include "Main/Fight/Skill/SkillFactory.h"
#include "Main/Fight/Utils/FightUtils.h"
#include "Save/HouseEquipInst.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tweens.h"

namespace GM {

using Base::Util::ModifierType;
using Main::Fight::BattleState;
using Main::Fight::SkillFactory;

namespace {
constexpr float Rad2Deg = 57.29578f;
constexpr int WeaponFourteen = 14;
constexpr float WeaponFourteenCoolDownPct = -20;
}  // namespace

HouseEquipSkillBase::HouseEquipSkillBase() {
    // StartCoolDown invokes this callback by name, so both strings must match.
    Bind("CoolDownFinish", [this] { CoolDownFinish(); });
}

HouseEquipSkillBase::~HouseEquipSkillBase() = default;

float HouseEquipSkillBase::CoolDownOf(HouseEquipInst& equip, float base, bool inBattle) {
    // Written as a negation so that NaN is returned unchanged too, along with zero and negatives.
    if (!(base > 0)) return base;
    FloatNumeric number(base);
    // The loop runs over a copy, so a hook that changes the equipment's list cannot invalidate it.
    const std::vector<int> ids = equip.SkillIds;
    for (int id : ids) SkillFactory::HouseEquipSkillModifier(id)->OnModifyCoolDown(equip, id, number);
    if (BattleState* battle = inBattle ? BattleState::Current() : nullptr) {
        auto role = std::dynamic_pointer_cast<Main::Fight::RoleInst>(battle->RoleHealther());
        if (role && role->WeaponId == WeaponFourteen && role->IsWeaponSkill3Unlock)
            number.AddModifier(ModifierType::PctAdd, WeaponFourteenCoolDownPct);
        battle->HouseEquipCoolDownModifier(number);
    }
    const float value = number.Update();
    // A result of 0.01 becomes 0.05, and so does NaN or infinity, so the delay is finite and
    // positive.
    return std::isfinite(value) ? std::max(value, MinCoolDown) : MinCoolDown;
}

float HouseEquipSkillBase::Rotation(const eng::Vector3& targetPos, const eng::Vector3& fromPos) {
    // atan2 measures from the x axis, hence the 90 taken off: a target straight above gives 90 -
    // 90 = 0, one to the right gives 0 - 90 = -90.
    return std::atan2(targetPos.Y - fromPos.Y, targetPos.X - fromPos.X) * Rad2Deg - 90.0f;
}

eng::Vector3 HouseEquipSkillBase::FixTargetPos(const eng::Vector3& targetPos, float minY) {
    return {targetPos.X, std::max(targetPos.Y, minY), 0};
}

void HouseEquipSkillBase::Set(HouseEquipInst& equip, bool bFromFight) {
    // Equipment and mode must be in place before the hook, since SetCoolDown, called from there,
    // reads both.
    _houseEquipInst = std::make_shared<HouseEquipInst>(equip);
    _isFromFight = bFromFight;
    OnSetHouseEquipInst(*_houseEquipInst);
}

void HouseEquipSkillBase::SetCoolDown(float coolDown) {
    _coolDownTime = _houseEquipInst ? CoolDownOf(*_houseEquipInst, coolDown, _isFromFight) : coolDown;
}

void HouseEquipSkillBase::SetStopAttack(const std::string& fromKey, bool b) {
    if (!_stopAttack.Set(fromKey, b)) CheckTrigger();
}

void HouseEquipSkillBase::ManageTween(const eng::TweenPtr& tween) {
    if (!tween) return;
    if (!_tweens) _tweens = std::make_unique<std::vector<eng::TweenPtr>>();
    _tweens->push_back(tween);
    // The callback may run after the device is gone, so it holds a weak handle. The raw pointer is
    // only compared; capturing the shared pointer would make the tween keep itself alive.
    eng::Handle<HouseEquipSkillBase> self(this);
    eng::Tween* raw = tween.get();
    auto forget = [self, raw] {
        if (HouseEquipSkillBase* device = self.Get(); device && device->_tweens)
            std::erase_if(*device->_tweens, [raw](const eng::TweenPtr& t) { return t.get() == raw; });
    };
    tween->OnComplete(forget);
    tween->OnKill(forget);
}

void HouseEquipSkillBase::CheckTrigger() {
    if (!_isReady || _stopAttack.Get() || IsDestroying() || !OnCheckTrigger()) return;
    OnCoolDownTrigger();
    // The action may destroy its own device, in which case no cooldown may be scheduled.
    if (IsDestroying()) return;
    if (!_isDuration) StartCoolDown();
    _isReady = false;
}

void HouseEquipSkillBase::StartCoolDown() {
    if (!_isFromFight) return;
    Invoke("CoolDownFinish", _coolDownTime);
}

void HouseEquipSkillBase::CoolDownFinish() {
    _isReady = true;
    CheckTrigger();
}

void HouseEquipSkillBase::OnCauseDamage(HealtherController& healtherController) {
    if (!_houseEquipInst) return;
    Main::Fight::DamageContext hit = Main::Fight::FightUtils::Damage(*_houseEquipInst, _damageFactor);
    healtherController.Damage(hit);
}

void HouseEquipSkillBase::OnDestroy() {
    eng::Tweens::Kill(eng::TweenTarget(&GetTransform()));
    if (!_tweens) return;
    // Kill can run the forget callback, which erases from _tweens, so the loop needs its own copy.
    const std::vector<eng::TweenPtr> copy = *_tweens;
    for (const eng::TweenPtr& tween : copy)
        if (tween) tween->Kill();
}

}  // namespace GM
