#pragma once
// How a skill family plugs in: one function per family (in its own file under Skill/Families/) receives a
// registrar and registers its component kinds, its family modifiers and its trigger launches. The central
// list in SkillFamilies.cpp calls every family once per stage; see README-skills.md.
#include <memory>
#include <string>

#include "Main/Fight/Skill/SkillTrigger.h"
#include "engine/res/ComponentRegistry.h"

namespace Main::Fight {

class SkillModifier;
class WeaponSkill;

class SkillFamilyRegistrar {
public:
    // Components: at start-up, with the battle's other component kinds (RegisterFightComponents).
    // Rows: in SkillFactory::Init, after the registries were emptied.
    enum class Stage { Components, Rows };

    explicit SkillFamilyRegistrar(Stage stage) : _stage(stage) {}
    Stage CurrentStage() const { return _stage; }

    // A component kind templates name ("Type": kind); only in the Components stage.
    template <class T>
    void Component(const std::string& kind) {
        if (_stage == Stage::Components) eng::ComponentRegistry::Register<T>(kind);
    }
    // The family modifier of a main skill id; only in the Rows stage.
    void Modifier(int mainId, std::shared_ptr<Main::Fight::SkillModifier> modifier);
    // The trigger's launch of a main skill id; only in the Rows stage.
    void Launch(int mainId, SkillTrigger::Launch launch);
    // The weapon skill of a weapon data id; only in the Rows stage.
    void Weapon(int weaponId, std::shared_ptr<Main::Fight::WeaponSkill> skill);

private:
    Stage _stage;
};

namespace SkillFamilies {
// The shared bases (bullets, areas, interval effects).
void Bases(SkillFamilyRegistrar& r);
// Gun upgrade line 14000 (never a trigger).
void Gun(SkillFamilyRegistrar& r);
// Burning shell 1000, freezing missile 2000.
void ShellMissile(SkillFamilyRegistrar& r);
// Lightning strike 8000, conduction chain 3000.
void LightningChain(SkillFamilyRegistrar& r);
// Pulse laser 5000, continuous laser 15000.
void Lasers(SkillFamilyRegistrar& r);
// Ice storm 7000, hurricane 11000, whirlwind 9000, spinning blade 13000.
void StormBlade(SkillFamilyRegistrar& r);
// War chariot 4000, fighter plane 10000.
void ChariotPlane(SkillFamilyRegistrar& r);
// Black hole 6000, flame 12000.
void BlackHoleFlame(SkillFamilyRegistrar& r);
// The weapons' own skills (SkillWeapon/WeaponSkills.cpp).
void Weapons(SkillFamilyRegistrar& r);
}  // namespace SkillFamilies

// Calls every family's function for one stage, in a fixed order.
void RegisterSkillFamilies(SkillFamilyRegistrar::Stage stage);

}  // namespace Main::Fight
