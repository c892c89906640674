/*
 * Gives the weapon skills their default target choice and their shared view of the running battle.
 * Nothing is cached: the hero is looked up on every call, and the unlock and magazine tests both
 * rest on that lookup and answer false when it fails.
 */
#include "Main/Fight/SkillWeapon/WeaponSkill.h"

#include "Main/Common/GameUtils.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/Role/RoleInst.h"

namespace Main::Fight {

namespace {
// A missing unit or object counts as the origin, so without a hero the distances are measured from
// (0, 0).
eng::Vector2 Planar(const HealtherPtr& unit) {
    if (!unit) return {};
    auto* go = unit->Transform.Get();
    if (!go) return {};
    const eng::Vector3 p = go->GetTransform().Position();
    return {p.X, p.Y};
}
}  // namespace

HealtherPtr WeaponSkill::OnChooseTarget(const std::vector<HealtherPtr>& candidates) {
    // Candidates without an object are dropped first, because Planar would place them at the
    // origin, where they could wrongly win as nearest.
    std::vector<HealtherPtr> present;
    for (const auto& c : candidates)
        if (c && c->Transform) present.push_back(c);
    auto* battle = BattleState::Current();
    const eng::Vector2 hero = battle ? Planar(battle->RoleHealther()) : eng::Vector2{};
    auto best = GM::GameUtils::FindMinDistance(present, hero, Planar);
    return best ? *best : nullptr;
}

std::shared_ptr<RoleInst> WeaponSkill::Hero() {
    auto* battle = BattleState::Current();
    return battle ? std::dynamic_pointer_cast<RoleInst>(battle->RoleHealther()) : nullptr;
}

bool WeaponSkill::IsSkillUnlock(int index) {
    auto hero = Hero();
    if (!hero) return false;
    switch (index) {
        case 1: return hero->IsWeaponSkill1Unlock;
        case 2: return hero->IsWeaponSkill2Unlock;
        case 3: return hero->IsWeaponSkill3Unlock;
        default: return false;
    }
}

bool WeaponSkill::IsMagazineEmpty() {
    auto hero = Hero();
    return hero && hero->BulletNum == 0;
}

std::string WeaponSkill::EffectKey(const std::string& suffix) {
    auto* battle = BattleState::Current();
    // Weapon 1 gives "weapon-1"; outside a battle the id falls back to 0.
    return "weapon-" + std::to_string(battle ? battle->WeaponId() : 0) + suffix;
}

eng::Random& WeaponSkill::Random() { return BattleState::CurrentRandom(); }

}  // namespace Main::Fight
