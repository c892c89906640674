#pragma once
// The hero's targeting: the zombies inside the range circle, a random elite or boss first, else the weapon
// skill's choice; one attack whenever the gun is ready and loaded.
#include <memory>
#include <vector>

#include "Main/Fight/HealtherAttackAI.h"
#include "engine/physics/Collider2D.h"
#include "engine/sched/Routine.h"

namespace Main::Fight {

class RoleController;
class RoleInst;

class RoleAttackAI : public HealtherAttackAI, public eng::IContactHandler2D {
public:
    void Init(const HealtherPtr& healther) override;
    void CheckTarget();
    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void OnTriggerExit2D(eng::Collider2D& other) override;
    const std::vector<std::weak_ptr<Healther>>& JingYingBosses() const { return _jingYingBosses; }

protected:
    void OnAttack(const HealtherPtr& target, float cdTime) override;
    void OnAttackReady() override { CheckTarget(); }

private:
    eng::Routine AttackRoutine(HealtherPtr target, float cdTime);
    RoleController* Role() const;

    std::weak_ptr<RoleInst> _roleInst;
    std::vector<std::weak_ptr<Healther>> _jingYingBosses;
};

}  // namespace Main::Fight
