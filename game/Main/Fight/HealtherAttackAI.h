#pragma once
// Attack on a cooldown: attack, then a delayed "AttackCdFinish" after the cooldown (scaled seconds).
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Main/Fight/Healther.h"
#include "Main/Fight/IHealtherInitable.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Main::Fight {

class HealtherController;

class HealtherAttackAI : public eng::Component, public IHealtherInitable {
public:
    // Targets by Id, in the order first added; held weakly.
    using TargetMap = std::vector<std::pair<std::string, std::weak_ptr<Healther>>>;

    void Init(const HealtherPtr&) override {}

    // Stores the target under its Id (replacing an earlier one in place).
    void AddTarget(const HealtherPtr& target);
    void RemoveTarget(const Healther& target);
    // Drops targets that are gone.
    const TargetMap& Targets();

    // Nothing unless the target and this unit are fighting and attacks are not stopped.
    void Attack(const HealtherPtr& target);
    void AttackCdFinish();
    bool IsAttackReady() const { return _isAttackReady; }
    HealtherController* Controller() const { return _healtherController.Get(); }

protected:
    void Awake() override;
    virtual void OnAttack(const HealtherPtr& /*target*/, float /*cdTime*/) {}
    virtual float AttackCdTime();
    virtual void OnAttackReady() {}

    eng::Handle<HealtherController> _healtherController;
    TargetMap _attackIdToTargets;
    bool _isAttackReady = true;
};

}  // namespace Main::Fight
