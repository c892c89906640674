/*
 * Grows a binary tree of zombies in which a handler knows just its generation number. A shared
 * counter in the battle state holds how many pieces remain: the first generation sets it to 1, and
 * each death adds the children made and then takes itself off. The death that finds the counter at
 * 1 has the fight mode show the reward.
 */
#include "Main/Fight/ZombieSkill/Zombie65SkillHandler.h"

#include <algorithm>
#include "Base/Util/FloatNumeric.h"

#include "Base/Util/TablesUtil.h"
#include "Gen/CfgZombie.h"
#include "Gen/Tables.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/Mode/IFightMode.h"
#include "Main/Fight/Zombie/ZombieController.h"
#include "Main/Fight/ZombieSkill/ZombieSkillKeys.h"
#include "Main/Fight/ZombieSkill/ZombieSkillUtil.h"
#include "engine/log/Log.h"
#include "engine/res/Template.h"
#include "engine/tween/Tweens.h"

namespace Main::Fight {

void Zombie65SkillHandler::OnInit(HealtherController& healtherController) {
    auto record = ZombieSkillUtil::Record(healtherController);
    if (record) record->IsAddExp = false;
    BattleState* fm = BattleState::Current();
    if (_splitNo == 1 && fm) fm->KeyToInt[ZombieSkillKeys::SplitBossPieces] = 1;
    auto* zombie = dynamic_cast<ZombieController*>(&healtherController);
    if (!zombie) return;
    if (_splitNo < SplitMaxNo) {
        zombie->LoadRemoteAttackPrefab(Kind);
        zombie->SetMoveTargetY(StopLineY);
        if (record) record->IsRemote = true;
    }
    // The coroutine runs on the battle state and so can outlive the piece; it therefore gets a
    // handle, which is checked after the wait.
    if (_splitNo > 1 && fm) fm->StartCoroutine(MoveFinishAttack(eng::Handle<ZombieController>(zombie)));
}

eng::Routine Zombie65SkillHandler::MoveFinishAttack(eng::Handle<ZombieController> controller) {
    co_await eng::WaitForSeconds{AttackDelay};
    ZombieController* piece = controller.Get();
    if (!piece || !piece->healther || piece->healther->IsDead || piece->GetGameObject()->IsDestroying()) co_return;
    piece->AttackImpl();
}

void Zombie65SkillHandler::OnDeadDestory(HealtherController& healtherController) {
    BattleState* fm = BattleState::Current();
    if (!fm) return;
    auto record = ZombieSkillUtil::Record(healtherController);
    auto& pieces = fm->KeyToInt[ZombieSkillKeys::SplitBossPieces];
    // Children are added before the dying piece is taken off, so the counter cannot run out while
    // the tree still grows. At the first death 1 becomes 3, no reward is due, and 2 remain.
    if (_splitNo < SplitMaxNo && record && !fm->GetGameObject()->IsDestroying())
        pieces += Split(*fm, healtherController, *record);
    const int before = pieces;
    pieces -= 1;
    if (before == 1)
        if (IFightMode* mode = fm->FightMode()) mode->ShowBossReward();
}

int Zombie65SkillHandler::Split(BattleState& fm, HealtherController& dying, const ZombieInst& record) {
    const cfg::CfgZombie* row = Base::Util::TablesUtil::Tables().TbZombie().GetOrDefault(Kind);
    auto tpl = ZombieSkillUtil::ZombieTemplate(Kind);
    if (!row || !tpl) {
        if (!row) eng::Log::Error("Zombie65SkillHandler: no zombie row 65");
        return 0;
    }
    const eng::Vector3 at = dying.GetTransform().LocalPosition();
    // Kept inside the field: with a right edge of 4, a death at x 3 sends the pieces to 1 and 4,
    // not to 1 and 5.
    const float targets[2] = {std::max(fm.ZombieMinX, at.X - Spread), std::min(fm.ZombieMaxX, at.X + Spread)};
    const int next = _splitNo + 1;
    // Taken from the dying generation, so the second is drawn at 0.9 and the fifth at 0.6.
    const float g = 1 - ScaleStep * static_cast<float>(_splitNo);
    int made = 0;
    for (float x : targets) {
        auto piece = std::make_shared<ZombieInst>(*row, record.Wave, fm.FightMode());
        // Half of the maximum, as the dying piece has no health left to share. From 1000 the
        // generations get 500, 250, 125 and 62, since 62.5 rounds to the even number.
        piece->HealthMax = piece->Health = Base::Util::RoundHalfEven(0.5 * record.HealthMax);
        piece->InitSpeed = piece->FinalSpeed = next == SplitMaxNo ? LastSpeed : SpeedFactor * record.InitSpeed;
        eng::GameObject* object = fm.CreateZombie(piece, at, tpl.get(), false);
        auto* controller = object ? object->GetComponent<ZombieController>() : nullptr;
        if (!controller) continue;
        piece->SkillHandlers.clear();
        piece->SkillHandlers.push_back(std::make_shared<Zombie65SkillHandler>(next));
        object->GetTransform().SetLocalScale({g, g, 1});
        controller->ManageTween(eng::Tweens::LocalMove(object, {x, at.Y, 0}, MoveSeconds));
        // A piece that could not be created is not counted; otherwise the counter would never come
        // down to 1 and the reward would not appear.
        ++made;
    }
    return made;
}

}  // namespace Main::Fight
