/*
 * Ties text keys to the battle's C++ component classes, so that a template can name a component
 * and have it built. The one function registers the map, house, role, zombie, effect and camera
 * shake classes itself, then lets the mercenary, skill and house equipment modules add their own.
 * It keeps no state of its own, and a template that names one of these kinds can be resolved only
 * after it has run.
 */
#include "Main/Fight/Utils/FightComponents.h"

#include "Main/Fight/Effect/DamageText.h"
#include "Main/Fight/Effect/DropOut.h"
#include "Main/Fight/Effect/EffectDead.h"
#include "Main/Fight/Effect/EffectExplosion.h"
#include "Main/Fight/Effect/EffectHeDan.h"
#include "Main/Fight/Effect/EffectOverlays.h"
#include "Main/Fight/Effect/EffectShouJi.h"
#include "Main/Fight/Effect/EffectTalk.h"
#include "Main/Fight/Effect/EffectYanWu.h"
#include "Main/Fight/House/HouseController.h"
#include "Main/Fight/House/Map.h"
#include "Main/Fight/HouseEquip/HouseEquipRegistry.h"
#include "Main/Fight/Role/RoleAttackAI.h"
#include "Main/Fight/Role/RoleController.h"
#include "Main/Fight/Role/RoleJiGuangQi.h"
#include "Main/Fight/Role/WeaponBullet.h"
#include "Main/Fight/Skill/SkillFamilies.h"
#include "Main/Fight/YongBing/YongBingComponents.h"
#include "Main/Fight/Zombie/ZombieAttackRoleBullet.h"
#include "Main/Fight/Zombie/ZombieBullet.h"
#include "Main/Fight/Zombie/ZombieController.h"
#include "Main/UI/Common/CameraShake.h"
#include "engine/res/ComponentRegistry.h"

namespace Main::Fight {

void RegisterFightComponents() {
    using eng::ComponentRegistry;
    // The quoted key is a contract with the template data. A C++ class can be renamed freely while
    // its key stays the same, but changing a key cuts off the templates that use it.
    ComponentRegistry::Register<Map>("Map");
    ComponentRegistry::Register<HouseController>("HouseController");
    ComponentRegistry::Register<RoleController>("RoleController");
    ComponentRegistry::Register<RoleAttackAI>("RoleAttackAI");
    ComponentRegistry::Register<RoleJiGuangQi>("RoleJiGuangQi");
    ComponentRegistry::Register<WeaponBullet>("WeaponBullet");
    ComponentRegistry::Register<ZombieController>("ZombieController");
    ComponentRegistry::Register<ZombieBullet>("ZombieBullet");
    ComponentRegistry::Register<ZombieAttackRoleBullet>("ZombieAttackRoleBullet");
    ComponentRegistry::Register<DamageText>("DamageText");
    ComponentRegistry::Register<DropOut>("DropOut");
    ComponentRegistry::Register<EffectDead>("EffectDead");
    ComponentRegistry::Register<EffectExplosion>("EffectExplosion");
    ComponentRegistry::Register<EffectHeDan>("EffectHeDan");
    ComponentRegistry::Register<EffectTalk>("EffectTalk");
    ComponentRegistry::Register<EffectShouJi2>("EffectShouJi2");
    ComponentRegistry::Register<EffectDiLeiClear>("EffectDiLeiClear");
    ComponentRegistry::Register<EffectDun>("EffectDun");
    ComponentRegistry::Register<EffectPoDun>("EffectPoDun");
    ComponentRegistry::Register<EffectJiaSu>("EffectJiaSu");
    ComponentRegistry::Register<EffectExplosionAutoDestory>("EffectExplosionAutoDestory");
    ComponentRegistry::Register<EffectYanWu>("EffectYanWu");
    ComponentRegistry::Register<EffectYanWuControl>("EffectYanWuControl");
    // The key drops the UI namespace: templates see a flat set of names, so a new component needs
    // a key that none of the others uses.
    ComponentRegistry::Register<Main::UI::Common::CameraShake>("CameraShake");
    RegisterYongBingComponents();
    // Runs just the component stage of the skill families; their other registration work is not
    // started from here.
    RegisterSkillFamilies(SkillFamilyRegistrar::Stage::Components);
    GM::HouseEquipRegistry::RegisterComponents();
}

}  // namespace Main::Fight
