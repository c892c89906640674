#pragma once
// Turret 13, the laser: every ShootSpeed + element 0 seconds (the first period from the battle's start,
// whether or not zombies are near) it aims its barrel once at a random zombie above the barrel and shows
// its beam for element 0 seconds; with none there it waits for the next period. The beam does not follow.
// Its range display shows 25. On the left the barrel sits at local x -0.1.
#include "Main/Fight/HouseEquip/HouseEquipSkillColliderTrigger.h"
#include "Main/Fight/HouseEquip/IHouseEquipRange.h"
#include "engine/core/Handle.h"

namespace GM {

// The beam: while shown, every unit inside takes a device hit of element 1 once a second with the
// "电爆炸" visual at size 1 on it.
class HouseEquipJiGuang : public HouseEquipSkillColliderTrigger {
public:
    static constexpr const char* HitVisual = "电爆炸";
    void OnSetHouseEquipInst(HouseEquipInst& equip) override;
    void OnCauseDamage(HealtherController& healtherController) override;
};

class HouseEquipJiGuangPaoSkill : public HouseEquipSkillBase, public IHouseEquipRange {
public:
    static constexpr const char* TemplatePath = "Prefabs/Fight/SkillHouse/SkillJiGuangPao";
    static constexpr const char* BoundChildren[] = {"Qiang", "Qiang/Guang"};
    static constexpr float ShownRange = 25;
    static constexpr float LeftBarrelX = -0.1f;

    HouseEquipJiGuangPaoSkill();
    float Range() const override { return ShownRange; }
    void OnSetHouseEquipInst(HouseEquipInst& equip) override;
    void OnCoolDownTrigger() override;
    void OnFireFinish();

    bool IsBeamShown() const;
    eng::Transform* Barrel() const;

private:
    eng::Handle<eng::GameObject> _qiang;
    eng::Handle<eng::GameObject> _guang;
};

}  // namespace GM
