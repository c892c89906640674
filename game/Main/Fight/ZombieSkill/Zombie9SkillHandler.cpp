/*
 * Replaces a dead unit with two smaller ones in two steps. OnDead marks the unit and holds a place
 * in the battle's count; OnDeadDestory, which acts only on that mark, makes the pieces and gives
 * the place back. The hold must outlast the making of the pieces, or the battle could see no
 * zombies left in between.
 */
#include "Main/Fight/ZombieSkill/Zombie9SkillHandler.h"

#include "Base/Util/TablesUtil.h"
#include "Gen/CfgZombie.h"
#include "Gen/Tables.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/Zombie/ZombieController.h"
#include "Main/Fight/ZombieSkill/ZombieSkillKeys.h"
#include "Main/Fight/ZombieSkill/ZombieSkillUtil.h"
#include "engine/log/Log.h"
#include "engine/res/Template.h"
#include "engine/tween/Tweens.h"

namespace Main::Fight {

void Zombie9SkillHandler::OnDead(HealtherController& healtherController, DamageContext& damageContext) {
    if (!damageContext.CanSplit) return;
    healtherController.SetSkillIntValue(ZombieSkillKeys::SplitOnDeath, 1);
    // The flag pairs one hold with one release, so a repeated call cannot raise the count twice.
    if (BattleState* fm = BattleState::Current(); fm && !_holding) {
        fm->HoldZombieToCome();
        _holding = true;
    }
}

void Zombie9SkillHandler::OnDeadDestory(HealtherController& healtherController) {
    if (healtherController.SkillIntValue(ZombieSkillKeys::SplitOnDeath) != 1) return;
    // Clearing the mark keeps a second call from making another pair.
    healtherController.SetSkillIntValue(ZombieSkillKeys::SplitOnDeath, 0);
    BattleState* fm = BattleState::Current();
    auto record = ZombieSkillUtil::Record(healtherController);
    if (fm && record && !fm->GetGameObject()->IsDestroying())
        MakePieces(*fm, *record, healtherController.GetTransform().LocalPosition());
    // Released even if no piece could be made; a hold left over would keep the battle waiting for
    // a zombie that never comes.
    if (fm && _holding) fm->ReleaseZombieToCome();
    _holding = false;
}

void Zombie9SkillHandler::MakePieces(BattleState& fm, const ZombieInst& dead, eng::Vector3 at) {
    const cfg::CfgZombie* row = Base::Util::TablesUtil::Tables().TbZombie().GetOrDefault(_generateZombieDataId);
    if (!row) {
        eng::Log::Error("Zombie9SkillHandler: no zombie row " + std::to_string(_generateZombieDataId));
        return;
    }
    auto tpl = ZombieSkillUtil::ZombieTemplate(_generateZombieDataId);
    eng::Random& rng = fm.Random();
    const float x = at.X, y = at.Y;
    for (int side = 0; side < 2; ++side) {
        const bool left = side == 0;
        float targetX = left ? rng.Range(x - 1.5f, x - 1.0f) : rng.Range(x + 1.0f, x + 1.5f);
        // Keeps the landing point on the field: with a right limit of 2.5, a piece from x 2 rolls
        // 3 to 3.5 and lands at 2.5.
        if (left && targetX <= fm.ZombieMinX) targetX = fm.ZombieMinX;
        if (!left && targetX > fm.ZombieMaxX) targetX = fm.ZombieMaxX;

        auto piece = std::make_shared<ZombieInst>(*row, dead.Wave, fm.FightMode());
        piece->IsAddExp = false;
        eng::GameObject* object = fm.CreateZombie(piece, {x, y, 0}, tpl.get(), true);
        auto* controller = object ? object->GetComponent<ZombieController>() : nullptr;
        if (!controller) continue;
        controller->SetMoveAnim("");
        controller->PlayMoveAnim(MoveAnim);
        controller->attackAnim = AttackAnim;
        // Stops ordinary walking during the hop, as it would work against the tween that sets the
        // position; the hop's completion lifts it.
        controller->SetStopMove(HopFlag, true);
        if (!left) controller->SetRotate(RotatePriority::Attack, true);

        const eng::Vector3 start{x, y, 0};
        // Middle point of a quadratic Bezier curve, which pulls the path up without being on it.
        // At t 0.5 it weighs 2 * 0.5 * 0.5 = 0.5, so the hop peaks at 1.5, half of HopHeight.
        const eng::Vector3 control{x + (targetX - x) * 0.5f, y + HopHeight, 0};
        const eng::Vector3 end{targetX, y, 0};
        // A piece may be gone before its hop ends, so both callbacks look it up through this
        // handle.
        eng::Handle<ZombieController> unit(controller);
        auto hop = eng::Tweens::Value(0, 1, HopSeconds, [unit, start, control, end](float t) {
            ZombieController* c = unit.Get();
            if (!c) return;
            const float u = 1 - t;
            c->GetTransform().SetLocalPosition(start * (u * u) + control * (2 * u * t) + end * (t * t));
        });
        hop->SetEase(eng::Ease::Linear)->SetTarget(object)->OnComplete([unit] {
            if (ZombieController* c = unit.Get()) c->SetStopMove(HopFlag, false);
        });
        controller->ManageTween(hop);
    }
}

}  // namespace Main::Fight
