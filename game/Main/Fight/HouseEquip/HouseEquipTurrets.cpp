/*
 * Registers the turret skills, and the separate parts and projectiles they use, under the
 * component names that templates refer to. It holds no game logic, and the includes are there
 * because each Register call needs the complete class.
 */
#include "Main/Fight/HouseEquip/HouseEquipTurrets.h"

#include "Main/Fight/HouseEquip/HouseEquipDianCiPaoSkill.h"
#include "Main/Fight/HouseEquip/HouseEquipFengNuPaoSkill.h"
#include "Main/Fight/HouseEquip/HouseEquipJiGuangPaoSkill.h"
#include "Main/Fight/HouseEquip/HouseEquipLiuXingChuiSkill.h"
#include "Main/Fight/HouseEquip/HouseEquipPenHuoSkill.h"
#include "Main/Fight/HouseEquip/HouseEquipQuanTaoSkill.h"
#include "Main/Fight/HouseEquip/HouseEquipShuangGuanPaoSkill.h"
#include "Main/Fight/HouseEquip/HouseEquipXueRenSkill.h"
#include "engine/res/ComponentRegistry.h"

namespace GM {

// The string is the key under which a template's component is found, and the template argument is
// the class behind it. The two are spelled alike here, but nothing checks that, so renaming a
// class leaves the string, and the templates using it, to be kept in step by hand. A new turret
// part needs its own entry.
void HouseEquipTurrets::RegisterComponents() {
    using eng::ComponentRegistry;
    ComponentRegistry::Register<HouseEquipLiuXingChuiSkill>("HouseEquipLiuXingChuiSkill");
    ComponentRegistry::Register<HouseEquipLiuXingChuiLine>("HouseEquipLiuXingChuiLine");
    ComponentRegistry::Register<HouseEquipLiuXingChuiQiu>("HouseEquipLiuXingChuiQiu");
    ComponentRegistry::Register<HouseEquipQuanTaoSkill>("HouseEquipQuanTaoSkill");
    ComponentRegistry::Register<HouseEquipQuan>("HouseEquipQuan");
    ComponentRegistry::Register<HouseEquipPenHuoSkill>("HouseEquipPenHuoSkill");
    ComponentRegistry::Register<HouseEquipPenHuo>("HouseEquipPenHuo");
    ComponentRegistry::Register<HouseEquipJiGuangPaoSkill>("HouseEquipJiGuangPaoSkill");
    ComponentRegistry::Register<HouseEquipJiGuang>("HouseEquipJiGuang");
    ComponentRegistry::Register<HouseEquipDianCiPaoSkill>("HouseEquipDianCiPaoSkill");
    ComponentRegistry::Register<HouseEquipDianCiPaoQiu>("HouseEquipDianCiPaoQiu");
    ComponentRegistry::Register<HouseEquipShuangGuanPaoSkill>("HouseEquipShuangGuanPaoSkill");
    ComponentRegistry::Register<HouseEquipShuangGuanPaoBullet>("HouseEquipShuangGuanPaoBullet");
    ComponentRegistry::Register<HouseEquipXueRenSkill>("HouseEquipXueRenSkill");
    // TurretParts::Launch finds this component on the snowball through its base class,
    // HouseEquipSkillBulletBase, and destroys a ball that carries none.
    ComponentRegistry::Register<HouseEquipXueRenQiu>("HouseEquipXueRenQiu");
    ComponentRegistry::Register<HouseEquipFengNuPaoSkill>("HouseEquipFengNuPaoSkill");
    ComponentRegistry::Register<HouseEquipFengNuJian>("HouseEquipFengNuJian");
}

}  // namespace GM
