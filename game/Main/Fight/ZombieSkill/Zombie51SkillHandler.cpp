/*
 * Brings a dead zombie back once by way of a flag and a hold. OnInit decides by clearing IsAddExp,
 * and the later steps read that flag as the sign that a revival is due. The hold is taken at
 * death, or at the latest when the object goes, and is then passed on to DelayFuHuo, which
 * releases it after creating the new zombie.
 */
#include "Main/Fight/ZombieSkill/Zombie51SkillHandler.h"

#include "Main/Fight/BattleState.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/JingShi/JingShiCombineInst.h"
#include "Main/Fight/Zombie/ZombieController.h"
#include "Main/Fight/ZombieSkill/ZombieSkillUtil.h"
#include "engine/res/Template.h"

namespace Main::Fight {

void Zombie51SkillHandler::OnInit(HealtherController& healtherController) {
    auto record = ZombieSkillUtil::Record(healtherController);
    if (!record) return;
    for (auto& group : JingShiCombineList(BattleState::CurrentJingShiCombines())) {
        if (!group || group->DataId != CrystalId) continue;
        // A parameter of 0.3 wins about three draws in ten. A win returns with IsAddExp untouched,
        // so no revival follows; after a loss the break prevents a second draw.
        if (BattleState::CurrentRandom().Range(0.0f, 1.0f) <= group->QualityParam()) return;
        break;
    }
    record->IsAddExp = false;
}

void Zombie51SkillHandler::OnDead(HealtherController& healtherController, DamageContext&) {
    auto record = ZombieSkillUtil::Record(healtherController);
    BattleState* fm = BattleState::Current();
    // The _holding test keeps a repeated call from taking a second hold, which nobody would
    // release.
    if (!record || record->IsAddExp || !fm || _holding) return;
    fm->HoldZombieToCome();
    _holding = true;
}

void Zombie51SkillHandler::OnDeadDestory(HealtherController& healtherController) {
    auto record = ZombieSkillUtil::Record(healtherController);
    BattleState* fm = BattleState::Current();
    if (!record || record->IsAddExp || !fm) return;
    if (!_holding) fm->HoldZombieToCome();  // died without a hit (the hold is the routine's to release)
    // From here the release is owed by the routine or the branch below, no longer by this handler.
    _holding = false;
    // A battle that is itself going cannot be relied on to run the routine to its end, so the hold
    // is given back at once.
    if (fm->GetGameObject()->IsDestroying()) {
        fm->ReleaseZombieToCome();
        return;
    }
    fm->StartCoroutine(DelayFuHuo(record, healtherController.GetTransform().LocalPosition()));
}

// Static and fed by value, so it needs neither the handler nor the dead object, both of which may
// be gone after the wait.
eng::Routine Zombie51SkillHandler::DelayFuHuo(std::shared_ptr<ZombieInst> zombieInst, eng::Vector3 position) {
    co_await eng::WaitForSeconds{BattleState::CurrentRandom().Range(2.0f, 3.0f)};
    BattleState* fm = BattleState::Current();
    if (!fm || !zombieInst) co_return;
    auto revived = std::make_shared<ZombieInst>(zombieInst->Data(), zombieInst->Wave, fm->FightMode());
    auto tpl = ZombieSkillUtil::ZombieTemplate(zombieInst->ConfigDataId());
    eng::GameObject* object = fm->CreateZombie(revived, position, tpl.get(), true);
    // Released after the creation, so the count does not drop before the new zombie exists, and
    // ahead of the checks below, so a failed creation releases it too.
    fm->ReleaseZombieToCome();
    auto* controller = object ? object->GetComponent<ZombieController>() : nullptr;
    if (!controller) co_return;
    // No abilities: it cannot revive again.
    revived->SkillHandlers.clear();
    eng::TrackEntryPtr rise = controller->PlayTempAnim(RiseAnim);
    if (!rise) co_return;  // nothing to wait for: it fights at once
    // Out of the fight and standing still until the rise ends.
    revived->IsFight1 = false;
    controller->SetStopMove(RiseFlag, true);
    eng::Handle<ZombieController> unit(controller);
    std::weak_ptr<ZombieInst> weak = revived;
    ZombieSkillUtil::OnceWhenDone(rise, [unit, weak] {
        // Restored before HeroCheckTarget, so that the check already finds the zombie in the
        // fight.
        if (auto r = weak.lock()) r->IsFight1 = true;
        ZombieSkillUtil::HeroCheckTarget();
        if (ZombieController* c = unit.Get()) c->SetStopMove(RiseFlag, false);
    });
}

}  // namespace Main::Fight
