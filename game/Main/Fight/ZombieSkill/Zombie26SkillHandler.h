#pragma once
// The stun thrower (26): every 5 to 7 s it throws a spinning shot at the hero that stuns what it hits
// for 3 s.
#include "Main/Fight/ZombieSkill/ISkillHandler.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Main::Fight {

class Zombie26SkillHandler : public ISkillHandler {
public:
    static constexpr const char* Key = "skll";
    void OnInit(HealtherController& healtherController) override;
};

class Zombie26SkillMono : public eng::Component {
public:
    static constexpr const char* ShotName = "26";
    static constexpr float OffsetX = 1.4f, OffsetY = 3.2f;
    static constexpr float MinSeconds = 5, MaxSeconds = 7;
    static constexpr float StunSeconds = 3;
    static constexpr float SpinSeconds = 0.5f;

    void Set(HealtherController& healtherController);
    void Trigger();

private:
    void Schedule();
    eng::Handle<HealtherController> _healtherController;
};

}  // namespace Main::Fight
