#pragma once
// The bomb catcher (44): a war chariot that touches it stops being a skill and, a frame later, is lifted,
// shrunk and thrown back down at the house as the catcher's own shot.
#include "Main/Fight/ZombieSkill/ISkillHandler.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider2D.h"
#include "engine/sched/Routine.h"

namespace Main::Fight {

class Zombie44SkillHandler : public ISkillHandler {
public:
    static constexpr const char* Key = "skill";
    void OnInit(HealtherController& healtherController) override;
};

class Zombie44SkillMono : public eng::Component, public eng::IContactHandler2D {
public:
    static constexpr float Radius = 0.6f;
    static constexpr float LiftHeight = 6, LiftSeconds = 0.4f, ThrownScale = 0.8f;
    static constexpr float SpinSeconds = 0.5f;
    static constexpr float HitReach = 2.4f;  // world units below the thrown chariot's middle

    void Set(HealtherController& healtherController);
    void OnTriggerEnter2D(eng::Collider2D& other) override;
    // Runs on the fight manager. The caught chariot is held by a weak handle: gone during the frame's wait,
    // nothing is thrown; with the catcher gone by then, the chariot (no longer a skill) goes too.
    static eng::Routine DelayThrow(eng::Handle<HealtherController> catcherHandle,
                                   eng::Handle<eng::GameObject> zcTransform);

private:
    eng::Handle<HealtherController> _healtherController;
};

}  // namespace Main::Fight
