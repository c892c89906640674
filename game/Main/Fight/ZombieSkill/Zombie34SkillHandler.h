#pragma once
// The heal aura (34): every zombie within 3 units heals 20 % of its maximum at once and every second while
// it stays; the owner shows its big heal ring from the first. No limit on the number of units. When the
// owner dies or goes, every heal it gave ends.
#include <map>
#include <string>

#include "Main/Fight/ZombieSkill/ISkillHandler.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider2D.h"

namespace Main::Fight {

class Zombie34SkillHandler : public ISkillHandler {
public:
    static constexpr const char* Key = "skill";
    void OnInit(HealtherController& healtherController) override;
    void OnDead(HealtherController& healtherController, DamageContext& damageContext) override;
};

class Zombie34SkillMono : public eng::Component, public eng::IContactHandler2D {
public:
    static constexpr float Radius = 3;
    static constexpr float HealPct = 0.2f;
    static constexpr const char* LookKey = "zsef";
    static constexpr const char* LookTemplate = "Prefabs/Fight/ZombieSkill/ZhiLiaoBig";

    void Set(HealtherController& healtherController);
    // Ends every heal at once and heals nobody from now on (the owner died).
    void ReleaseAll();

    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void OnTriggerExit2D(eng::Collider2D& other) override;

    std::string EffectKey() const;
    size_t HealingCount() const { return _inside.size(); }

    eng::Handle<HealtherController> _healtherController;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::map<std::string, eng::Handle<HealtherController>> _inside;  // by Healther.Id
    int _zombieDataId = 34;
    bool _released = false;
};

}  // namespace Main::Fight
