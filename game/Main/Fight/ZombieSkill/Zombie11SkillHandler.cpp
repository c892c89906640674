/*
 * Runs a repeating heal on the healer. OnInit adds the component, Set starts its timer, and each
 * Trigger gathers the wounded zombies afresh, then draws up to _treatNum of them and gives each a
 * healing effect. No list of patients is kept between rounds.
 */
#include "Main/Fight/ZombieSkill/Zombie11SkillHandler.h"

#include <memory>
#include <vector>

#include "Main/Fight/Effect/EffectAddHealthModifier.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/HealtherController.h"

namespace Main::Fight {

void Zombie11SkillHandler::OnInit(HealtherController& healtherController) {
    if (auto* mono = healtherController.AddEffectComponent<Zombie11SkillMono>(Key))
        mono->Set(healtherController, _treatNum, _treatPct);
}

void Zombie11SkillMono::Set(HealtherController& healtherController, int treatNum, float treatPct) {
    _healtherController = eng::Handle<HealtherController>(&healtherController);
    _treatNum = treatNum;
    _treatPct = treatPct;
    // A second Set replaces the running timer, so rounds don't double up.
    CancelInvoke("Trigger");
    InvokeRepeating("Trigger", Interval, Interval, [this] { Trigger(); });
}

void Zombie11SkillMono::Trigger() {
    HealtherController* healer = _healtherController.Get();
    BattleState* fm = BattleState::Current();
    // Without a healer or a battle this round is skipped; the timer itself is not cancelled here.
    if (!healer || !healer->healther || !fm || IsDestroying() || GetGameObject()->IsDestroying()) return;
    std::vector<ZombieInstPtr> wounded;
    for (auto& z : fm->InMapZombies())
        if (z && !z->IsDead && z->Health < z->HealthMax && z->Transform.Get()) wounded.push_back(z);
    // Distinct picks from the battle's generator.
    const std::string key = "zs" + std::to_string(healer->healther->ConfigDataId());
    eng::Random& rng = fm->Random();
    // Draws without putting back: each pick leaves the list, so nobody is chosen twice in a round.
    // With 3 wounded and _treatNum 5, the loop ends after 3 picks.
    for (int i = 0; i < _treatNum && !wounded.empty(); ++i) {
        const int index = rng.Range(0, static_cast<int>(wounded.size()));
        ZombieInstPtr pick = wounded[index];
        wounded.erase(wounded.begin() + index);
        eng::GameObject* object = pick->Transform.Get();
        auto* unit = object ? object->GetComponent<HealtherController>() : nullptr;
        if (unit) unit->AddEffect(key, HealSeconds, std::make_shared<EffectAddHealthModifier>(_treatPct, true));
    }
}

}  // namespace Main::Fight
