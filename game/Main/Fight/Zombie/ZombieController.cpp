/*
 * Runs a zombie's walk, attack cycle, health display and death. Each physics step FixedUpdate
 * either walks toward the stop line or, once there, tries CheckAttack. The attack is a chain of
 * named delayed calls: CheckAttack clears readiness and schedules OnAttack, which hits through
 * AttackImpl and schedules OnAttackReady, which sets readiness again. The record in healther
 * supplies the stats and the dead flag, and until it is set a step does nothing. OnDead hands the
 * record to the battle with a removal delay, and OnDestroy finishes what a delayed death left
 * open.
 */
#include "Main/Fight/Zombie/ZombieController.h"

#include <algorithm>

#include "Gen/CfgZombie.h"
#include "Main/Common/AudioManager.h"
#include "Main/Common/GameHelper.h"
#include "Main/Common/GameUtils.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/Effect/DamageText.h"
#include "Main/Fight/Effect/EffectDead.h"
#include "Main/Fight/Effect/EffectTalk.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/House/HouseController.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Main/Fight/Skill/SkillFactory.h"
#include "Main/Fight/Skill/SkillModifier.h"
#include "Main/Fight/SkillWeapon/WeaponSkill.h"
#include "Main/Fight/Zombie/ZombieBullet.h"
#include "Main/Fight/ZombieSkill/ISkillHandler.h"
#include "Main/Fight/ZombieSkill/SkillHandlerCalls.h"
#include "engine/core/Mathf.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/res/Template.h"
#include "engine/time/Time.h"

