#pragma once
// A small black hole (sub-skill 6006): thrown out of a closing hole along a curve, it hits the units
// inside at its row's interval, slows them at a high permanent level, and when it ends may explode
// (sub-skill 6013, or the crystal groups of data id 171).
//
// Template "Prefabs/Fight/Skill/SkillHeiDongSmall": this component, a SkeletonAnimation and a trigger
// collider on the root.
#include "Main/Fight/Skill/SkillBehaviour.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tween.h"

namespace Main::Fight {

class SkillHeiDongSmall : public SkillBehaviour, public eng::IContactHandler2D {
public:
    static constexpr int Id = 6006;
    static constexpr const char* TemplatePath = "Prefabs/Fight/Skill/SkillHeiDongSmall";
    static constexpr int CrystalId = 171;

    int SkillId() const override { return Id; }
    // Flies to end (x kept inside the zombies' area) over 1 s and schedules its end.
    void SetDropPos(eng::Vector3 endPos);
    // The sum of the first parameters of the battle's crystal groups of data id 171.
    static float CrystalParam();

    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void OnTriggerExit2D(eng::Collider2D& other) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnFinish();
    int PermanentLevel() const;

    eng::TweenPtr _drop;
    bool _isFinished = false;
};

}  // namespace Main::Fight
