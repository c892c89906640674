#pragma once
// A fire mine (sub-skill 12007) left by a flame patch: the first unit to enter its box sets it off,
// unless one of that unit's ability handlers defuses it. Live mines register under 12007.
//
// Template "Prefabs/Fight/Skill/SkillPenHuo_dl": this component and a box trigger on the root.
#include "Main/Fight/Skill/SkillBehaviour.h"
#include "engine/physics/Collider2D.h"

namespace Main::Fight {

class SkillPenHuoDiLei : public SkillBehaviour, public eng::IContactHandler2D {
public:
    static constexpr int Id = 12007;
    static constexpr const char* TemplatePath = "Prefabs/Fight/Skill/SkillPenHuo_dl";
    static constexpr const char* ExplosionName = "EffectExplosion";
    static constexpr const char* ExplosionAudio = "爆炸通用音效1";

    int SkillId() const override { return Id; }
    // Explodes for row 12007 at its position and goes.
    void Explosion();
    bool IsSpent() const { return _isSpent; }

    void OnTriggerEnter2D(eng::Collider2D& other) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool _isSpent = false;  // exploded or being defused
};

}  // namespace Main::Fight
