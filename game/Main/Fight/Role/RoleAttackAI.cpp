/*
 * Tracks the units inside the hero's trigger circle through weak references and turns them into
 * shots. Trigger events fill and empty the lists, and CheckTarget prunes them, picks a target and
 * calls Attack. AttackRoutine then aims the gun, waits for the volley and starts a reload once the
 * magazine is empty.
 */
#include "Main/Fight/Role/RoleAttackAI.h"

#include <algorithm>

#include "Main/Fight/BattleState.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/Role/RoleController.h"
#include "Main/Fight/Skill/SkillFactory.h"
#include "Main/Fight/SkillWeapon/WeaponSkill.h"

namespace Main::Fight {

void RoleAttackAI::Init(const HealtherPtr& healther) {
    HealtherAttackAI::Init(healther);
    _roleInst = std::dynamic_pointer_cast<RoleInst>(healther);
}

RoleController* RoleAttackAI::Role() const { return dynamic_cast<RoleController*>(Controller()); }

void RoleAttackAI::OnTriggerEnter2D(eng::Collider2D& other) {
    auto* unit = other.GetGameObject()->GetComponent<HealtherController>();
    if (!unit || !unit->healther || dynamic_cast<RoleController*>(unit)) return;
    // Elites and bosses go into both lists, so they stay available to the ordinary choice below.
    if (unit->healther->IsJingYing || unit->healther->IsBoss) _jingYingBosses.push_back(unit->healther);
    AddTarget(unit->healther);
    CheckTarget();
}

void RoleAttackAI::OnTriggerExit2D(eng::Collider2D& other) {
    auto* unit = other.GetGameObject()->GetComponent<HealtherController>();
    if (!unit || !unit->healther) return;
    const Healther* h = unit->healther.get();
    // An expired reference locks to null and never matches here; CheckTarget removes those.
    auto it = std::find_if(_jingYingBosses.begin(), _jingYingBosses.end(),
                           [h](const std::weak_ptr<Healther>& w) { return w.lock().get() == h; });
    if (it != _jingYingBosses.end()) _jingYingBosses.erase(it);
    RemoveTarget(*h);
}

void RoleAttackAI::CheckTarget() {
    // Units that died or were destroyed leave the lists at once.
    std::erase_if(_jingYingBosses, [](const std::weak_ptr<Healther>& w) {
        auto h = w.lock();
        return !h || h->IsDead || !h->Transform.Get() || h->Transform.Get()->IsDestroying();
    });
    std::erase_if(_attackIdToTargets, [](const auto& entry) {
        auto h = entry.second.lock();
        return !h || h->IsDead || !h->Transform.Get() || h->Transform.Get()->IsDestroying();
    });
    auto role = _roleInst.lock();
    // An empty magazine ends the search here; ReloadBulletFinish calls CheckTarget again after
    // refilling.
    if (!_isAttackReady || !role || role->BulletNum <= 0) return;
    if (!_jingYingBosses.empty()) {
        BattleState* battle = BattleState::Current();
        // One elite is drawn per check. If that one cannot be fought yet, the ordinary choice
        // follows instead of a second draw.
        const int index = battle ? battle->Random().Range(0, static_cast<int>(_jingYingBosses.size())) : 0;
        auto chosen = _jingYingBosses[static_cast<size_t>(index)].lock();
        if (chosen && !chosen->IsDead && chosen->IsFight()) {
            Attack(chosen);
            return;
        }
    }
    std::vector<HealtherPtr> candidates;
    for (const auto& [id, weak] : _attackIdToTargets)
        if (auto h = weak.lock(); h && h->Transform.Get() && h->IsFight()) candidates.push_back(h);
    if (HealtherPtr target = SkillFactory::WeaponSkill().OnChooseTarget(candidates)) {
        Attack(target);
        return;
    }
    // With nothing to shoot, the attack's hold on the facing is released and the gun returns to
    // rest.
    if (auto* role = Role()) {
        role->RemoveRotate(RotatePriority::Attack);
        role->SetQiangToIdle();
    }
}

void RoleAttackAI::OnAttack(const HealtherPtr& target, float cdTime) { StartCoroutine(AttackRoutine(target, cdTime)); }

eng::Routine RoleAttackAI::AttackRoutine(HealtherPtr target, float cdTime) {
    RoleController* role = Role();
    eng::GameObject* body = target ? target->Transform.Get() : nullptr;
    if (!role || !body) co_return;
    // The hero may be destroyed while Shoot waits between bullets, so after the co_await the raw
    // pointer must not be used, just the handle.
    eng::Handle<RoleController> self(role);
    const eng::Vector3 targetPos = body->GetTransform().LocalPosition();
    // Local positions are subtracted, so hero and target must sit in the same parent space.
    const eng::Vector3 d = targetPos - role->GetTransform().LocalPosition();
    const float len = eng::Vector2{d.X, d.Y}.Magnitude();
    const eng::Vector2 direction = len > 1e-5f ? eng::Vector2{d.X / len, d.Y / len} : eng::Vector2{0, 0};
    const eng::Vector3 muzzle = role->PlayAttackAnim(targetPos, cdTime);
    co_await role->Shoot(direction, muzzle);
    RoleController* alive = self.Get();
    if (!alive) co_return;
    // Checked after the whole volley. A free shot leaves BulletNum as it was and so starts no
    // reload.
    if (auto record = alive->RoleRecord(); record && record->BulletNum == 0) alive->ReloadBullet();
}

}  // namespace Main::Fight
