// The weapons' own skills by weapon data id, and the companion components their templates carry. Weapons
// without a row keep EmptyWeaponSkill.
#include "Main/Fight/Skill/SkillFamilies.h"
#include "Main/Fight/SkillWeapon/JiangShiShouEffect.h"
#include "Main/Fight/SkillWeapon/WeaponChenFaZheSkill.h"
#include "Main/Fight/SkillWeapon/WeaponHuanYingSkill.h"
#include "Main/Fight/SkillWeapon/WeaponJiMono.h"
#include "Main/Fight/SkillWeapon/WeaponJiQiangSkill.h"
#include "Main/Fight/SkillWeapon/WeaponJianZuiNiaoSkill.h"
#include "Main/Fight/SkillWeapon/WeaponJiangShiShouSkill.h"
#include "Main/Fight/SkillWeapon/WeaponLeiYunSkill.h"
#include "Main/Fight/SkillWeapon/WeaponNanJiShaSkill.h"
#include "Main/Fight/SkillWeapon/WeaponPoLuZheSkill.h"
#include "Main/Fight/SkillWeapon/WeaponShenLuoSkill.h"
#include "Main/Fight/SkillWeapon/WeaponShouHuZheSkill.h"
#include "Main/Fight/SkillWeapon/WeaponSiXingSkill.h"
#include "Main/Fight/SkillWeapon/WeaponTianXingZheSkill.h"
#include "Main/Fight/SkillWeapon/WeaponYiFuLiTeSkill.h"
#include "Main/Fight/SkillWeapon/WeaponYouLingMono.h"
#include "Main/Fight/SkillWeapon/WeaponYouLingSkill.h"

namespace Main::Fight::SkillFamilies {

// Fills the registrar with two kinds of entry: components by name, and one skill object for each
// weapon id from 1 to 14. A new weapon needs a row here, and also a component line if its template
// carries a component of its own.
void Weapons(SkillFamilyRegistrar& r) {
    // These are components that code expects to find on an instantiated template. Those attached
    // by code, such as WeaponSiXingJiguang and WeaponTianXingZheSkillMono, need no line here.
    r.Component<WeaponJiMono>("WeaponJiMono");
    r.Component<WeaponYouLingMono>("WeaponYouLingMono");
    r.Component<JiangShiShouEffectMono>("JiangShiShouEffectMono");
    // The drone's gun looks for this component on each bullet it creates, and destroys the object
    // when it is absent.
    r.Component<WeaponTianXingZheSkillBullet>("WeaponTianXingZheSkillBullet");
    r.Component<WeaponShenLuoMono>("WeaponShenLuoMono");
    r.Component<WeaponLeiYunMono>("WeaponLeiYunMono");
    // Each id gets a single skill object, made once per call of this function, so a field in a
    // skill would outlast the shot or hit that set it. Running counts therefore belong on the
    // fighters' controllers, as with the death counter of weapon 1 and the shot counter of weapon
    // 8.
    r.Weapon(1, std::make_shared<WeaponShouHuZheSkill>());
    r.Weapon(2, std::make_shared<WeaponPoLuZheSkill>());
    r.Weapon(3, std::make_shared<WeaponJiangShiShouSkill>());
    r.Weapon(4, std::make_shared<WeaponYouLingSkill>());
    r.Weapon(5, std::make_shared<WeaponJiQiangSkill>());
    r.Weapon(6, std::make_shared<WeaponChenFaZheSkill>());
    r.Weapon(7, std::make_shared<WeaponTianXingZheSkill>());
    r.Weapon(8, std::make_shared<WeaponShenLuoSkill>());
    r.Weapon(9, std::make_shared<WeaponLeiYunSkill>());
    r.Weapon(10, std::make_shared<WeaponYiFuLiTeSkill>());
    r.Weapon(11, std::make_shared<WeaponSiXingSkill>());
    r.Weapon(12, std::make_shared<WeaponNanJiShaSkill>());
    r.Weapon(13, std::make_shared<WeaponHuanYingSkill>());
    r.Weapon(14, std::make_shared<WeaponJianZuiNiaoSkill>());
}

}  // namespace Main::Fight::SkillFamilies
