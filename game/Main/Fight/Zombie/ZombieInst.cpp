/*
 * Fills a zombie's stats once from its row and the mode's bonuses, while the id, ranged kind and
 * attack cooldown are read through the row pointer on every call, so the row must outlive the
 * record.
 */
#include "Main/Fight/Zombie/ZombieInst.h"

#include "Base/Util/FloatNumeric.h"
#include "Gen/CfgZombie.h"
#include "Main/Common/GameUtils.h"
#include "Main/Fight/Mode/IFightMode.h"
#include "engine/core/Random.h"

namespace Main::Fight {

ZombieInst::ZombieInst(const cfg::CfgZombie& data, int wave, IFightMode* mode) : Wave(wave), _data(&data) {
    Id = eng::NewGuid();
    const double healthPct = mode ? mode->ZombieHealthPctAdd(data, wave) : 0.0;
    const double attackPct = mode ? mode->ZombieAttackPctAdd(data, wave) : 0.0;
    // With a bonus of 0.25 and a row value of 50, the product 62.5 rounds to the even 62.
    HealthMax = Health = RoundHalfEven((1.0 + healthPct) * data.Health);
    Attack = static_cast<float>(RoundHalfEven((1.0 + attackPct) * data.Attack));
    gunProof = data.GunProof;
    fireProof = data.FireProof;
    iceProof = data.IceProof;
    windProof = data.WindProof;
    electricProof = data.ElectricProof;
    energyProof = data.EnergyProof;
    physicalProof = data.PhysicalProof;
    blastProof = data.BlastProof;
    // A row speed of zero or less falls back to 0.67, so the zombie still walks.
    InitSpeed = FinalSpeed = data.MoveSpeed > 0 ? data.MoveSpeed : 0.67f;
}

int ZombieInst::ConfigDataId() const { return _data->Id; }

// The record's own flag can make a melee kind ranged, but cannot turn a ranged kind into melee.
bool ZombieInst::IsRemoteAttack() const { return IsRemote || GM::GameUtils::ZombieIsRemoteAttack(_data->Id); }

float ZombieInst::FinalAttackCdTime() const { return _data->AttackCd; }

}  // namespace Main::Fight
