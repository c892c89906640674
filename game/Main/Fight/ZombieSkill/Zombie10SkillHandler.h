#pragma once
// The shield aura (10: up to 4 units, 60 %; 33: up to 8 units, 100 %): zombies that come within 2 units,
// while it shields fewer than its limit, wear a shield and take less from energy and electric hits until
// they leave. A unit turned away at the limit is shielded only by leaving and entering again. When the
// aura's owner dies or goes, every shield it gave goes with it.
#include <map>
#include <string>

#include "Main/Fight/ZombieSkill/ISkillHandler.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider2D.h"

namespace Main::Fight {

class Zombie10SkillHandler : public ISkillHandler {
public:
    static constexpr const char* Key = "skill";
    static constexpr const char* LookKey = "skillef";
    static constexpr const char* LookTemplate = "Prefabs/Fight/ZombieSkill/BoShi";

    Zombie10SkillHandler(int maxEffectNum, float damageReducePct)
        : _maxEffectNum(maxEffectNum), _damageReducePct(damageReducePct) {}

    void OnInit(HealtherController& healtherController) override;
    void OnDead(HealtherController& healtherController, DamageContext& damageContext) override;

    int _maxEffectNum;
    float _damageReducePct;
};

class Zombie10SkillMono : public eng::Component, public eng::IContactHandler2D {
public:
    static constexpr float Radius = 2;
    static constexpr float ShieldLeaveDelay = 0.5f;
    static constexpr const char* ShieldTemplate = "Prefabs/Fight/ZombieSkill/Dun";

    void Set(HealtherController& healtherController, int maxEffectNum, float damageReducePct);
    // Takes back every shield at once and shields nobody from now on (the owner died).
    void ReleaseAll();

    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void OnTriggerExit2D(eng::Collider2D& other) override;

    std::string EffectKey() const { return "zs" + std::to_string(_zombieDataId); }
    std::string ShieldKey() const { return "zsef" + std::to_string(_zombieDataId); }
    size_t ShieldedCount() const { return _effectHealthers.size(); }

    eng::Handle<HealtherController> _healtherController;
    std::map<std::string, eng::Handle<HealtherController>> _effectHealthers;  // by Healther.Id
    int _maxEffectNum = 0;
    float _damageReducePct = 0;
    int _zombieDataId = 0;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void TakeBack(HealtherController& unit, float shieldDelay);
    bool _released = false;
};

}  // namespace Main::Fight
