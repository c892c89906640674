#pragma once
// Trial 1: the hero stands with a swinging gun and fires a killing bullet per tap; 8 zombies of kinds 1
// and 6 come one per wave interval; 10 bullets; the wall falls at the first zombie hit.
#include <memory>

#include "Main/Fight/Mode/IFightMode.h"
#include "Main/Fight/Skill/SkillModifier.h"
#include "engine/core/Handle.h"

namespace Main::Fight {

class LiLianRoleAttack;

class LiLianFightMode : public IFightMode, public SkillModifier, public std::enable_shared_from_this<LiLianFightMode> {
public:
    static constexpr int ZombieCount = 8, Bullets = 10, WeaponId = 8;

    explicit LiLianFightMode(float waveInterval) : _waveInterval(waveInterval) {}

    void OnInit(FightData* fightData) override;
    void OnFightPanelStart(eng::Transform* fightPanel) override;
    void OnZombieDead(ZombieInst& zombieInst) override;
    void OnGenerateReward(FinishTypeEnum type, RewardGenerator& generator, bool bFromPause) override;
    eng::Routine OnGenZombie(FightData* fightData, int startWaveIndex) override;
    bool RoleCanMove() override { return false; }
    // Every hit of the gun line is a direct kill.
    void OnModifyDamageEx(SkillChooseInfo&, DamageContext& damageContext) override;

    LiLianRoleAttack* RoleAttack() const { return _roleAttack.Get(); }
    bool ZombieGenFinish() const { return _isZombieGenFinish; }

private:
    static eng::Routine Generate(LiLianFightMode* self);

    float _waveInterval;
    eng::Handle<LiLianRoleAttack> _roleAttack;
    bool _isZombieGenFinish = false;
    eng::Transform* _waveInfo = nullptr;
};

}  // namespace Main::Fight
