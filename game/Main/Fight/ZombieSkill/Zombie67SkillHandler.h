#pragma once
// The laser boss (67): once at its line (y 2) it fires a beam at the hero every 7 to 8 s. The beam warns
// for 3 s, then kills outright every unit inside it; the boss does not attack while the beam lives.
// Ground skills miss it.
#include <map>
#include <string>

#include "Main/Fight/ZombieSkill/ISkillHandler.h"
#include "Main/Fight/ZombieSkill/IntervalTriggerSkillMono.h"
#include "engine/physics/Collider2D.h"

namespace Main::Fight {

class Zombie67SkillHandler : public ISkillHandler {
public:
    static constexpr const char* Key = "zs";
    static constexpr float StopLineY = 2, MinInterval = 7, MaxInterval = 8;
    void OnInit(HealtherController& healtherController) override;
    void OnPrepareAttack(HealtherController& healtherController) override;
    void OnModifyDamage(HealtherController& healtherController, DamageContext& damageContext) override;
};

class Zombie67SkillMono : public IntervalTriggerSkillMono {
public:
    static constexpr const char* StopFlag = "ts";
    static constexpr const char* ChargeAnim = "ji neng dong zuo";
    static constexpr const char* BeamName = "67_jg";
    static constexpr float BeamUp = 4.5f;

protected:
    void OnTriggerSkill() override;
};

// On each beam of boss 67: the units inside it by record id, the kill at 3 s, the end with its animation.
class Zombie67SkillJiGuang : public eng::Component, public eng::IContactHandler2D {
public:
    static constexpr float KillSeconds = 3;
    static constexpr const char* Sound = "脉冲激光瞬间";
    static constexpr const char* EndAnim = "yidong";

    void Set(HealtherController& boss);
    void CauseDamage();
    void Finish();
    // The units inside now.
    int Inside() const { return static_cast<int>(_triggerHealtherControllers.size()); }

    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void OnTriggerExit2D(eng::Collider2D& other) override;

protected:
    void Start() override;

private:
    std::map<std::string, eng::Handle<HealtherController>> _triggerHealtherControllers;
    eng::Handle<HealtherController> _healtherController;
    bool _finished = false;
};

}  // namespace Main::Fight
