#pragma once
// The splitter (9 makes kind 23, 32 makes kind 46): killed by a hit that may split, it breaks into two
// pieces when its object goes; they hop 1 to 1.5 apart along a curve over 1 s, then walk on. Pieces give
// no experience. Until the pieces exist the battle counts them as a zombie still to come.
#include <memory>

#include "Main/Fight/ZombieSkill/ISkillHandler.h"
#include "engine/core/Vector.h"

namespace Main::Fight {

class BattleState;
class ZombieInst;

class Zombie9SkillHandler : public ISkillHandler {
public:
    static constexpr float HopSeconds = 1.0f;
    static constexpr float HopHeight = 3.0f;
    static constexpr const char* MoveAnim = "touyidong";
    static constexpr const char* AttackAnim = "tougongji";
    static constexpr const char* HopFlag = "anim";

    explicit Zombie9SkillHandler(int generateZombieDataId) : _generateZombieDataId(generateZombieDataId) {}

    void OnDead(HealtherController& healtherController, DamageContext& damageContext) override;
    bool OnPrevDefeat(HealtherController&) override { return true; }
    void OnDeadDestory(HealtherController& healtherController) override;

    int _generateZombieDataId;

private:
    void MakePieces(BattleState& fm, const ZombieInst& dead, eng::Vector3 at);
    bool _holding = false;  // a zombie still to come is held for the pieces
};

}  // namespace Main::Fight
