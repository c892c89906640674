/*
 * Runs a unit's attack cycle and keeps its weakly held targets. Attack hands the target to
 * OnAttack, clears the ready flag and schedules AttackCdFinish, which sets the flag again and then
 * calls OnAttackReady. Attack itself does not consult the flag.
 */
#include "Main/Fight/HealtherAttackAI.h"

#include <algorithm>

#include "Main/Fight/HealtherController.h"

namespace Main::Fight {

void HealtherAttackAI::Awake() {
    _healtherController = eng::Handle<HealtherController>(GetComponentInParent<HealtherController>());
    Bind("AttackCdFinish", [this] { AttackCdFinish(); });
}

void HealtherAttackAI::AddTarget(const HealtherPtr& target) {
    if (!target) return;
    for (auto& [id, held] : _attackIdToTargets)
        if (id == target->Id) {
            held = target;
            return;
        }
    _attackIdToTargets.emplace_back(target->Id, target);
}

void HealtherAttackAI::RemoveTarget(const Healther& target) {
    auto& m = _attackIdToTargets;
    m.erase(std::remove_if(m.begin(), m.end(), [&](auto& e) { return e.first == target.Id; }), m.end());
}

const HealtherAttackAI::TargetMap& HealtherAttackAI::Targets() {
    auto& m = _attackIdToTargets;
    m.erase(std::remove_if(m.begin(), m.end(), [](auto& e) { return e.second.expired(); }), m.end());
    return m;
}

float HealtherAttackAI::AttackCdTime() {
    auto* controller = Controller();
    return controller ? controller->AttackCdTime() : 1.0f;
}

void HealtherAttackAI::Attack(const HealtherPtr& target) {
    auto* controller = Controller();
    if (!target || !controller || !controller->healther) return;
    if (!controller->healther->IsFight() || !target->IsFight() || controller->IsStopAttack()) return;
    // Read once before the hook, so OnAttack and the timer get the same cooldown even if the hook
    // changes the unit's effects.
    const float cd = AttackCdTime();
    OnAttack(target, cd);
    _isAttackReady = false;
    Invoke("AttackCdFinish", cd);
}

void HealtherAttackAI::AttackCdFinish() {
    // Set before the stop test: a unit stopped at this moment still counts as ready, though
    // OnAttackReady is not called for it.
    _isAttackReady = true;
    auto* controller = Controller();
    if (controller && controller->IsStopAttack()) return;
    OnAttackReady();
}

}  // namespace Main::Fight
