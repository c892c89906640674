#pragma once
// Turret 12, the flamethrower: when a unit is in its area it burns for element 0 seconds (the loop
// "火焰喷射器循环" under "heph"), holding its fire jet on a target it re-aims at every physics step and
// choosing again when the target dies; "OnFireFinish" fades the loop out in 0.5 s, hides the fire and
// starts the ShootSpeed cooldown. With no target at the start the sound and timer run with no fire.
#include "Main/Fight/HouseEquip/HouseEquipSkillColliderTrigger.h"
#include "engine/core/Handle.h"

namespace GM {

// The fire jet: while shown, every unit inside takes a device hit of element 1 once a second and
// ignition "hsph" (0.01) for 8 s.
class HouseEquipPenHuo : public HouseEquipSkillColliderTrigger {
public:
    static constexpr const char* IgniteKey = "hsph";
    static constexpr float IgniteSeconds = 8;
    static constexpr float IgnitePct = 0.01f;
    void OnSetHouseEquipInst(HouseEquipInst& equip) override;
    void OnCauseDamage(HealtherController& healtherController) override;
};

class HouseEquipPenHuoSkill : public HouseEquipSkillColliderTrigger {
public:
    static constexpr const char* TemplatePath = "Prefabs/Fight/SkillHouse/SkillPenHuo";
    static constexpr const char* BoundChildren[] = {"Qiang", "Qiang/Fire"};
    static constexpr const char* LoopKey = "heph";
    static constexpr const char* LoopSound = "火焰喷射器循环";
    static constexpr float FadeOutSeconds = 0.5f;

    HouseEquipPenHuoSkill();
    void OnSetHouseEquipInst(HouseEquipInst& equip) override;
    void OnCoolDownTrigger() override;
    void OnFireFinish();

    bool IsFireShown() const;
    HealtherPtr Target() const { return _target.lock(); }
    eng::Transform* Barrel() const;

protected:
    void FixedUpdate() override;

private:
    void Aim(const HealtherPtr& target);

    eng::Handle<eng::GameObject> _qiang;
    eng::Handle<eng::GameObject> _effect;
    std::weak_ptr<Healther> _target;
};

}  // namespace GM
