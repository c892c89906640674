/*
 * Hands out and takes back the shields of one aura. OnInit hangs a component on the unit, Start
 * gives that component's object its trigger circle, and the enter and exit callbacks do the rest.
 * _effectHealthers records who wears a shield from this aura: it enforces the limit and decides
 * whose exit counts. OnDead and OnDestroy both end in ReleaseAll; after a death the later call
 * finds the map empty.
 */
#include "Main/Fight/ZombieSkill/Zombie10SkillHandler.h"

#include <memory>
#include <vector>

#include "Main/Fight/DamageTypeEnum.h"
#include "Main/Fight/Effect/EffectReduceDamageModifier.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/ZombieSkill/ZombieSkillUtil.h"

namespace Main::Fight {

void Zombie10SkillHandler::OnInit(HealtherController& healtherController) {
    if (auto* mono = healtherController.AddEffectComponent<Zombie10SkillMono>(Key))
        mono->Set(healtherController, _maxEffectNum, _damageReducePct);
    healtherController.AddEffectObject(LookKey, LookTemplate);
}

void Zombie10SkillHandler::OnDead(HealtherController& healtherController, DamageContext&) {
    if (auto* mono = healtherController.GetEffectComponent<Zombie10SkillMono>(Key)) mono->ReleaseAll();
}

void Zombie10SkillMono::Set(HealtherController& healtherController, int maxEffectNum, float damageReducePct) {
    _healtherController = eng::Handle<HealtherController>(&healtherController);
    _maxEffectNum = maxEffectNum;
    _damageReducePct = damageReducePct;
    _zombieDataId = healtherController.healther ? healtherController.healther->ConfigDataId() : 0;
}

void Zombie10SkillMono::Start() { ZombieSkillUtil::AddAuraArea(*GetGameObject(), Radius); }

void Zombie10SkillMono::OnTriggerEnter2D(eng::Collider2D& other) {
    // An enter can still be reported after the owner's death or during teardown; a shield given
    // then would miss the release that has already run.
    if (_released || IsDestroying() || GetGameObject()->IsDestroying()) return;
    HealtherController* unit = ZombieSkillUtil::AuraUnit(other);
    if (!unit || unit == _healtherController.Get() || unit->healther->IsDead) return;
    // Counts present wearers, so an exit frees a place: with a limit of 4, a unit is accepted at
    // size 3 and refused at 4.
    if (static_cast<int>(_effectHealthers.size()) >= _maxEffectNum) return;
    // The id is the key, so a repeated enter of a wearer stops here and adds nothing twice.
    if (!_effectHealthers.emplace(unit->healther->Id, eng::Handle<HealtherController>(unit)).second) return;
    unit->AddEffectObject(ShieldKey(), ShieldTemplate);
    // The share becomes percentage points: 0.6 gives 60, used for both damage types.
    const float points = _damageReducePct * 100;
    unit->AddEffect(EffectKey(), 0,
                    std::make_shared<EffectReduceDamageModifier>(std::map<DamageTypeEnum, float>{
                        {DamageTypeEnum::NengLiang, points}, {DamageTypeEnum::Dian, points}}));
}

void Zombie10SkillMono::OnTriggerExit2D(eng::Collider2D& other) {
    auto* unit = other.GetGameObject()->GetComponent<HealtherController>();
    if (!unit || !unit->healther) return;
    // A unit turned away at the limit has no entry, so its exit removes nothing.
    auto it = _effectHealthers.find(unit->healther->Id);
    if (it == _effectHealthers.end()) return;
    _effectHealthers.erase(it);
    TakeBack(*unit, ShieldLeaveDelay);
}

void Zombie10SkillMono::TakeBack(HealtherController& unit, float shieldDelay) {
    unit.RemoveEffectObject(ShieldKey(), shieldDelay);
    unit.RemoveEffect(EffectKey());
}

void Zombie10SkillMono::ReleaseAll() {
    _released = true;
    // The map is emptied before the loop, so an exit reported while shields come off finds no
    // entry. Units already gone resolve to null and are skipped.
    auto shielded = std::move(_effectHealthers);
    _effectHealthers.clear();
    for (auto& [id, handle] : shielded)
        if (HealtherController* unit = handle.Get()) TakeBack(*unit, 0);
}

// The physics may report no exits for an area that goes: the shields come off here.
void Zombie10SkillMono::OnDestroy() { ReleaseAll(); }

}  // namespace Main::Fight
