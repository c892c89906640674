#pragma once
// The fortress nuke: 1 s after launch it hits every zombie then in the field with the hero's attack times
// the nuke building's rate (physical, a blank death, a direct kill when a draw 0..99 is at most 20),
// drawing from the battle's nuke generator. The object goes when its animation ends.
//
// Template "Prefabs/Fight/HeDan": a SkeletonAnimation with its configured animation.
#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace Main::Fight {

class EffectHeDan : public eng::Component {
public:
    static constexpr const char* TemplatePath = "Prefabs/Fight/HeDan";
    static constexpr int DirectKillMaxDraw = 20;

    static EffectHeDan* Show(const eng::Vector3& position);
    void CauseDamage();
    void ResumeAnim();

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Main::Fight
