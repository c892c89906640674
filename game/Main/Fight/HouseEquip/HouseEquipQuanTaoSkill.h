#pragma once
// Turret 9, the boxing glove: turns its arm "JiQi" to a target in its area and punches out on a spring
// to radius - 0.1 at 1.5 x the row's speed; a punch is out in maxLength / speed, held 0.2 s and back in
// half that, and new fire while it lasts only turns the arm. The glove hits only on the way out ("拳击音效",
// a device hit of element 0 / 100, a survivor knocked back upwards by 1 in 0.5 s).
//
// Trial 3 drives it alone (no slot, no controller): Set, Rotate, Launch and IsLaunching.
#include "Main/Fight/HouseEquip/HouseEquipSkillColliderTrigger.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"

namespace GM {

class HouseEquipQuanTaoSkill : public HouseEquipSkillColliderTrigger {
public:
    static constexpr const char* TemplatePath = "Prefabs/Fight/SkillHouse/SkillQuanTao";
    static constexpr const char* BoundChildren[] = {"JiQi", "JiQi/Tan", "JiQi/Quan"};
    static constexpr float ReachMargin = 0.1f;
    static constexpr float SpeedFactor = 1.5f;
    static constexpr float HoldSeconds = 0.2f;
    static constexpr float SpringBase = 0.3f;
    static constexpr float DefeatDistance = 1;
    static constexpr float DefeatSeconds = 0.5f;

    void OnSetHouseEquipInst(HouseEquipInst& equip) override;
    void OnCoolDownTrigger() override;

    // Sets the arm's world rotation (degrees).
    void Rotate(float rotation);
    // One punch of maxLength at speed units per second; nothing while one is out.
    void Launch(float maxLength, float speed);
    bool IsLaunching() const { return _isLaunching; }
    // A unit the glove touched: "拳击音效", a device hit, a knock-back for a survivor.
    void CauseDamage(HealtherController& healtherController);

    eng::Transform* Arm() const;
    eng::GameObject* Glove() const { return _quanTao.Get(); }

private:
    void SetPunch(float maxLength, float value);
    void SetGloveCollider(bool on);

    eng::Handle<eng::SpriteRenderer> _tanHuang;
    eng::Handle<eng::GameObject> _quanTao;
    float _quanTaoStartY = 0;
    bool _isLaunching = false;
    eng::Handle<eng::GameObject> _jiQi;
};

// The glove: hands what it touches to its turret.
class HouseEquipQuan : public eng::Component, public eng::IContactHandler2D {
public:
    void OnTriggerEnter2D(eng::Collider2D& other) override;
};

}  // namespace GM
