#pragma once
// Turret 10, the railgun: points its barrel at a target in its area, flashes for 0.2 s ("装置电磁炮") and
// launches an unlocked energy ball 0.9 units along the barrel; the ball grows from 0.3 to 1.3 over
// (Range / 100) / Speed seconds (the plain speed) and hits the first unit it touches, with a spark.
#include <string>

#include "Main/Fight/HouseEquip/HouseEquipSkillBulletBase.h"
#include "Main/Fight/HouseEquip/HouseEquipSkillColliderTrigger.h"
#include "engine/core/Handle.h"

namespace GM {

class HouseEquipDianCiPaoQiu : public HouseEquipSkillBulletBase {
public:
    static constexpr const char* Spark = "Prefabs/Fight/Weapon/shouji9";
    static constexpr float StartScale = 0.3f, EndScale = 1.3f;
    void OnSetHouseEquipInst(HouseEquipInst& equip) override;
    void OnCauseDamage(HealtherController& healtherController) override;
};

class HouseEquipDianCiPaoSkill : public HouseEquipSkillColliderTrigger {
public:
    static constexpr const char* TemplatePath = "Prefabs/Fight/SkillHouse/SkillDianCiPao";
    static constexpr const char* BoundChildren[] = {"Qiang", "Qiang/Effect"};
    static constexpr const char* BulletPath = "Prefabs/Fight/SkillHouse/SkillDianCiPaoQiu";
    static constexpr float FlashSeconds = 0.2f;
    static constexpr float Muzzle = 0.9f;

    HouseEquipDianCiPaoSkill();
    void OnSetHouseEquipInst(HouseEquipInst& equip) override;
    void OnCoolDownTrigger() override;
    eng::Transform* Barrel() const;
    bool IsFlashShown() const;

private:
    eng::Handle<eng::GameObject> _qiang;
    eng::Handle<eng::GameObject> _fireEffect;
    bool _bulletTemplate = false;
};

}  // namespace GM
