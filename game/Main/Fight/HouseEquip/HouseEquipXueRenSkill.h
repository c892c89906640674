#pragma once
// Turret 14, the snowman: idles on "daiji"; when it fires it plays "gongji" once ("雪人攻击瞬间") and
// throws three snowballs 0.2 s apart from 0.5 above itself along one direction, each locked on the same
// target. A snowball slows a survivor by 70 % ("hexr") for element 1 seconds and leaves a spark on the unit.
#include "Main/Fight/HouseEquip/HouseEquipSkillBulletBase.h"
#include "Main/Fight/HouseEquip/HouseEquipSkillColliderTrigger.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Handle.h"

namespace GM {

class HouseEquipXueRenQiu : public HouseEquipSkillBulletBase {
public:
    static constexpr const char* SlowKey = "hexr";
    static constexpr int SlowPct = 70;
    static constexpr const char* Spark = "Prefabs/Fight/SkillHouse/SkillXueRenShouji";
    void OnSetHouseEquipInst(HouseEquipInst& equip) override;
    void OnCauseDamage(HealtherController& healtherController) override;
};

class HouseEquipXueRenSkill : public HouseEquipSkillColliderTrigger {
public:
    static constexpr const char* TemplatePath = "Prefabs/Fight/SkillHouse/SkillXueRen";
    static constexpr const char* BallPath = "Prefabs/Fight/SkillHouse/SkillXueRenQiu";
    static constexpr const char* Animations[] = {"daiji", "gongji"};
    static constexpr int BallCount = 3;
    static constexpr float BallInterval = 0.2f;
    static constexpr float ThrowHeight = 0.5f;

    void OnSetHouseEquipInst(HouseEquipInst& equip) override;
    void OnCoolDownTrigger() override;
    // Where the snowballs start: 0.5 above the snowman.
    eng::Vector3 LaunchPoint() const;

private:
    eng::Routine Throw(std::weak_ptr<Healther> target, eng::Vector3 m, eng::Vector3 d);

    eng::Handle<eng::SkeletonAnimation> _skeletonAnimation;
    bool _qiuTemplate = false;
};

}  // namespace GM