namespace Main::Fight {

namespace {
// The share of the attack animation after which the hit lands: a 1.2 s animation hits at 1.0 s for
// a boss and at 0.8 s for others.
constexpr float BossKeyFactor = 5.0f / 6.0f, KeyFactor = 2.0f / 3.0f;
constexpr float BossBarWidth = 6.66f, EliteBarWidth = 4.66f, BarHeight = 0.28f, StripWidth = 2.32f;

// The tolerance grows with the size of the values, so at a line of -8 the two may differ by less
// than 0.000008; the tiny second term keeps it above zero when both are 0.
bool AtLine(float y, float line) {
    const float larger = std::max(std::fabs(y), std::fabs(line));
    return std::fabs(y - line) < std::max(0.000001f * larger, 8 * std::numeric_limits<float>::denorm_min());
}
}  // namespace

void ZombieController::Awake() {
    HealtherController::Awake();
    SetMoveAnim("yidong");
    // Awake overwrites the line, so a SetMoveTargetY that is meant to last has to come after it.
    _moveTargetY = FightManager::ZombieMoveTargetY;
}

void ZombieController::LoadRemoteAttackPrefab() {
    if (healther) LoadRemoteAttackPrefab(healther->ConfigDataId());
}

// A missing template is stored as null, and the attack code branches on that: without the
// projectile AttackImpl hits the wall directly, and without the fire effect CheckAttack plays the
// body's attack animation.
void ZombieController::LoadRemoteAttackPrefab(int dataId) {
    const std::string base = "Prefabs/Fight/ZombieSkill/" + std::to_string(dataId);
    _remoteAttackPrefab = eng::Templates::Exists(base) ? eng::Templates::Load(base) : nullptr;
    _remoteAttackFireEffect = eng::Templates::Exists(base + "_fire") ? eng::Templates::Load(base + "_fire") : nullptr;
}

void ZombieController::OnInit() {
    // Needs the record already set. An elite that has the single strip uses it; otherwise
    // UpdateBar draws the ten layers.
    if (healther && healther->IsJingYing && GetTransform().TryFind("Health/Bg/Value")) _isOneHealth = true;
}

eng::Vector2 ZombieController::RemoteOffset(int dataId) {
    switch (dataId) {
        case 3: return {0.7f, 1.6f};
        case 26: return {1.4f, 3.2f};
        case 13:
        case 36: return {0, 1};
        case 64: return {0, 3};
        case 66: return {0, 4};
        default: return {0, 0};
    }
}

float ZombieController::DeadEffectScale(int dataId) {
    switch (dataId) {
        case 5:
        case 8:
        case 16:
        case 17:
        case 18: return 1.5f;
        case 19:
        case 20:
        case 21: return 1.8f;
        case 15: return 1.2f;
        default: return 1.0f;
    }
}

float ZombieController::CoolDown() { return std::max(AttackCdTime(), 0.01f); }

void ZombieController::FixedUpdate() {
    if (!healther) return;
    eng::Transform& t = GetTransform();
    const eng::Vector3 pos = t.LocalPosition();
    if (AtLine(pos.Y, _moveTargetY)) {
        if (_state == ZombieState::Move) {
            // Asked while the state is still Move; once it becomes Attack, later steps at the line
            // skip this block until the zombie has been moved away and returns.
            EachSkillHandler(healther, [this](ISkillHandler& h) { h.OnPrepareAttack(*this); });
            // An ability that ended the zombie at its line (the bomber) leaves it as it is.
            if (healther->IsDead) return;
            if (Skin() && Skin()->HasAnimation("daiji")) {
                // The walk animation is remembered before the idle one replaces it, so that a
                // zombie pushed off its line can take it up again.
                _backMoveAnim = _moveAnimName;
                PlayMoveAnim("daiji");
            }
            _state = ZombieState::Attack;
            // A zombie pushed away and back may still have a call of its old cycle pending, and
            // starting another would run two cycles at once. A first arrival has none, so it waits
            // one cooldown before its first attack.
            if (!_isAttackReady && !IsInvoking("OnAttackReady") && !IsInvoking("OnAttack"))
                Invoke("OnAttackReady", CoolDown(), [this] { OnAttackReady(); });
        }
        CheckAttack();
    } else {
        if (_state == ZombieState::Attack && !_backMoveAnim.empty()) PlayMoveAnim(_backMoveAnim);
        _state = ZombieState::Move;
        if (!IsStopMove()) {
            if (AnySkillHandler(healther, [this](ISkillHandler& h) { return h.OnFixedUpdateMove(*this); })) return;
            // At speed 0.67 and a step of 0.02 s this is 0.0134 units. MoveTowards does not pass
            // its target, so the last step lands on the line and AtLine turns true.
            const float step = healther->FinalSpeed * eng::Time::FixedDeltaTime();
            t.SetLocalPosition(eng::Vector3::MoveTowards(pos, {pos.X, _moveTargetY, 0}, step));
        }
    }
    if (auto* talk = _followUI.Get()) talk->UpdatePos(TalkPos());
}

void ZombieController::CheckAttack() {
    if (!_isAttackReady || IsStopAttack()) return;
    // Readiness stays off until the cooldown after the hit has run, so later steps at the line
    // cannot queue a second hit.
    _isAttackReady = false;
    const float cd = AttackCdTime();
    if (healther->IsRemoteAttack() && _remoteAttackFireEffect) {
        if (eng::GameObject* fire = AddEffectObject("fire", _remoteAttackFireEffect->Path())) {
            fire->GetTransform().SetLocalPosition({0, 0.5f, 0});
            // The delay before the hit is measured once and kept: here the length of the fire
            // effect's current animation, below a share of the attack animation. While neither can
            // be read it stays 0 and the hit is scheduled without delay.
            if (_attackKeyTime == 0)
                if (auto* skel = fire->GetComponentInChildren<eng::SkeletonAnimation>())
                    if (auto cur = skel->Current(0)) _attackKeyTime = cur->Duration();
            eng::Object::Destroy(fire, _attackKeyTime);
        }
    } else {
        PlayAttackAnim(attackAnim, cd);
        if (_attackKeyTime == 0 && Skin() && Skin()->HasAnimation(attackAnim))
            _attackKeyTime = Skin()->AnimationDuration(attackAnim) * (healther->IsBoss ? BossKeyFactor : KeyFactor);
    }
    Invoke("OnAttack", _attackKeyTime, [this] { OnAttack(); });
}

void ZombieController::OnAttack() {
    // A hit pending across a stun or push still lands; never once the zombie is dead or going.
    if (!healther || healther->IsDead || GetGameObject()->IsDestroying()) return;
    AttackImpl();
    // The cooldown counts from the hit, not from the start of the animation: a hit delay of 0.8 s
    // and a cooldown of 2 s make a cycle of about 2.8 s.
    Invoke("OnAttackReady", CoolDown(), [this] { OnAttackReady(); });
}

void ZombieController::AttackImpl() {
    if (!healther) return;
    BattleState* fm = BattleState::Current();
    const int kind = healther->ConfigDataId();
    if (healther->IsRemoteAttack() && _remoteAttackPrefab) {
        eng::Vector2 off = RemoteOffset(kind);
        // Offsets are given for a zombie facing right, so x is mirrored for one turned left: kind
        // 3 then fires from -0.7 instead of 0.7.
        if (IsRotateLeft()) off.X = -off.X;
        if (kind == 67) Base::Util::AudioManager::PlayAudioEffect("weapon4");
        const eng::Vector3 at = GetTransform().Position() + eng::Vector3{off.X, off.Y, 0};
        eng::GameObject* shot = _remoteAttackPrefab->Instantiate(fm ? &fm->GetTransform() : nullptr);
        if (!shot) return;
        shot->GetTransform().SetPosition(at);
        shot->GetTransform().SetRotation(0);
        // The shot is placed before its flight starts, because the tween changes y alone and the x
        // set above is the column it falls along.
        shot->AddComponent<ZombieBullet>()->Set(healther);
        return;
    }
    HouseController* house = fm ? fm->House() : nullptr;
    if (!house) return;
    DamageContext hit(0, healther, healther->FinalAttack());
    house->Damage(hit);
}

// Elites and bosses carry the bubble half a unit above their bar; others, or one without the bar
// child, use the top of the skin.
eng::Vector3 ZombieController::TalkPos() const {
    if (healther && (healther->IsJingYing || healther->IsBoss))
        if (eng::Transform* bg = GetTransform().TryFind(BarChild)) return bg->Position() + eng::Vector3{0, 0.5f, 0};
    return GetTransform().Position() + eng::Vector3{0, SkinHeight(), 0};
}

void ZombieController::OnHealthChange(int oldHealth, int newHealth, int add) {
    HealtherController::OnHealthChange(oldHealth, newHealth, add);
    if (add > 0)
        DamageText::CreateEx(GetTransform().LocalPosition() + eng::Vector3{0, 1, 0}, GM::GameHelper::FormatNum(add, 2),
                             eng::Color{0, 1, 0, 1}, 6, false);
    if (!healther || !(healther->IsJingYing || healther->IsBoss)) return;
    UpdateBar(newHealth);
}

// The bar is ten stacked layers of a tenth of the maximum each, with the topmost visible one
// showing the remainder. With 250 of 1000 left, seg is 100, q 2 and r 50, so three layers show,
// the third at half width (3.33 for a boss), and the label reads X3.
void ZombieController::UpdateBar(int newHealth) {
    const int maxHealth = healther->HealthMax;
    newHealth = std::max(newHealth, 0);
    if (_isOneHealth) {
        if (eng::Transform* strip = GetTransform().TryFind("Health/Bg/Value"))
            if (auto* sprite = strip->GetGameObject()->GetComponent<eng::SpriteRenderer>())
                sprite->SetSize({maxHealth > 0 ? newHealth * StripWidth / maxHealth : 0.0f, 0.1f});
        return;
    }
    // A segment of at least 1, so a small maximum never divides by zero.
    const int seg = std::max(maxHealth / 10, 1);
    const int q = newHealth / seg, r = newHealth % seg;
    // Integer division can leave more than ten segments, as a maximum of 19 gives segments of 1,
    // so the count is capped at the ten layers that are looked up.
    const int n = std::min(r > 0 ? q + 1 : q, 10);
    const float w = healther->IsBoss ? BossBarWidth : EliteBarWidth;
    for (int i = 1; i <= 10; ++i) {
        eng::Transform* layer = GetTransform().TryFind("Health/Bg/Value" + std::to_string(i));
        if (!layer) continue;
        layer->GetGameObject()->SetActive(i <= n);
        if (i > n) continue;
        const float width = (i == n && r > 0) ? w * static_cast<float>(r) / static_cast<float>(seg) : w;
        if (auto* sprite = layer->GetGameObject()->GetComponent<eng::SpriteRenderer>())
            sprite->SetSize({width, BarHeight});
    }
    if (eng::Transform* num = GetTransform().TryFind("Health/Bg/Num"))
        if (auto* text = num->GetGameObject()->GetComponent<eng::WorldText>()) {
            std::string label(1, 'X');
            label += std::to_string(n);
            text->SetText(label);
        }
}

void ZombieController::OnDamage(DamageContext& damageContext) {
    HealtherController::OnDamage(damageContext);
    // A living bubble blocks a new one, so a run of critical hits shows one at a time; a hit that
    // leaves no health shows none.
    if (!damageContext.IsBaoji || !healther || healther->Health <= 0 || _followUI.Get()) return;
    BattleState* battle = BattleState::Current();
    if (!battle) return;
    // Draws from 0 to 20 pass, roughly one critical hit in five.
    if (battle->Random().Range(0, 100) > 20) return;
    const TalkType type = battle->Random().Range(0, 2) == 1 ? TalkType::Crack : TalkType::Bang;
    if (EffectTalk* talk = EffectTalk::Show(TalkPos(), type)) _followUI = eng::Handle<EffectTalk>(talk);
}

// Each path past the first checks reports to ZombieDead exactly once, and they differ in the
// delay: 2 s for the blackened death, the context's DelayDestoryTime if positive, else 0.
void ZombieController::OnDead(DamageContext& damageContext) {
    auto record = ZombieRecord();
    BattleState* fm = BattleState::Current();
    if (!record || !fm) return;
    if (SkillChooseInfo* gunLine = fm->SkillChooseInfo(FightManager::WeaponLineSkillId)) {
        if (damageContext.IsFromWeapon())
            SkillFactory::SkillModifier(gunLine->Id).OnZombieDead(*gunLine, damageContext);
        SkillFactory::WeaponSkill().OnZombieDead(*gunLine, damageContext);
    }
    if (damageContext.IsDeadBlank) {
        if (auto* skin = Skin()) {
            // The pose is frozen and the slots are tinted black, except those matched by name,
            // which keep their colour. This path returns early, so no puff is created.
            skin->TimeScale = 0;
            for (auto& slot : skin->Slots()) {
                const std::string& name = slot->Name();
                if (name.find("yan") != std::string::npos || name == "y" || name == "y1" || name == "y2" ||
                    name == "y3" || name == "y4")
                    continue;
                slot->Tint = eng::Color{0, 0, 0, 1};
            }
        }
        fm->ZombieDead(*record, 2);
        return;
    }
    auto* skin = Skin();
    // The longer death is drawn only if nothing has set a delay yet and the skin's animation is
    // running, so it neither overrides a handler's timing nor plays on a frozen skin.
    if (record->ConfigDataId() == 2 && eng::Mathf::Approximately(damageContext.DelayDestoryTime, 0) && skin &&
        skin->TimeScale > 0 && fm->Random().Range(0, 100) <= 20) {
        // Setting the delay here also sends this death into the delayed branch below, so the body
        // and the head both get 4 s.
        damageContext.DelayDestoryTime = 4;
        SetMoveAnim("");
        PlayTempAnim("yidong pen xue");
        SetStopMove("dead", false);
        if (eng::GameObject* head = eng::Templates::Instantiate("Prefabs/Fight/Zombie/2_tou", &fm->GetTransform())) {
            head->GetTransform().SetPosition(GetTransform().Position());
            head->GetTransform().SetRotation(0);
            eng::Object::Destroy(head, 4);
        }
        // The "dead" stop lifted above is put back after 2.67 s, which leaves about 1.33 s of the
        // 4 s delay with it on.
        Invoke("PenXueStopMove", 2.67f, [this] { PenXueStopMove(); });
    }
    if (damageContext.DelayDestoryTime > 0) {
        // The body stays for now, so the puff is left to OnDestroy, which checks this flag.
        _isDestoryPlayDeadEffect = true;
        fm->ZombieDead(*record, damageContext.DelayDestoryTime);
        return;
    }
    if (eng::GameObject* puff = EffectDead::Create(GetTransform().Position(), 0)) {
        // A boss gets a fixed scale, an elite the x scale of its own body, and the rest a value by
        // kind, such as 1.5 for kind 5.
        float scale = record->IsBoss       ? 4.0f
                      : record->IsJingYing ? GetTransform().LocalScale().X
                                           : DeadEffectScale(record->ConfigDataId());
        if (scale != 1.0f) puff->GetTransform().SetLocalScale(puff->GetTransform().LocalScale() * scale);
    }
    fm->ZombieDead(*record, 0);
}

void ZombieController::OnDestroy() {
    HealtherController::OnDestroy();
    // The bubble is a separate object that this one merely points at, so it has to be destroyed
    // explicitly.
    if (auto* talk = _followUI.Get()) eng::Object::Destroy(talk->GetGameObject());
    // Immediate deaths had their puff in OnDead, so the flag prevents a second one. The battle
    // check stops a new effect from being created once no battle is current.
    if (healther && healther->IsDead && _isDestoryPlayDeadEffect && BattleState::Current())
        EffectDead::Create(GetTransform().Position(), 0);
}

}  // namespace Main::Fight
