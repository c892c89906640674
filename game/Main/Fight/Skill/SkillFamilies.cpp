/*
 * Passes one registrar through all the families and lets it drop whatever does not belong to the
 * current stage. A family can therefore list its components, modifiers and launches together
 * without testing the stage itself.
 */
#include "Main/Fight/Skill/SkillFamilies.h"

#include "Main/Fight/Skill/SkillFactory.h"

namespace Main::Fight {

void SkillFamilyRegistrar::Modifier(int mainId, std::shared_ptr<Main::Fight::SkillModifier> modifier) {
    if (_stage == Stage::Rows) SkillFactory::RegisterSkillModifier(mainId, std::move(modifier));
}

void SkillFamilyRegistrar::Launch(int mainId, SkillTrigger::Launch launch) {
    if (_stage == Stage::Rows) SkillTrigger::RegisterLaunch(mainId, std::move(launch));
}

void SkillFamilyRegistrar::Weapon(int weaponId, std::shared_ptr<Main::Fight::WeaponSkill> skill) {
    if (_stage == Stage::Rows) SkillFactory::RegisterWeaponSkill(weaponId, std::move(skill));
}

void RegisterSkillFamilies(SkillFamilyRegistrar::Stage stage) {
    // The stage is fixed for this pass; in the Components stage the Rows registrations below are
    // still called but have no effect.
    SkillFamilyRegistrar r(stage);
    // One line per family.
    SkillFamilies::Bases(r);
    SkillFamilies::Gun(r);
    SkillFamilies::ShellMissile(r);
    SkillFamilies::LightningChain(r);
    SkillFamilies::Lasers(r);
    SkillFamilies::StormBlade(r);
    SkillFamilies::ChariotPlane(r);
    SkillFamilies::BlackHoleFlame(r);
    SkillFamilies::Weapons(r);
}

}  // namespace Main::Fight
