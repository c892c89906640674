/*
 * Runs a trial in which taps fire a gun that swings by itself. OnInit weakens the wall, puts the
 * attack component on the hero and registers the mode as a modifier of the gun line; the panel's
 * tap area then calls that component's Shoot. OnInit has to come before OnFightPanelStart, which
 * copies the handle to the component. Generate raises _isZombieGenFinish after the last spawn, and
 * each zombie's death passes it to the win check.
 */
#include "Main/Fight/Mode/LiLianFightMode.h"

#include "Main/Fight/DamageContext.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/House/HouseHealther.h"
#include "Main/Fight/Mode/LiLianRoleAttack.h"
#include "Main/Fight/Mode/LiLianTrial.h"
#include "Main/Fight/Mode/RewardGenerator.h"
#include "Main/Fight/Role/RoleController.h"
#include "Main/Fight/Zombie/ZombieInst.h"
#include "Save/MaterialInst.h"
#include "engine/core/GameObject.h"

namespace Main::Fight {

void LiLianFightMode::OnInit(FightData*) {
    BattleState* fm = BattleState::Current();
    if (!fm) return;
    if (fm->HouseHealtherInst) {
        fm->HouseHealtherInst->Health = 1;
        fm->HouseHealtherInst->Defense = 0;
    }
    if (eng::GameObject* hero = LiLianTrial::Hero()) {
        _roleAttack = eng::Handle<LiLianRoleAttack>(hero->AddComponent<LiLianRoleAttack>());
        if (auto* controller = hero->GetComponent<RoleController>()) controller->InitWeapon(WeaponId);
    }
    if (fm->RoleHealtherInst) fm->RoleHealtherInst->ReloadBulletNum(Bullets);
    // Shares ownership with the mode while pointing at its SkillModifier base; the mode must
    // already be held by a shared_ptr for shared_from_this to work.
    fm->AddGlobalSkillModify(FightManager::WeaponLineSkillId,
                             std::shared_ptr<SkillModifier>(shared_from_this(), static_cast<SkillModifier*>(this)));
}

void LiLianFightMode::OnModifyDamageEx(SkillChooseInfo&, DamageContext& damageContext) {
    damageContext.IsDirectKill = true;
}

void LiLianFightMode::OnFightPanelStart(eng::Transform* fightPanel) {
    _waveInfo = LiLianTrial::WaveLabel(fightPanel);
    LiLianTrial::SetLabel(_waveInfo, "1/8");
    eng::Handle<LiLianRoleAttack> attack = _roleAttack;
    // The tap handler holds a handle and not the mode, so a tap after the hero is gone does
    // nothing.
    LiLianTrial::MakeTapArea(fightPanel, [attack] {
        if (LiLianRoleAttack* a = attack.Get()) a->Shoot();
    });
}

eng::Routine LiLianFightMode::OnGenZombie(FightData*, int) { return Generate(this); }

eng::Routine LiLianFightMode::Generate(LiLianFightMode* self) {
    std::vector<int> monsters{1, 1, 1, 1, 6, 6, 6, 6};
    co_await LiLianTrial::SpawnOneByOne(std::move(monsters), self->_waveInterval, self->_waveInfo);
    self->_isZombieGenFinish = true;
}

void LiLianFightMode::OnZombieDead(ZombieInst& zombieInst) {
    LiLianTrial::DropCoinsAndCheckWin(zombieInst, _isZombieGenFinish);
}

void LiLianFightMode::OnGenerateReward(FinishTypeEnum type, RewardGenerator& generator, bool bFromPause) {
    if (bFromPause) return;
    BattleState* fm = BattleState::Current();
    const int k = fm ? fm->KillZombieCount : 0;
    // Integer division rounds down: 5 kills give 2. A failed fight still pays at least 1 of
    // ID_HouseLevelUp, while a win with 8 kills and 2 bullets left pays 2 + 4 + 1 = 7.
    const int h = k / 2;
    int n = 0;
    if (type == FinishTypeEnum::Fail) {
        n = h == 0 ? 1 : h;
    } else {
        generator.MaterialInsts().emplace_back(MaterialInst::ID_HouseStageUp, 2);
        const int bullets = fm && fm->RoleHealtherInst ? fm->RoleHealtherInst->BulletNum : 0;
        n = bullets + h + 1;
        if (n == 0) n = 1;
    }
    generator.MaterialInsts().emplace_back(MaterialInst::ID_HouseLevelUp, n);
    generator.SetJinBi(k * 50);
}

}  // namespace Main::Fight
