#pragma once
// Smoke trails: an emitter (EffectYanWuControl, on a weapon-skill template) puts a puff from the battle's
// shared smoke pool at its position every repeatRateMin..repeatRateMax seconds while enabled; it falls
// silent (until enabled again) when 100 puffs are in use. Each puff (EffectYanWu) plays its configured
// animation and goes back after it.
#include "engine/core/Component.h"

namespace eng {
class TemplateFields;
}

namespace Main::Fight {

class EffectYanWu : public eng::Component {
public:
    // Waits duration seconds and goes back to the smoke pool.
    eng::Routine ReleaseYanWu(float duration);
    void DelayRelease(float duration) { StartCoroutine(ReleaseYanWu(duration)); }

protected:
    void OnEnable() override;
};

class EffectYanWuControl : public eng::Component {
public:
    static constexpr const char* PuffTemplate = "Prefabs/Fight/SkillWeapon/EffectHuoJianYanWu";
    static constexpr int MaxPuffs = 100;

    float repeatRateMin = 0.02f;
    float repeatRateMax = 0.08f;

    void Trigger();
    void LoadFields(eng::TemplateFields& fields);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ScheduleNext();
    float _yanWuDuration = 0;
};

}  // namespace Main::Fight
