/*
 * Turns hits and health changes of the wall into sprites, shakes, sounds, device hooks and the
 * defeat. Init has to run before the first hit, because it resets the one-time flags and records
 * the rest position that Shake returns to. OnDamage reacts to the hit itself, OnReduceHealth to
 * the amount lost, and OnHealthChange to the resulting health band, which reaches the mounted
 * devices through SetHouseState. Two flags, cleared by timers, keep an ordinary hit from
 * disturbing a running shake.
 */
#include "Main/Fight/House/HouseController.h"

#include <string_view>

#include "Base/Util/FloatNumeric.h"
#include "Main/Common/AudioManager.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/Effect/EffectExplosion.h"
#include "Main/Fight/Effect/EffectTalk.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/JingShi/JingShiCombineInst.h"
#include "Main/Fight/Skill/SkillFactory.h"
#include "Main/UI/Common/CameraShake.h"
#include "Save/HousePartInst.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace Main::Fight {

namespace {

// The battle's house parts that carry a device.
std::vector<std::shared_ptr<HousePartInst>> MountedParts() {
    // Empty without a current battle. Callers dereference EquipInst unchecked, relying on the
    // filter here.
    std::vector<std::shared_ptr<HousePartInst>> out;
    if (BattleState* m = BattleState::Current())
        for (auto& part : m->HousePartInsts())
            if (part && part->EquipInst) out.push_back(part);
    return out;
}

}  // namespace

HouseController::HouseController() {
    // Invoke and CancelInvoke in OnDamage find these callbacks by name, so the strings must match
    // exactly.
    Bind("BossDamageShakeFinish", [this] { BossDamageShakeFinish(); });
    Bind("ShakeFinish", [this] { ShakeFinish(); });
}

void HouseController::Awake() {
    HealtherController::Awake();
    // A missing child is only logged; the methods that use these children look them up again and
    // skip the absent ones.
    for (const BoundChild& child : BoundChildren)
        if (!GetTransform().TryFind(child.Path))
            eng::Log::Error("HouseController on '" + GetGameObject()->Name() + "': no child \"" + child.Path + "\"");
}

void HouseController::Init() {
    HealtherController::Init();
    // Set directly and not through SetHouseState, so the devices get no state change from a reset.
    _houseState = HouseStateEnum::H_100;
    _reduceCounter = 0;
    _isFirstDamage = true;
    _isFirstLt20Percent = true;
    _skill100005Added = false;
    ShowStateChild("100");
    _houseInitPos = GetTransform().LocalPosition();
}

void HouseController::ShowStateChild(const char* name) {
    // Compares the text, not the pointers. A null name hides every damage sprite.
    for (const char* child : StateChildren)
        if (eng::Transform* t = GetTransform().TryFind(child))
            t->GetGameObject()->SetActive(name && std::string_view(child) == name);
}

void HouseController::Shake(float duration, float strength) {
    // The old tween is stopped and the wall put back first; otherwise a shake cut off midway would
    // leave its offset as the start of the next one.
    eng::Tweens::Kill(GetGameObject());
    GetTransform().SetLocalPosition(_houseInitPos);
    eng::Tweens::ShakePosition(GetGameObject(), duration, strength, 10, 90, false, true);
}

void HouseController::OnDamage(DamageContext& hit) {
    // If the source no longer exists, from is null and the hit is treated as an ordinary one.
    HealtherPtr from = hit.From.lock();
    BattleState* manager = BattleState::Current();
    if (from && (from->IsBoss || from->IsJingYing)) {
        _isBossDamageShaking = true;
        if (manager) manager->Vibrate();
        Shake(0.5f, 1);
        // Restarts the countdown: after boss hits at 0 s and 0.3 s the flag clears at 0.8 s, not
        // at 0.5 s.
        CancelInvoke("BossDamageShakeFinish");
        Invoke("BossDamageShakeFinish", 0.5f);
        Main::UI::Common::CameraShake::TriggerMain();
        Base::Util::AudioManager::PlayAudioEffect(
            from->IsRemoteAttack() ? "BOSS普攻命中城墙音效" : "BOSS出场落地瞬间音效", true);
    } else if (!_isBossDamageShaking && !_isShaking) {
        _isShaking = true;
        Shake(0.2f, 0.1f);
        Invoke("ShakeFinish", 0.2f);
    }
    for (auto& part : MountedParts())
        SkillFactory::HouseEquipModifier(part->EquipInst->DataId)->OnHouseDamage(*part->EquipInst, hit);
    if (_isFirstDamage) {
        _isFirstDamage = false;
        if (manager && !manager->YongBingHealthers.empty()) {
            auto& list = manager->YongBingHealthers;
            const HealtherPtr& one =
                list[static_cast<size_t>(manager->Random().Range(0, static_cast<int>(list.size())))];
            if (one && one->Transform.Get())
                EffectTalk::Show(one->Transform.Get()->GetTransform().Position() + eng::Vector3{0, 2, 0},
                                 TalkType::FenNu);
        }
    }
}

