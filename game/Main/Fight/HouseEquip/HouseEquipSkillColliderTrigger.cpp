/*
 * Keeps track of the units inside a device's circle and feeds them to two kinds of attack.
 * Entering units are recorded and can start the cooldown cycle, whose action may ask RandomTarget
 * whom to shoot. Independently, each physics step can damage the recorded units at a fixed
 * interval, with the last hit time stored on the unit itself. Records and controllers are held
 * weakly, so both paths check that a unit still exists before using it.
 */
#include "Main/Fight/HouseEquip/HouseEquipSkillColliderTrigger.h"

#include <algorithm>

#include "Gen/CfgHouseEquip.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/HealtherController.h"
#include "Save/HouseEquipInst.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace GM {

namespace {

HealtherController* ControllerOf(eng::Collider2D& collider) {
    eng::GameObject* object = collider.GetGameObject();
    return object ? object->GetComponent<HealtherController>() : nullptr;
}

eng::Random& BattleRandom() { return Main::Fight::BattleState::CurrentRandom(); }

// A record whose unit is alive and still on the field.
bool OnField(const HealtherPtr& record) {
    if (!record || record->IsDead) return false;
    eng::GameObject* object = record->Transform.Get();
    return object && !object->IsDestroying();
}

// Hit times are kept as floats: a unit due after a whole number of physics steps is not made to wait one
// step more by their rounding.
constexpr double DueTolerance = 1e-4;

}  // namespace

int HouseEquipSkillColliderTrigger::SkillFloatValueId() const {
    // DataId 11 gives key 400011. Because the time is stored on the unit under this key, two
    // devices with the same DataId share one interval on it.
    return (_houseEquipInst ? _houseEquipInst->DataId : 0) + SkillFloatValueOffset;
}

void HouseEquipSkillColliderTrigger::SaveDamageTime(HealtherController& healtherController) {
    healtherController.SetSkillFloatValue(SkillFloatValueId(), static_cast<float>(eng::Time::ScaledTime()));
}

void HouseEquipSkillColliderTrigger::OnSetHouseEquipInst(HouseEquipInst& equip) {
    if (auto* circle = GetGameObject()->GetComponent<eng::CircleCollider2D>()) {
        // A Range of 350 becomes a radius of 3.5. Without a circle collider the radius keeps its
        // default of 0.
        _colliderRadius = equip.Data().Range / 100.0f;
        circle->SetRadius(_colliderRadius);
    }
}

void HouseEquipSkillColliderTrigger::OnTriggerEnter2D(eng::Collider2D& other) {
    HealtherController* unit = ControllerOf(other);
    if (!unit || !unit->healther || IsDestroying()) return;
    const HealtherPtr& record = unit->healther;
    if (record->IsJingYing || record->IsBoss) _jingYingBosses.push_back(record);
    // The unit is stored before the check below, as OnCheckTrigger refuses while the map is empty.
    // An id already present gets the new handle.
    _triggerHealtherControllers[record->Id] = eng::Handle<HealtherController>(unit);
    if (_coolDownTime > 0) CheckTrigger();
}

void HouseEquipSkillColliderTrigger::OnTriggerExit2D(eng::Collider2D& other) {
    HealtherController* unit = ControllerOf(other);
    if (!unit || !unit->healther) return;
    const HealtherPtr& record = unit->healther;
    if (record->IsJingYing || record->IsBoss) {
        // Expired entries lock to null and so never match the leaving record.
        auto it = std::find_if(_jingYingBosses.begin(), _jingYingBosses.end(),
                               [&](const std::weak_ptr<Healther>& h) { return h.lock() == record; });
        if (it != _jingYingBosses.end()) _jingYingBosses.erase(it);
    }
    _triggerHealtherControllers.erase(record->Id);
}

HealtherPtr HouseEquipSkillColliderTrigger::RandomTarget() {
    eng::Random& random = BattleRandom();
    if (!_jingYingBosses.empty()) {
        // Only one elite is drawn; if that one is dead or off the field, the choice falls through
        // to the lock and the ordinary candidates.
        const int pick = random.Range(0, static_cast<int>(_jingYingBosses.size()));
        HealtherPtr elite = _jingYingBosses[static_cast<size_t>(pick)].lock();
        if (OnField(elite)) return elite;
    }
    if (HealtherPtr locked = _lockTarget.lock(); OnField(locked)) {
        // The first pick sets the count to 0. The second raises it to 1 and returns the same unit;
        // the third reaches 2, drops the lock and draws anew, possibly the same unit again. Picks
        // of an elite leave the count alone.
        if (++_lockTargetShootNum < 2) return locked;
        _lockTarget.reset();
    }
    std::vector<HealtherPtr> candidates;
    for (auto& [id, handle] : _triggerHealtherControllers) {
        HealtherController* unit = handle.Get();
        if (!unit || unit->IsDestroying() || !unit->healther) continue;
        const HealtherPtr& record = unit->healther;
        if (record->IsDead || !record->IsFight1) continue;
        candidates.push_back(record);
    }
    if (candidates.empty()) return nullptr;
    HealtherPtr chosen = candidates[static_cast<size_t>(random.Range(0, static_cast<int>(candidates.size())))];
    _lockTarget = chosen;
    _lockTargetShootNum = 0;
    return chosen;
}

void HouseEquipSkillColliderTrigger::FixedUpdate() {
    // An interval of exactly 0 or below skips the work; smaller positive ones are raised to the
    // minimum later.
    if (_damageInterval > 0) IntervalDamage();
}

void HouseEquipSkillColliderTrigger::IntervalDamage() {
    std::vector<eng::Handle<HealtherController>> units;
    units.reserve(_triggerHealtherControllers.size());
    for (auto& [id, handle] : _triggerHealtherControllers) units.push_back(handle);
    const float interval = std::max(_damageInterval, MinDamageInterval);
    const int key = SkillFloatValueId();
    for (auto& handle : units) {
        // Checked for each unit, because a previous hit may have destroyed the device.
        if (IsDestroying()) return;
        HealtherController* unit = handle.Get();
        if (!unit || unit->IsDestroying() || !unit->healther) continue;
        // With interval 0.5 and a last hit at 10.0, time 10.4 gives 0.4001 and waits, while
        // 10.49995 gives 0.50005 and hits.
        const double now = eng::Time::ScaledTime();
        // Never hit by this equipment: due at once (an absent key, not time 0).
        if (unit->HasSkillFloatValue(key) && now - unit->SkillFloatValue(key) + DueTolerance < interval) continue;
        // Noted before the hit, since the hit may destroy the unit and nothing may touch it
        // afterwards.
        SaveDamageTime(*unit);
        OnCauseDamage(*unit);
    }
}

}  // namespace GM
