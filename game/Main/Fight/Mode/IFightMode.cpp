/*
 * Supplies the out-of-line defaults: a wave routine that ends at once, and a draw from 0 to 99
 * that 0 to 50 pass.
 */
#include "Main/Fight/Mode/IFightMode.h"

#include "Main/Fight/BattleState.h"

namespace Main::Fight {

eng::Routine IFightMode::OnGenZombie(FightData* /*fightData*/, int /*startWaveIndex*/) { co_return; }

bool IFightMode::IsStartDfy() { return BattleState::CurrentRandom().Range(0, 100) < 51; }

}  // namespace Main::Fight
