#include "Main/Fight/SkillWeapon/WeaponSkill.h"

#include "Main/Common/GameUtils.h"
#include "Main/Fight/BattleState.h"

namespace Main::Fight {

namespace {
eng::Vector2 Planar(const HealtherPtr& unit) {
    if (!unit) return {};
    auto* go = unit->Transform.Get();
    if (!go) return {};
    const eng::Vector3 p = go->GetTransform().Position();
    return {p.X, p.Y};
}
}  // namespace

HealtherPtr WeaponSkill::OnChooseTarget(const std::vector<HealtherPtr>& candidates) {
    std::vector<HealtherPtr> present;
    for (const auto& c : candidates)
        if (c && c->Transform) present.push_back(c);
    auto* battle = BattleState::Current();
    const eng::Vector2 hero = battle ? Planar(battle->RoleHealther()) : eng::Vector2{};
    auto best = GM::GameUtils::FindMinDistance(present, hero, Planar);
    return best ? *best : nullptr;
}

}  // namespace Main::Fight
