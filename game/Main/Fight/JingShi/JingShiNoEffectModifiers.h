/*
 * Gives ten crystal kinds a modifier class that inherits each hook's default, so a group of such a
 * kind can be served through the same interface as the others while the numbers passed to it stay
 * as they were.
 */
#pragma once
// Crystal kinds that stay registered and never change a battle.
#include "Main/Fight/JingShi/JingShiModifier.h"

namespace Main::Fight {

// 5: no hook.
class JingShi5Modifier : public JingShiModifier {};
class JingShiBaoShangModifier : public JingShiModifier {};
class JingShiJYBossModifier : public JingShiModifier {};
class JingShiPunctureModifier : public JingShiModifier {};
class JingShiDirectKillModifier : public JingShiModifier {};
class JingShiSkillLaunchContinuousNumModifier : public JingShiModifier {};
class JingShiSkillCoolDownModifier : public JingShiModifier {};
class JingShiBoChiModifier : public JingShiModifier {};
class JingShiNewSkillModifier : public JingShiModifier {};
class JingShiHouseInvincibleModifier : public JingShiModifier {};

}  // namespace Main::Fight
