#pragma once
// Turret 11, the twin cannon: flashes for 0.1 s and launches one bullet locked on its target from the
// barrel (0.15 units further left on the left turret), aimed from there ("重机枪" with each bullet).
#include "Main/Fight/HouseEquip/HouseEquipSkillBulletBase.h"
#include "Main/Fight/HouseEquip/HouseEquipSkillColliderTrigger.h"
#include "engine/core/Handle.h"

namespace GM {

class HouseEquipShuangGuanPaoBullet : public HouseEquipSkillBulletBase {
public:
    void OnSetHouseEquipInst(HouseEquipInst& equip) override;
};

class HouseEquipShuangGuanPaoSkill : public HouseEquipSkillColliderTrigger {
public:
    static constexpr const char* TemplatePath = "Prefabs/Fight/SkillHouse/SkillShuangGuanPao";
    static constexpr const char* BoundChildren[] = {"Qiang", "Qiang/Effect"};
    static constexpr const char* BulletPath = "Prefabs/Fight/SkillHouse/SkillShuangGuanPaoBullet";
    static constexpr float FlashSeconds = 0.1f;
    static constexpr float LeftShift = 0.15f;

    HouseEquipShuangGuanPaoSkill();
    void OnSetHouseEquipInst(HouseEquipInst& equip) override;
    void OnCoolDownTrigger() override;
    // Where its bullets start: the barrel, 0.15 further left on the left turret.
    eng::Vector3 LaunchPoint() const;
    bool IsFlashShown() const;

private:
    eng::Handle<eng::GameObject> _fireEffect;
    eng::Handle<eng::GameObject> _qiang;
    bool _bulletTemplate = false;
};

}  // namespace GM
