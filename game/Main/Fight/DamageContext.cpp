/*
 * Describes one hit: its source, its target, its damage and the damage type. The constructor
 * taking a skill row settles the type and the values that depend on the chosen skill; the setters
 * then add to or override them, so their order matters. The Is queries work from the stored ids,
 * the row and weak references.
 */
#include "Main/Fight/DamageContext.h"

#include "Base/Util/TablesUtil.h"
#include "Gen/CfgSkill.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"

namespace Main::Fight {

DamageContext::DamageContext(int sourceSkillId, const HealtherPtr& from, float damage)
    : SourceSkillId(sourceSkillId), From(from), Damage(damage) {}

DamageContext::DamageContext(const cfg::CfgSkill& skill, const HealtherPtr& from, float damage)
    : DamageContext(skill.Id, from, damage) {
    // Only the address is kept, so the row must outlive this context.
    SourceSkill = &skill;
    if (auto* battle = BattleState::Current())
        if (auto* info = battle->SkillChooseInfo(skill.MainId)) {
            // The entry is found by main skill, but the distance is asked for this row's own id.
            // Without a battle or a chosen entry, Defeat stays empty, as it does for 0.
            float distance = info->DefeatDistance(skill.Id);
            if (distance != 0.0f) Defeat.emplace(distance);
        }
    // The row's own type wins. A sub-skill with none takes Weapon under the gun skill, else its
    // main skill's type; a main skill with none keeps the default.
    if (skill.PropertyType >= 1) {
        DamageType = static_cast<DamageTypeEnum>(skill.PropertyType);
    } else if (skill.Id != skill.MainId) {
        if (skill.MainId == GunSkillId) {
            DamageType = DamageTypeEnum::Weapon;
        } else if (Base::Util::TablesUtil::IsLoaded()) {
            const auto* main = Base::Util::TablesUtil::Tables().TbSkill().GetOrDefault(skill.MainId);
            if (main && main->PropertyType >= 1) DamageType = static_cast<DamageTypeEnum>(main->PropertyType);
        }
    }
    if (skill.MainId == 10000) IsDeadBlank = true;
}

DamageContext& DamageContext::SetTo(HealtherController& controller) {
    To = controller.healther;
    ToController = eng::Handle<HealtherController>(&controller);
    return *this;
}

DamageContext& DamageContext::SetWeaponInst(std::shared_ptr<const ::WeaponInst> weapon) {
    WeaponInst = std::move(weapon);
    // This replaces the type taken from the skill row, even when weapon is null.
    DamageType = DamageTypeEnum::Weapon;
    return *this;
}

DamageContext& DamageContext::AddIgnoreDamageTypeProof(DamageTypeEnum type) {
    if (!ignoreDamageTypeProofs) ignoreDamageTypeProofs.emplace();
    ignoreDamageTypeProofs->push_back(type);
    return *this;
}

bool DamageContext::IsFromWeapon() const { return SourceSkillId == GunSkillId || WeaponInst != nullptr; }

// A context built from a bare id has no row, so this is false for it until SourceSkill is set.
bool DamageContext::IsFromSkill() const { return SourceSkill && SourceSkill->MainId != GunSkillId; }

bool DamageContext::IsFromZombie() const {
    // A source that no longer exists counts as not a zombie.
    auto from = From.lock();
    return from && from->IsZombieRecord();
}

bool DamageContext::IsFromRole() const {
    auto from = From.lock();
    return from && from->IsRoleRecord();
}

bool DamageContext::IsGroundSkill() const {
    if (IsGround) return true;
    if (!SourceSkill) return false;
    const int id = SourceSkill->Id;
    // The first four match one exact row, while 6000 covers every row of that main skill.
    return id == 4000 || id == 7000 || id == 10000 || id == 12007 || SourceSkill->MainId == 6000;
}

void DamageContext::RandomFloat(float min, float max) {
    float draw = BattleState::CurrentRandom().Range(min, max);
    // The draw is a fraction and the modifier a percentage: 0.25 adds 25. Each call adds another
    // modifier and advances the battle's seeded generator.
    Damage.AddModifier(ModifierType::FinalPctAdd, draw * 100.0f);
}

}  // namespace Main::Fight
