/*
 * Supplies the shell's burn with its strength and lets a burning unit explode on death.
 */
#include "Main/Fight/Skill/SkillZsdYinRan.h"

#include "Base/Util/TablesUtil.h"
#include "Gen/CfgSkill.h"
#include "Gen/Tables.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/Effect/EffectExplosion.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "engine/core/Transform.h"

namespace Main::Fight {

namespace {

SkillChooseInfo* LearnedShell() {
    BattleState* battle = BattleState::Current();
    return battle ? battle->SkillChooseInfo(1000) : nullptr;
}

}  // namespace

// BurnFraction runs before the base is constructed, so it must not rely on this object's state.
SkillZsdYinRan::SkillZsdYinRan() : EffectYinRanModifier(BurnFraction(), SkillId) {}

float SkillZsdYinRan::BurnFraction() {
    // A learned shell gives the value with its upgrades; otherwise the plain table row is used, or
    // 0 without tables or row.
    if (SkillChooseInfo* shell = LearnedShell()) return shell->IgnitionDamageFactor(SkillId);
    if (!Base::Util::TablesUtil::IsLoaded()) return 0.0f;
    const cfg::CfgSkill* row = Base::Util::TablesUtil::Tables().TbSkill().GetOrDefault(SkillId);
    return row ? row->IgnitionDamageFactor : 0.0f;
}

void SkillZsdYinRan::OnDead(EffectInfo&, HealtherController& unit) {
    SkillChooseInfo* shell = LearnedShell();
    // The pick is checked at death, so one made after ignition counts too.
    if (!shell || !shell->isChoose(DeathExplosionId)) return;
    EffectExplosion::Create(unit.GetTransform().Position(), DeathExplosionId, "爆炸通用音效1");
}

}  // namespace Main::Fight
