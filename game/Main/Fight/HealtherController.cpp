/*
 * Keeps the state of one fighting unit and turns requests from skills and effects into stops,
 * health changes, moves, facing and animation. Stop flags and facing are held per source or
 * priority, so several requests can overlap and releasing one leaves the others in force. Numbers
 * such as healing, speed and cooldown start from the unit's record and pass through hooks that may
 * change them. Handlers, crystals and effects are walked on copies, because a hook may alter the
 * lists. Callbacks that outlive a call hold a handle to the controller and do nothing once it is
 * gone.
 */
#include "Main/Fight/HealtherController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Base/Util/FloatNumeric.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/Effect/EffectModifer.h"
#include "Main/Fight/JingShi/JingShiCombineInst.h"
#include "Main/Fight/ZombieSkill/ISkillHandler.h"
#include "engine/log/Log.h"
#include "engine/res/Template.h"
#include "engine/tween/Tweens.h"

namespace Main::Fight {

namespace {

// A copy of the handler list: hooks may change it.
std::vector<std::shared_ptr<ISkillHandler>> Handlers(const HealtherPtr& healther) {
    if (!healther) return {};
    return healther->SkillHandlers;
}

// A copy of the battle's crystal groups.
JingShiCombineList Crystals() { return BattleState::CurrentJingShiCombines(); }

int ClampToInt(long long v) {
    // Callers add in 64 bits and narrow here, so a sum past the int range sticks at its end
    // instead of wrapping: 2147483647 + 1 stays 2147483647.
    return static_cast<int>(std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

HealtherController::HealtherController() = default;
HealtherController::~HealtherController() = default;

// ---- Lifecycle ----

void HealtherController::Awake() {
    if (eng::Transform* skin = GetTransform().TryFind(SkinChild))
        _skeletonAnimation =
            eng::Handle<eng::SkeletonAnimation>(skin->GetGameObject()->GetComponent<eng::SkeletonAnimation>());
    if (!EffectHolder())
        eng::Log::Warning("HealtherController on '" + GetGameObject()->Name() + "': no child \"Effect\"");
}

void HealtherController::Start() {
    if (!healther) return;
    for (auto& handler : Handlers(healther))
        if (handler) handler->OnInit(*this);
}

void HealtherController::OnDestroy() {
    // The hook is for units that died in a battle still present; one removed alive, or after the
    // battle is gone, skips it.
    if (healther && healther->IsDead && BattleState::Current())
        for (auto& handler : Handlers(healther))
            if (handler) handler->OnDeadDestory(*this);
    eng::Tweens::Kill(&GetTransform());
    // Kill can run the callback set in ManageTween, which erases from _tweens; walking a copy
    // keeps that from invalidating this loop.
    auto tweens = _tweens;
    for (auto& tween : tweens)
        if (tween) tween->Kill();
    _tweens.clear();
}

void HealtherController::Init() {
    if (auto* skin = Skin()) skin->TimeScale = 1.0f;
    _mapRotate.clear();
    _mapSkillIdFloatValues.clear();
    _mapSkillIdIntValues.clear();
    // Expiry timers of the cleared entries stop with them, so they never end a later effect.
    for (auto& [key, info] : _mapEffectInfos)
        if (info) StopExpiry(*info);
    _mapEffectInfos.clear();
    _hasNegativeEffect = false;
    // The flags are replaced directly rather than through SetStopMove and SetStopAttack, so no
    // handler or subclass hears of a recovery during the reset.
    _isStopMove = BoolValueCompose();
    _isStopAttack = BoolValueCompose();
    _isFroze = BoolValueCompose();
    _tempAnimName.clear();
    _moveAnimName.clear();
    _moveAnimTimeScale = 1.0f;
    // Counting down keeps the remaining indexes valid even if a child leaves the holder at once. A
    // child that lingers until the end of the frame is skipped by FindEffectChild, so its key can
    // be used again immediately.
    if (eng::Transform* holder = EffectHolder())
        for (int i = holder->ChildCount() - 1; i >= 0; --i) eng::Object::Destroy(holder->GetChild(i)->GetGameObject());
}

// ---- Stop flags ----

void HealtherController::SetStopMove(const std::string& fromKey, bool bStop) {
    // Compares the combined state, not the one source. With "defeat" and "froze" both set,
    // releasing "defeat" leaves the unit stopped and tells nobody; releasing "froze" after it
    // triggers OnRecoveryMove.
    const bool before = _isStopMove.Get();
    const bool after = _isStopMove.Set(fromKey, bStop);
    if (before == after) return;
    for (auto& handler : Handlers(healther)) {
        if (!handler) continue;
        if (after)
            handler->OnStopMove(*this);
        else
            handler->OnRecoveryMove(*this);
    }
}

void HealtherController::SetStopAttack(const std::string& fromKey, bool bStop) {
    const bool before = _isStopAttack.Get();
    const bool after = _isStopAttack.Set(fromKey, bStop);
    if (before == after) return;
    // Attack stops go to the controller's own virtual hooks, whereas move stops go to the skill
    // handlers.
    if (after)
        OnStopAttack();
    else
        OnResumeAttack();
}

// ---- Health ----

void HealtherController::AddHealth(int add) {
    if (!healther || healther->IsDead) return;
    FloatNumeric value(static_cast<float>(add));
    if (add > 0) {
        if (auto* battle = BattleState::Current()) battle->AddHealthModifier(*this, value);
        // Healing passes the battle's hook first and then the crystals; a reduction, or an add of
        // 0, passes only the crystals' reduce hook.
        for (auto& group : Crystals())
            if (group && group->JingShiModifier) group->JingShiModifier->OnModifyAddHealth(*group, *this, value);
    } else {
        for (auto& group : Crystals())
            if (group && group->JingShiModifier) group->JingShiModifier->OnModifyReduceHealth(*group, *this, value);
    }
    const int v = RoundHalfEven(static_cast<double>(value.Update()));
    const int oldHealth = healther->Health;
    // Only the upper end is held to HealthMax. Health may reach 0 or less here without Die being
    // called. The hook below gets the amount before the cap: at 95 of 100 with v = 10, Health
    // becomes 100 and OnHealthChange still receives 10.
    healther->Health = std::min(healther->HealthMax, ClampToInt(static_cast<long long>(oldHealth) + v));
    // Tests v, not add, since the hooks may have changed the sign. Negating the smallest int would
    // overflow, so the largest int is reported for it.
    if (v < 0) OnReduceHealth(v == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -v);
    OnHealthChange(oldHealth, healther->Health, v);
}

void HealtherController::AddInitHealth(int add) {
    if (!healther || healther->IsDead) return;
    // Current health is left alone: 80 of 100 with add 20 becomes 80 of 120.
    healther->HealthMax = ClampToInt(static_cast<long long>(healther->HealthMax) + add);
}

// ---- Forced movement ----

void HealtherController::MoveTo(const std::string& source, const eng::Vector3& target, float duration, eng::Ease ease) {
    SetStopMove(source, true);
    // The unit may be destroyed while the tween runs, so the callback goes through a handle
    // instead of a bare this.
    eng::Handle<HealtherController> self(this);
    auto tween = eng::Tweens::LocalMove(GetGameObject(), target, duration);
    tween->SetEase(ease);
    tween->OnComplete([self, source] {
        if (auto* c = self.Get()) c->SetStopMove(source, false);
    });
}

void HealtherController::Defeat(const eng::Vector3& direction, float distance, float duration) {
    if (!healther || healther->IsBoss || healther->IsJingYing || IsFroze()) return;
    // The first handler that returns true cancels the knock-back, and later handlers are not
    // asked.
    for (auto& handler : Handlers(healther))
        if (handler && handler->OnPrevDefeat(*this)) return;
    // MoveTo holds the "defeat" source until its tween completes, so the stop flag doubles as the
    // mark of a running knock-back.
    if (_isStopMove.Has("defeat")) return;
    MoveTo("defeat", GetTransform().Position() + direction * distance, duration, eng::Ease::OutQuint);
}

// Unlike Defeat, this asks no handler and also moves frozen units; bosses and elites are spared
// only when bIgnoreBoss is true.
void HealtherController::DefeatForce(const eng::Vector3& direction, float distance, float duration, bool bIgnoreBoss) {
    if (bIgnoreBoss && healther && (healther->IsBoss || healther->IsJingYing)) return;
    if (_isStopMove.Has("defeat")) return;
    MoveTo("defeat", GetTransform().Position() + direction * distance, duration, eng::Ease::OutQuint);
}

void HealtherController::Transfer(const eng::Vector3& position) {
    const float duration = eng::Vector3::Distance(GetTransform().Position(), position) / 6.0f;
    MoveTo("transfer", position, duration, eng::Ease::OutQuad);
}

void HealtherController::SetMoveInControl(float controlTime) {
    eng::Handle<HealtherController> self(this);
    Invoke("OnMoveControlFinish", controlTime, [self] {
        auto* c = self.Get();
        if (!c) return;
        // The handlers are read when the timer fires, so one added after SetMoveInControl is told
        // too.
        for (auto& handler : Handlers(c->healther))
            if (handler) handler->OnMoveControlFinish(*c);
    });
}

// ---- Facing ----

bool HealtherController::SetRotate(int priority, bool bLeft) {
    _mapRotate[priority] = bLeft;
    UpdateRotate();
    return IsRotateLeft();
}

void HealtherController::UpdateRotate() {
    // With no request left, the skin keeps the scale it had.
    if (_mapRotate.empty()) return;
    eng::Transform* skin = GetTransform().TryFind(SkinChild);
    if (!skin) return;
    // The map is sorted by priority, so its first entry is the lowest number: Attack (0) left and
    // Move (1) right gives left, and removing Attack turns the unit right.
    const bool left = _mapRotate.begin()->second;
    skin->SetLocalScale(left ? eng::Vector3{-1, 1, 1} : eng::Vector3{1, 1, 1});
}

bool HealtherController::IsRotateLeft() const { return !_mapRotate.empty() && _mapRotate.begin()->second; }

void HealtherController::RemoveRotate(int priority) {
    _mapRotate.erase(priority);
    UpdateRotate();
}

// ---- Animation and speed ----

void HealtherController::QueueMoveAnimAfter(const eng::TrackEntryPtr&) {
    auto* skin = Skin();
    if (!skin || _moveAnimName.empty()) return;
    eng::Handle<HealtherController> self(this);
    // The speed is applied when the entry starts, not when it is queued, so a change made during
    // the animation before it still counts.
    if (auto next = skin->AddAnimation(0, _moveAnimName, true, 0))
        next->OnStart([self](eng::TrackEntry& e) {
            if (auto* c = self.Get()) e.TimeScale = c->_moveAnimTimeScale;
        });
}

eng::TrackEntryPtr HealtherController::PlayTempAnim(const std::string& name) {
    auto* skin = Skin();
    if (!skin || !skin->HasAnimation(name)) return nullptr;
    // While this name is set, PlayMoveAnim does not replace the running animation and
    // OnUpdateMoveAnimSpeed leaves its speed alone.
    _tempAnimName = name;
    auto entry = skin->SetAnimation(0, name, false);
    if (!entry) return nullptr;
    eng::Handle<HealtherController> self(this);
    entry->OnComplete([self, name](eng::TrackEntry&) {
        // A newer temporary animation may have taken over by now; the comparison stops the older
        // one's callback from clearing the newer name.
        if (auto* c = self.Get())
            if (c->_tempAnimName == name) c->_tempAnimName.clear();
    });
    QueueMoveAnimAfter(entry);
    return entry;
}

eng::TrackEntryPtr HealtherController::PlayAttackAnim(const std::string& name, float) { return PlayTempAnim(name); }

void HealtherController::PlayMoveAnim(const std::string& name) {
    auto* skin = Skin();
    // Asking for the current name again does nothing, so a looping move animation is not restarted
    // by repeated calls.
    if (!skin || name == _moveAnimName) return;
    _moveAnimName = name;
    if (_tempAnimName.empty()) {
        if (auto entry = skin->SetAnimation(0, name, true)) entry->TimeScale = _moveAnimTimeScale;
        return;
    }
    auto current = skin->Current(0);
    if (current && current->Next()) return;
    QueueMoveAnimAfter(current);
}

void HealtherController::OnUpdateMoveAnimSpeed() {
    auto* skin = Skin();
    if (!skin || !_tempAnimName.empty()) return;
    if (auto current = skin->Current(0)) current->TimeScale = _moveAnimTimeScale;
}

void HealtherController::UpdateSpeed() {
    // Written as a negated test so that NaN is refused along with zero and negatives; the division
    // by InitSpeed below relies on it.
    if (!healther || !(healther->InitSpeed > 0.0f)) return;
    FloatNumeric value(healther->InitSpeed);
    for (auto& info : EffectInfoList())
        if (info->effectModifer) info->effectModifer->OnModifyMoveSpeed(*info, *this, value);
    healther->FinalSpeed = std::max(value.Update(), 0.0f);
    // Keeps the steps in line with the ground covered: InitSpeed 2 slowed to 1 gives a time scale
    // of 0.5. Negative speeds were raised to 0 above, which holds the animation still.
    _moveAnimTimeScale = healther->FinalSpeed / healther->InitSpeed;
    OnUpdateMoveAnimSpeed();
}

float HealtherController::AttackCdTime() {
    // Computed afresh on each call. HealtherAttackAI reads it once per attack, so an effect that
    // starts during a cooldown changes the next one, not the one running.
    FloatNumeric value(healther ? healther->FinalAttackCdTime() : 1.0f);
    for (auto& info : EffectInfoList())
        if (info->effectModifer) info->effectModifer->OnModifyAttackCd(*info, *this, value);
    return value.Update();
}

// ---- Size measures ----

float HealtherController::SkinWidth() const {
    auto* skin = Skin();
    // The fallback equals the divisor in EffectScale, so a unit without a skeleton gets scale 1.
    return skin ? skin->Bounds().Width() : DefaultSkinSize;
}

float HealtherController::SkinHeight() const {
    auto* skin = Skin();
    return skin ? skin->Bounds().Height() : DefaultSkinSize;
}

eng::Vector3 HealtherController::TouDingLocalPos() const {
    eng::Transform* top = GetTransform().TryFind(TouDingChild);
    return top ? top->LocalPosition() : eng::Vector3{0, 1.2f, 0};
}

float HealtherController::EffectScale() const { return SkinWidth() / DefaultSkinSize; }

eng::Vector3 HealtherController::EffectScaleVec(float min, float max) const {
    // std::clamp needs min no greater than max. A skin twice the default width with limits 0.5 and
    // 1.5 yields 1.5.
    const float s = std::clamp(EffectScale(), min, max);
    return {s, s, 0};
}

// ---- Scratch values ----

float HealtherController::SkillFloatValue(int skillId) const {
    // Uses find because operator[] would insert a 0 and make HasSkillFloatValue report a value
    // that was never set.
    auto it = _mapSkillIdFloatValues.find(skillId);
    return it == _mapSkillIdFloatValues.end() ? 0.0f : it->second;
}

int HealtherController::SkillIntValue(int skillId) const {
    auto it = _mapSkillIdIntValues.find(skillId);
    return it == _mapSkillIdIntValues.end() ? 0 : it->second;
}

// ---- Effect holder ----

eng::Transform* HealtherController::EffectHolder() const { return GetTransform().TryFind(EffectChild); }

eng::Transform* HealtherController::FindEffectChild(const std::string& key) const {
    eng::Transform* holder = EffectHolder();
    if (!holder) return nullptr;
    // A child already asked to go at the end of the frame counts as gone.
    for (int i = 0; i < holder->ChildCount(); ++i) {
        eng::Transform* child = holder->GetChild(i);
        if (child->GetGameObject()->Name() == key && !child->GetGameObject()->IsDestroying()) return child;
    }
    return nullptr;
}

eng::GameObject* HealtherController::AddEffectObject(const std::string& key, const std::string& templatePath) {
    // A key has one object at a time: a second call returns the existing child and does not look
    // at templatePath.
    if (eng::Transform* child = FindEffectChild(key)) return child->GetGameObject();
    eng::Transform* holder = EffectHolder();
    if (!holder) return nullptr;
    eng::GameObject* made = eng::Templates::Instantiate(templatePath, holder, false);
    // The name is what FindEffectChild searches by, so without it the copy could be neither reused
    // nor removed by key.
    if (made) made->SetName(key);
    return made;
}

eng::GameObject* HealtherController::AddEffectChild(const std::string& key) {
    if (eng::Transform* child = FindEffectChild(key)) return child->GetGameObject();
    eng::Transform* holder = EffectHolder();
    return holder ? eng::GameObject::Create(key, holder) : nullptr;
}

void HealtherController::RemoveEffectObject(const std::string& key, float delay) {
    if (eng::Transform* child = FindEffectChild(key)) eng::Object::Destroy(child->GetGameObject(), delay);
}

bool HealtherController::HasEffectObject(const std::string& key) const { return FindEffectChild(key) != nullptr; }

// ---- Tweens ----

void HealtherController::ManageTween(const eng::TweenPtr& tween) {
    if (!tween) return;
    _tweens.push_back(tween);
    eng::Handle<HealtherController> self(this);
    // The tween stores this callback, so capturing the shared pointer would make the tween own
    // itself and never be freed.
    std::weak_ptr<eng::Tween> weak = tween;
    tween->OnKill([self, weak] {
        auto* c = self.Get();
        if (!c) return;
        auto t = weak.lock();
        auto& list = c->_tweens;
        list.erase(std::remove_if(list.begin(), list.end(), [&](const eng::TweenPtr& p) { return !p || p == t; }),
                   list.end());
    });
}

// Hits, CheckHit, DisplayDamage and Die: HealtherControllerDamage.cpp.

}  // namespace Main::Fight