void HouseController::OnReduceHealth(int reduce) {
    if (!healther) return;
    // With HealthMax 1000 this first holds at 400 health. The flag keeps it to one offer until the
    // next Init.
    if (!_skill100005Added && static_cast<float>(healther->Health) <= 0.4f * static_cast<float>(healther->HealthMax)) {
        _skill100005Added = true;
        if (BattleState* m = BattleState::Current()) m->ExtendWaitChooseSkillIds.insert(LowHealthSkillId);
    }
    _reduceCounter += reduce;
    // One percent of the maximum as a whole number: 1234 gives 12. A maximum of 40 gives 0, and
    // the check below then returns before the loop, which would never end with a step of 0.
    const int step = RoundHalfEven(static_cast<double>(healther->HealthMax) * 0.01);
    if (step <= 0 || step >= _reduceCounter) return;
    int counter = _reduceCounter, pct = 0;
    // The comparison is strict, so 1 to step points stay behind. With step 10, a counter of 35
    // gives 3 percent and leaves 5, while 30 gives 2 percent and leaves 10 for the next loss.
    while (counter > step) {
        counter -= step;
        ++pct;
    }
    // Stored before the hooks run, so a hook that damages the wall again continues from the
    // remainder and does not count the same loss twice.
    _reduceCounter = counter;
    for (auto& group : JingShiCombineList(BattleState::CurrentJingShiCombines()))
        if (group && group->JingShiModifier) group->JingShiModifier->OnHouseReducePctHealth(*group, *this, pct);
    SkillFactory::WeaponSkill().OnHouseReducePctHealth(*this, pct);
}

void HouseController::OnHealthChange(int /*oldHealth*/, int /*newHealth*/, int add) {
    if (!healther) return;
    BattleState* manager = BattleState::Current();
    // Listeners never see negative health, even when a hit takes more than was left.
    if (manager) manager->OnHouseHealthChange.Invoke(std::max(healther->Health, 0), healther->HealthMax, add);
    const double health = healther->Health, max = healther->HealthMax;
    // At 0 only the sprite changes; the damage state keeps its last value and the devices are not
    // told.
    if (healther->Health <= 0) {
        ShowStateChild("0");
        return;
    }
    // Tested from the lowest band up, with each limit belonging to the lower band: of 1000, 200
    // shows "20", 201 to 500 "50", 501 to 800 "80", and more "100". Healing moves the wall back up
    // the same way.
    if (health <= 0.2 * max) {
        ShowStateChild("20");
        SetHouseState(HouseStateEnum::H_20);
        if (_isFirstLt20Percent) {
            _isFirstLt20Percent = false;
            if (manager) {
                manager->PlayDfyAudio();
                EffectTalk::Show(manager->RoleHealther().get(), {1.2f, 1, 0}, TalkType::Yun);
            }
        }
    } else if (health <= 0.5 * max) {
        ShowStateChild("50");
        SetHouseState(HouseStateEnum::H_50);
    } else if (health <= 0.8 * max) {
        ShowStateChild("80");
        SetHouseState(HouseStateEnum::H_80);
    } else {
        ShowStateChild("100");
        SetHouseState(HouseStateEnum::H_100);
    }
}

void HouseController::SetHouseState(HouseStateEnum state) {
    // OnHealthChange calls this on every change, so this check limits the devices to real
    // transitions. A drop from full health straight to 15 percent reports H_20 once and skips the
    // states between.
    if (state == _houseState) return;
    _houseState = state;
    for (auto& part : MountedParts())
        SkillFactory::HouseEquipModifier(part->EquipInst->DataId)->OnHouseStateChange(*part->EquipInst, state);
}

void HouseController::OnDead(DamageContext& /*hit*/) {
    BattleState* manager = BattleState::Current();
    if (manager) EffectTalk::Show(manager->RoleHealther().get(), {1.2f, 1, 0}, TalkType::Yun);
    StartCoroutine(DeadExplosions());
    if (manager) manager->Finish(FinishTypeEnum::Fail, 2);
}

// Eight harmless explosions 0.2 s apart across the field, up to 5 units below the wall.
eng::Routine HouseController::DeadExplosions() {
    for (int i = 0; i < 8; ++i) {
        // No wait before the first explosion, so the eight span 1.4 s.
        if (i > 0) co_await eng::WaitForSeconds{0.2f};
        // Looked up again after each wait, since the battle may be gone by then; the rest of the
        // series is then dropped.
        BattleState* manager = BattleState::Current();
        if (!manager) co_return;
        eng::Random& rng = manager->Random();
        const float wallY = GetTransform().Position().Y;
        const float x = rng.Range(FightManager::LeftBottomPos().X, FightManager::RightTopPos().X);
        const float y = rng.Range(wallY - 5, wallY);
        if (EffectExplosion* explosion = EffectExplosion::CreateEx({x, y, 0}, "EffectExplosion", "爆炸通用音效1"))
            explosion->Show(1.5f);
        Main::UI::Common::CameraShake::TriggerMain();
    }
}

void HouseController::ShowRange(float range) {
    eng::Transform* child = GetTransform().TryFind("Range");
    if (!child) return;
    child->GetGameObject()->SetActive(true);
    if (auto* sprite = child->GetGameObject()->GetComponent<eng::SpriteRenderer>())
        sprite->SetSize({sprite->Size().X, 2 * range});
}

void HouseController::HideRange() {
    if (eng::Transform* child = GetTransform().TryFind("Range")) child->GetGameObject()->SetActive(false);
}

}  // namespace Main::Fight
