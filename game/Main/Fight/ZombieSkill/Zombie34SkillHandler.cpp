/*
 * Tracks who stands in a trigger circle and keeps a health modifier on each listed unit. Start
 * adds the circle, the enter and exit callbacks keep the list in step with the modifiers, and
 * ReleaseAll empties both. Both the owner's death and the component's destruction lead to
 * ReleaseAll.
 */
#include "Main/Fight/ZombieSkill/Zombie34SkillHandler.h"

#include <memory>

#include "Main/Fight/Effect/EffectAddHealthModifier.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/ZombieSkill/ZombieSkillUtil.h"

namespace Main::Fight {

void Zombie34SkillHandler::OnInit(HealtherController& healtherController) {
    if (auto* mono = healtherController.AddEffectComponent<Zombie34SkillMono>(Key)) mono->Set(healtherController);
}

void Zombie34SkillHandler::OnDead(HealtherController& healtherController, DamageContext&) {
    if (auto* mono = healtherController.GetEffectComponent<Zombie34SkillMono>(Key)) mono->ReleaseAll();
}

void Zombie34SkillMono::Set(HealtherController& healtherController) {
    _healtherController = eng::Handle<HealtherController>(&healtherController);
    if (healtherController.healther) _zombieDataId = healtherController.healther->ConfigDataId();
}

// The same key adds and removes the modifier, so it must not change in between; kind 34 gives
// "zs34".
std::string Zombie34SkillMono::EffectKey() const { return "zs" + std::to_string(_zombieDataId); }

void Zombie34SkillMono::Start() { ZombieSkillUtil::AddAuraArea(*GetGameObject(), Radius); }

void Zombie34SkillMono::OnTriggerEnter2D(eng::Collider2D& other) {
    if (_released || IsDestroying() || GetGameObject()->IsDestroying()) return;
    HealtherController* owner = _healtherController.Get();
    HealtherController* unit = ZombieSkillUtil::AuraUnit(other);
    if (!owner || !unit || unit == owner || unit->healther->IsDead) return;
    // An Id already listed makes emplace fail, so a repeated enter adds no second modifier.
    if (!_inside.emplace(unit->healther->Id, eng::Handle<HealtherController>(unit)).second) return;
    owner->AddEffectObject(LookKey, LookTemplate);
    unit->AddEffect(EffectKey(), 0, std::make_shared<EffectAddHealthModifier>(HealPct, false));
}

void Zombie34SkillMono::OnTriggerExit2D(eng::Collider2D& other) {
    auto* unit = other.GetGameObject()->GetComponent<HealtherController>();
    if (!unit || !unit->healther) return;
    // Units refused on entry, such as the owner, are not listed, so their exits change nothing.
    auto it = _inside.find(unit->healther->Id);
    if (it == _inside.end()) return;
    _inside.erase(it);
    unit->RemoveEffect(EffectKey());
}

void Zombie34SkillMono::ReleaseAll() {
    // Set first, so that an enter arriving during the release is refused.
    _released = true;
    const std::string key = EffectKey();
    // Moved out before the loop, so an exit raised by a removal finds an empty list and cannot
    // disturb the iteration. A second call likewise has no modifiers left to remove.
    auto inside = std::move(_inside);
    _inside.clear();
    for (auto& [id, handle] : inside)
        if (HealtherController* unit = handle.Get()) unit->RemoveEffect(key);
    if (HealtherController* owner = _healtherController.Get()) owner->RemoveEffectObject(LookKey, 0);
}

// The physics may report no exits for an area that goes: the heals end here.
void Zombie34SkillMono::OnDestroy() { ReleaseAll(); }

}  // namespace Main::Fight
