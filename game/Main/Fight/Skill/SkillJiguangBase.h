#pragma once
// A beam drawn by one skeletal animation: it keeps the units inside its trigger area, plays its sound and,
// at a fixed moment of the animation, hits every unit inside at that moment once. The pulse laser's beams
// and a weapon's laser derive from it; every step below can be overridden.
//
// Binds on its own object: a SkeletonAnimation and a trigger collider.
#include <map>
#include <string>

#include "Main/Fight/Skill/SkillBehaviour.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider2D.h"

namespace Main::Fight {

class HealtherController;

class SkillJiguangBase : public SkillBehaviour, public eng::IContactHandler2D {
public:
    static constexpr const char* AudioName = "脉冲激光瞬间";

    // The animation played once (the skeleton's configured one when its data has no such animation).
    virtual std::string AnimName() const { return "1"; }
    // Seconds from the start to the sound and to the hit.
    virtual float PlayAudioDelay() const { return 0.3f; }
    virtual float CauseDamageDelay() const { return 0.7f; }
    // The animation ended (once).
    virtual void OnFinish() {}

    // Plays the animation, then schedules the sound, the hit and the end.
    void Trigger();
    void PlayAudio();
    // Hits, once each, the units inside the area now that are still alive.
    void CauseDamage();
    // Units inside the area now, by unit id.
    const std::map<std::string, eng::Handle<HealtherController>>& TriggerHealtherControllers() const {
        return _triggerHealtherControllers;
    }

    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void OnTriggerExit2D(eng::Collider2D& other) override;

protected:
    // The start step: Trigger().
    void Start() override { Trigger(); }
    void FinishOnce();

    std::map<std::string, eng::Handle<HealtherController>> _triggerHealtherControllers;

private:
    bool _isFinished = false;
};

}  // namespace Main::Fight
