#pragma once
// Turret 8, the meteor hammer: when a unit is in its area it swings a ball on a chain around itself for
// 16 s ("Control" turns 2880 degrees in 8 s, then 1800 in 8 s), the chain growing to full length in 3.75 s,
// held to 10 s and drawn in by 16 s; 0.2 s later its 0.1 s cooldown starts. The ball knocks back and breaks
// armour; the chain hits at 0.4 x the ball's factor. Each hits a unit on every new contact.
#include "Main/Fight/HouseEquip/HouseEquipSkillColliderTrigger.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {
class BoxCollider2D;
}

namespace GM {

// The chain: a device hit on every unit that touches it.
class HouseEquipLiuXingChuiLine : public HouseEquipSkillBase, public eng::IContactHandler2D {
public:
    void OnTriggerEnter2D(eng::Collider2D& other) override;
};

// The ball: "拳击音效", a device hit, and on a survivor a knock-back upwards by 0.2 in 0.5 s and armour break.
class HouseEquipLiuXingChuiQiu : public HouseEquipSkillBase, public eng::IContactHandler2D {
public:
    static constexpr float DefeatDistance = 0.2f;
    static constexpr float DefeatSeconds = 0.5f;
    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void OnCauseDamage(HealtherController& healtherController) override;
};

class HouseEquipLiuXingChuiSkill : public HouseEquipSkillColliderTrigger {
public:
    static constexpr const char* TemplatePath = "Prefabs/Fight/SkillHouse/SkillLiuXingChui";
    static constexpr const char* BoundChildren[] = {"Control", "Control/Line", "Control/Qiu"};
    static constexpr float CoolDownBase = 0.1f;
    static constexpr float FirstSpin = 2880, SecondSpin = 1800, SpinSeconds = 8;
    static constexpr float GrowSeconds = 5, HoldSeconds = 3, ShrinkSeconds = 8, FullAt = 0.75f;
    static constexpr float CoolDownDelay = 0.2f;
    static constexpr float ChainFactor = 0.4f;
    static constexpr int SoundCount = 4;

    void OnSetHouseEquipInst(HouseEquipInst& equip) override;
    void OnCoolDownTrigger() override;

    float LineMaxLength() const { return _lineMaxLength; }
    // The chain's drawn length now (world units of its sprite).
    float LineLength() const;

private:
    // The chain's value (0..1) as its length, collider and the ball's place.
    void SetLineValue(float value);
    eng::Routine PlaySounds();

    eng::Handle<eng::GameObject> _control;
    eng::Handle<eng::SpriteRenderer> _line;
    eng::Handle<eng::GameObject> _qiu;
    float _lineMaxLength = 0;
};

}  // namespace GM
