#pragma once
// Turret 15, the crossbow: when it fires ("weapon6") it bends its bow (bone "bone2") towards its target,
// shows the arrow "Jian" pointed there and draws it back by 0.2 x the direction and returns it in half
// the animation's length each, plays "animation" once and on its completion looses the arrow along the
// chosen direction, locked on the chosen target ("装置驽"), even when that one has died. Its cooldown is
// ShootSpeed + the animation's length.
#include "Main/Fight/HouseEquip/HouseEquipSkillBulletBase.h"
#include "Main/Fight/HouseEquip/HouseEquipSkillColliderTrigger.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Handle.h"

namespace GM {

class HouseEquipFengNuJian : public HouseEquipSkillBulletBase {
public:
    static constexpr const char* Spark = "Prefabs/Fight/SkillHouse/SkillFengNuPao_shouji";
    void OnSetHouseEquipInst(HouseEquipInst& equip) override;
    void OnCauseDamage(HealtherController& healtherController) override;
};

class HouseEquipFengNuPaoSkill : public HouseEquipSkillColliderTrigger {
public:
    static constexpr const char* TemplatePath = "Prefabs/Fight/SkillHouse/SkillFengNuPao";
    static constexpr const char* BoundChildren[] = {"Jian"};
    static constexpr const char* ArrowPath = "Prefabs/Fight/SkillHouse/SkillFengNuPaoJian";
    static constexpr const char* BowBone = "bone2";
    static constexpr const char* DrawAnimation = "animation";
    static constexpr float DrawBack = 0.2f;

    void OnSetHouseEquipInst(HouseEquipInst& equip) override;
    void OnCoolDownTrigger() override;

    // The bow bone's rotation for a direction: alpha + start - 90, alpha the angle from +x (0 for zero).
    float BowAngle(const eng::Vector3& direction) const;
    float AnimationLength() const { return _animationLength; }
    eng::Transform* Arrow() const;

protected:
    void OnDestroy() override;

private:
    void Loose(const HealtherPtr& target, const eng::Vector3& m, const eng::Vector3& d);

    eng::Handle<eng::SkeletonAnimation> _skeletonAnimation;
    float _qiangStartAngle = 0;
    bool _jianTemplate = false;
    eng::Handle<eng::GameObject> _jian;
    float _animationLength = 0;
};

}  // namespace GM
