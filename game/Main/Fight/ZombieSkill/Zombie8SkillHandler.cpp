/*
 * Lowers the defence its unit's hits meet and, on a timer that sets itself again, summons a small
 * group beside the unit. The piercing share belongs to the handler, while the timer and the handle
 * to the unit live in the attached component.
 */
#include "Main/Fight/ZombieSkill/Zombie8SkillHandler.h"

#include <algorithm>
#include <memory>

#include "Base/Util/FloatNumeric.h"
#include "Base/Util/TablesUtil.h"
#include "Gen/CfgZombie.h"
#include "Gen/Tables.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/ZombieSkill/ZombieSkillUtil.h"
#include "engine/log/Log.h"
#include "engine/res/Template.h"

namespace Main::Fight {

void Zombie8SkillHandler::OnInit(HealtherController& healtherController) {
    if (auto* mono = healtherController.AddEffectComponent<Zombie8SkillMono>(Key)) mono->Set(healtherController);
}

void Zombie8SkillHandler::OnModifyTargetDefense(HealtherController&, Healther&, FloatNumeric& defense) {
    // The share becomes a negative percentage: 0.5 adds -50 %, 1 adds -100 %.
    defense.AddModifier(ModifierType::PctAdd, -100.0f * _ignoreTargetDefensePct);
}

void Zombie8SkillMono::Set(HealtherController& healtherController) {
    _healtherController = eng::Handle<HealtherController>(&healtherController);
    // Keeps a repeated Set from running two summoning chains at once.
    CancelInvoke("OnTriggerSkill");
    Schedule();
}

void Zombie8SkillMono::Schedule() {
    // These bounds are floats, so the delay can be a fraction such as 3.7 s.
    Invoke("OnTriggerSkill", BattleState::CurrentRandom().Range(MinSeconds, MaxSeconds), [this] { OnTriggerSkill(); });
}

void Zombie8SkillMono::OnTriggerSkill() {
    if (IsDestroying() || GetGameObject()->IsDestroying()) return;
    HealtherController* unit = _healtherController.Get();
    BattleState* fm = BattleState::Current();
    if (unit && fm && !fm->GetGameObject()->IsDestroying()) {
        const cfg::CfgZombie* row = Base::Util::TablesUtil::Tables().TbZombie().GetOrDefault(SummonKind);
        auto tpl = ZombieSkillUtil::ZombieTemplate(SummonKind);
        if (!row) eng::Log::Error("Zombie8SkillMono: no zombie row " + std::to_string(SummonKind));
        if (row && tpl) {
            eng::Random& rng = fm->Random();
            const eng::Vector3 at = unit->GetTransform().LocalPosition();
            // The + 1 makes MaxCount reachable: 2, 3 or 4.
            const int n = rng.Range(MinCount, MaxCount + 1);
            const float minY = static_cast<float>(FightManager::ZombieMoveTargetY);
            for (int i = 0; i < n; ++i) {
                const float x = rng.Range(std::max(at.X - 1, fm->ZombieMinX), std::min(fm->ZombieMaxX, at.X + 1));
                // Places them level with the unit or up to 1 below, but not under minY. With minY
                // at -8, a unit at -7.5 gives -8 to -7.5, and one at -9 gives exactly -8.
                const float y = rng.Range(std::max(at.Y - 1, minY), std::max(at.Y, minY));
                auto summoned = std::make_shared<ZombieInst>(*row, fm->RoleLevel(), fm->FightMode());
                fm->CreateZombie(summoned, {x, y, 0}, tpl.get(), true);
            }
        }
    }
    // Set again even when nothing was summoned, so a missing row or template does not end the
    // chain.
    Schedule();
}

}  // namespace Main::Fight
