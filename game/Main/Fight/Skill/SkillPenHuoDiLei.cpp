/*
 * Keeps a mine in the battle's component list from Start to OnDestroy, which is where flame
 * patches look for overlaps. The first valid contact spends the mine, and it then either explodes
 * or is defused.
 */
#include "Main/Fight/Skill/SkillPenHuoDiLei.h"

#include "Base/Util/TablesUtil.h"
#include "Gen/CfgSkill.h"
#include "Gen/Tables.h"
#include "Main/Fight/Effect/EffectExplosion.h"
#include "Main/Fight/Effect/EffectOverlays.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/ZombieSkill/SkillHandlerCalls.h"
#include "engine/core/GameObject.h"

namespace Main::Fight {

void SkillPenHuoDiLei::Start() {
    if (BattleState* manager = BattleState::Current()) manager->AddSkillComponent(Id, this);
}

void SkillPenHuoDiLei::OnDestroy() {
    if (BattleState* manager = BattleState::Current()) manager->RemoveSkillComponent(Id, this);
    SkillBehaviour::OnDestroy();
}

void SkillPenHuoDiLei::OnTriggerEnter2D(eng::Collider2D& other) {
    if (_isSpent) return;
    auto* unit = other.GetComponent<HealtherController>();
    if (!unit || !unit->healther || unit->IsDestroying()) return;
    // Set before the handlers run, so that a further contact cannot set the mine off twice.
    _isSpent = true;
    if (AnySkillHandler(unit->healther, [unit](ISkillHandler& h) { return h.OnPrevDiLeiExplosion(*unit); })) {
        // A defused mine is not destroyed here; it stays spent and gets the clearing effect
        // instead.
        GetGameObject()->AddComponent<EffectDiLeiClear>();
        return;
    }
    Explosion();
}

void SkillPenHuoDiLei::Explosion() {
    _isSpent = true;
    // The reach is the row's range plus 0.5, so 2 becomes 2.5.
    const float range = Base::Util::TablesUtil::Tables().TbSkill().Get(Id).ExplosionRange + 0.5f;
    EffectExplosion::Create(GetTransform().Position(), Id, ExplosionName, range, ExplosionAudio);
    eng::Object::Destroy(GetGameObject());
}

}  // namespace Main::Fight
