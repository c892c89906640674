/*
 * Speeds up nearby zombies at a fixed interval. OnInit adds the component and sets its radius and
 * timing; the inherited interval logic then leads to OnTriggerSkill, which collects the units in
 * the circle first and applies the effect second.
 */
#include "Main/Fight/ZombieSkill/Zombie12SkillHandler.h"

#include <array>
#include <memory>
#include <vector>

#include "Main/Common/GameLayers.h"
#include "Main/Fight/Effect/EffectJiaSuModifier.h"
#include "Main/Fight/HealtherController.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics2D.h"

namespace Main::Fight {

void Zombie12SkillHandler::OnInit(HealtherController& healtherController) {
    if (auto* mono = healtherController.AddEffectComponent<Zombie12SkillMono>(Key))
        mono->Set(_radius)->Set(healtherController, Interval);
}

void Zombie12SkillMono::OnTriggerSkill() {
    HealtherController* self = Unit();
    if (!self) return;
    const eng::Vector3 at = self->GetTransform().Position();
    // Bounds one round: the query writes at most MaxUnits colliders here, and only the first n
    // entries are read.
    std::array<eng::Collider2D*, MaxUnits> found{};
    const int n =
        eng::Physics2D::OverlapCircle({at.X, at.Y}, _radius, found, eng::Layers::MaskOf(GM::GameLayers::Zombie));
    // Copied before any effect starts: a start may move or end units.
    std::vector<eng::Handle<HealtherController>> units;
    for (int i = 0; i < n; ++i)
        if (auto* unit = found[i]->GetGameObject()->GetComponent<HealtherController>(); unit && unit != self)
            units.emplace_back(unit);
    // Each handle is resolved only when its turn comes, so a unit ended by an earlier start is
    // skipped.
    for (auto& handle : units)
        if (HealtherController* unit = handle.Get())
            unit->AddEffect(EffectKey, EffectSeconds, std::make_shared<EffectJiaSuModifier>(SpeedPct));
}

}  // namespace Main::Fight
