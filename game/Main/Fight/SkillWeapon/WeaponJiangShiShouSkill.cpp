/*
 * Marks the zombies that gun hits reach and steers the aim by those marks. OnModifyDamageEx adds
 * the effect under EffectKey and OnChooseTarget looks for the same key, so with skill 1 hits and
 * aiming together spread the mark over the field.
 */
#include "Main/Fight/SkillWeapon/WeaponJiangShiShouSkill.h"

#include <algorithm>
#include <memory>

#include "Main/Fight/DamageContext.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/SkillWeapon/JiangShiShouEffect.h"

namespace Main::Fight {

namespace {
// Needs a unit whose Transform is present, as does IsMarked; OnChooseTarget filters its candidates
// for that first.
eng::Vector3 LocalPos(const HealtherPtr& unit) { return unit->Transform.Get()->GetTransform().LocalPosition(); }

bool IsMarked(const HealtherPtr& unit, const std::string& key) {
    auto* controller = unit->Transform.Get()->GetComponent<HealtherController>();
    return controller && controller->HasEffect(key);
}
}  // namespace

void WeaponJiangShiShouSkill::OnModifyDamageEx(SkillChooseInfo&, DamageContext& hit) {
    HealtherController* target = hit.ToController.Get();
    if (!target) return;
    const float seconds = IsSkillUnlock(2) && IsSkillUnlock(3) ? LongMarkSeconds : MarkSeconds;
    target->AddEffect(EffectKey(), seconds, std::make_shared<JiangShiShouEffectModifier>());
}

HealtherPtr WeaponJiangShiShouSkill::OnChooseTarget(const std::vector<HealtherPtr>& candidates) {
    std::vector<HealtherPtr> present;
    for (const auto& c : candidates)
        if (c && c->Transform.Get()) present.push_back(c);
    if (present.empty()) return nullptr;
    if (IsSkillUnlock(1)) {
        // After the sort the first unmarked zombie is also the lowest one; equal heights keep the
        // candidates' order. With a marked zombie at y 1 and an unmarked one at y 3, the latter is
        // chosen. If all are marked, the lowest is taken again.
        std::stable_sort(present.begin(), present.end(),
                         [](const HealtherPtr& a, const HealtherPtr& b) { return LocalPos(a).Y < LocalPos(b).Y; });
        const std::string key = EffectKey();
        for (const auto& c : present)
            if (!IsMarked(c, key)) return c;
        return present.front();
    }
    HealtherPtr best;
    for (const auto& c : present) {
        if (!best) {
            best = c;
            continue;
        }
        const eng::Vector3 p = LocalPos(c), q = LocalPos(best);
        // Of (4, 1), (2, 1) and (0, 3) the second wins: lowest y first, then the smaller x.
        if (p.Y < q.Y || (p.Y == q.Y && p.X < q.X)) best = c;
    }
    return best;
}

}  // namespace Main::Fight
