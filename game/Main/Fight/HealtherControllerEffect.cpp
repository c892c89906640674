// Status effects and status flags of a unit.
#include <algorithm>

#include "Base/Util/FloatNumeric.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/Effect/EffectModifer.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/JingShi/JingShiCombineInst.h"
#include "Main/Fight/ZombieSkill/ISkillHandler.h"

namespace Main::Fight {

namespace {

// Returns a copy of the list, so a handler that adds or removes handlers during its own hook
// cannot invalidate the loop in AnyHandler, and the shared pointers keep each handler alive until
// the loop ends.
std::vector<std::shared_ptr<ISkillHandler>> Handlers(const HealtherPtr& healther) {
    if (!healther) return {};
    return healther->SkillHandlers;
}

// Stops at the first handler that answers true, so later handlers are not asked and any side
// effects of their hooks do not happen. A null unit counts as no objection.
template <class Ask>
bool AnyHandler(const HealtherPtr& healther, Ask ask) {
    for (auto& handler : Handlers(healther))
        if (handler && ask(*handler)) return true;
    return false;
}

}  // namespace

// Linear search in insertion order. AddEffect overwrites an existing key in place, so a key occurs
// at most once.
EffectInfoPtr HealtherController::FindEffect(const std::string& key) const {
    for (auto& [k, info] : _mapEffectInfos)
        if (k == key) return info;
    return nullptr;
}

// Builds a separate list, so a caller can remove effects while walking it.
std::vector<EffectInfoPtr> HealtherController::EffectInfoList() const {
    std::vector<EffectInfoPtr> list;
    list.reserve(_mapEffectInfos.size());
    for (auto& [key, info] : _mapEffectInfos)
        if (info) list.push_back(info);
    return list;
}

bool HealtherController::HasEffect(const std::string& key) const { return FindEffect(key) != nullptr; }

// An empty timer name means that no timer is pending, which makes a second call harmless.
void HealtherController::StopExpiry(EffectInfo& info) {
    if (info.expiryTimer.empty()) return;
    CancelInvoke(info.expiryTimer);
    info.expiryTimer.clear();
}

void HealtherController::AddEffect(const std::string& key, float duration,
                                   std::shared_ptr<EffectModifer> effectModifer) {
    if (!effectModifer || !healther) return;
    const bool negative = effectModifer->IsNegative();
    if (negative && healther->IsIgnoreNagetiveEffect) return;
    // The checks run in a fixed order: immunity, the modifier's own hook, the unit's handlers,
    // then armour. An effect refused by an earlier check therefore costs no armour.
    if (effectModifer->OnPrevEffect(key, *this)) return;
    if (AnyHandler(healther, [&](ISkillHandler& h) { return h.OnPrevEffect(*this, negative); })) return;
    // Armour: one point blocks one effect of any kind; the counter stops at 0.
    const int armor = healther->Armor;
    // With Armor 2 the effect is dropped and 1 point remains; with Armor 0 both tests fail and the
    // effect goes on.
    if (armor > 0) healther->Armor = armor - 1;
    if (armor >= 1) return;

    // A replaced entry keeps what it started; only its timer stops. Its end hook is not called.
    EffectInfoPtr old = FindEffect(key);
    if (old) StopExpiry(*old);

    // The group modifiers adjust d in turn, and d.Update() below yields the duration that is
    // stored and timed.
    FloatNumeric d(duration);
    for (auto& group : JingShiCombineList(BattleState::CurrentJingShiCombines()))
        if (group && group->JingShiModifier) group->JingShiModifier->OnModifyNagativeEffectDuration(*group, d);

    auto info = std::make_shared<EffectInfo>();
    info->key = key;
    info->effectModifer = effectModifer;
    info->duration = d.Update();
    auto slot = std::find_if(_mapEffectInfos.begin(), _mapEffectInfos.end(), [&](auto& e) { return e.first == key; });
    if (slot != _mapEffectInfos.end())
        slot->second = info;
    else
        _mapEffectInfos.emplace_back(key, info);

    // The entry is already in the list here, so the start hook can find it, and may also remove or
    // replace it. That is why the timer below is set only if this entry is still the current one.
    // A final duration of 0 or less gets no timer, and the effect stays until it is removed or
    // replaced.
    effectModifer->OnStartEffect(*info, *this);

    if (info->duration > 0.0f && FindEffect(key) == info) {
        // The timer belongs to this entry alone: its name is unique, and it ends only this entry.
        info->expiryTimer = "RemoveEffect:" + key + "#" + std::to_string(++_effectSerial);
        // A weak pointer keeps the pending timer from prolonging the life of an entry that has
        // been removed or replaced.
        std::weak_ptr<EffectInfo> weak = info;
        Invoke(info->expiryTimer, info->duration, [this, key, weak] {
            auto entry = weak.lock();
            if (!entry || FindEffect(key) != entry) return;
            // The timer is already firing, so its name is cleared first and RemoveEffect does not
            // try to cancel it.
            entry->expiryTimer.clear();
            RemoveEffect(key);
        });
    }
    if (negative) _hasNegativeEffect = true;
}

void HealtherController::RemoveEffect(const std::string& key) {
    auto slot = std::find_if(_mapEffectInfos.begin(), _mapEffectInfos.end(), [&](auto& e) { return e.first == key; });
    if (slot == _mapEffectInfos.end()) return;
    // This copy keeps the entry alive after the erase, for the end hook. Erasing first means that
    // the hook sees a list without the effect, and a nested RemoveEffect with the same key returns
    // at once.
    EffectInfoPtr info = slot->second;
    _mapEffectInfos.erase(slot);
    if (info) {
        StopExpiry(*info);
        if (info->effectModifer) info->effectModifer->OnEndEffect(*info, *this);
    }
    // The key also names the unit's continuing treatment and the visual object, so both go with
    // the entry.
    if (healther) healther->RemoveContinusTreatEffectKey(key);
    RemoveEffectObject(key, 0);
    if (_mapEffectInfos.empty()) _hasNegativeEffect = false;
}

// ---- Status flags ----

void HealtherController::ApplyStatusVisual(bool on, const std::string& child, const std::string& templatePath,
                                           const eng::Vector3& localPos, float scale) {
    if (!on) {
        RemoveEffectObject(child, 0);
        return;
    }
    if (eng::GameObject* visual = AddEffectObject(child, templatePath)) {
        visual->GetTransform().SetLocalPosition(localPos);
        visual->GetTransform().SetLocalScale({scale, scale, 0});
    }
}

// Resuming sets the speed to 1, not to an earlier value. A dead unit's skeleton is left as it is.
void HealtherController::SetSkeletonHeld(bool held) {
    if (healther && healther->IsDead) return;
    if (auto* skin = Skin()) skin->TimeScale = held ? 0.0f : 1.0f;
}

void HealtherController::SetFroze(const std::string& fromKey, bool b) {
    // A handler that answers true ends the call before the flag, the stops or the visual change.
    if (AnyHandler(healther, [&](ISkillHandler& h) { return h.OnPrevFroze(*this); })) return;
    // From here on the result of Set decides, not b, since several sources can hold the flag under
    // their own keys.
    const bool frozen = _isFroze.Set(fromKey, b);
    SetStopMove("froze", frozen);
    SetStopAttack("froze", frozen);
    if (frozen) {
        if (eng::GameObject* visual = AddEffectObject("froze", "Prefabs/Fight/EffectFroze")) {
            // A skin 1.17 wide gives scale 0.5; from about 1.64 wide the cap of 0.7 applies.
            const float s = std::min(SkinWidth() / 1.17f * 0.5f, 0.7f);
            visual->GetTransform().SetLocalScale({s, s, 0});
        }
    } else {
        RemoveEffectObject("froze", 0);
    }
    SetSkeletonHeld(frozen);
}

void HealtherController::ClearFroze() {
    // Works on its own copy of the keys, because SetFroze changes the set during the loop.
    const std::set<std::string> keys = _isFroze.Keys();
    for (const auto& key : keys) SetFroze(key, false);
}

void HealtherController::SetVertigo(const std::string& fromKey, bool b) {
    if (AnyHandler(healther, [&](ISkillHandler& h) { return h.OnPrevVertigo(*this); })) return;
    const bool held = _isVertigo.Set(fromKey, b);
    // The stop flags share one source: the first stun to end frees movement and attacks.
    SetStopMove("vertigo", b);
    SetStopAttack("vertigo", b);
    // The visual follows held, unlike the stops above. A skin twice the default size gives 2,
    // limited to 1.5; half the size gives 0.5, raised to 1.
    ApplyStatusVisual(held, "vertigo", "Prefabs/Fight/Vertigo", TouDingLocalPos(),
                      std::clamp(SkinWidth() / DefaultSkinSize, 1.0f, 1.5f));
    SetSkeletonHeld(held);
}

void HealtherController::SetMaBi(const std::string& fromKey, bool b) {
    if (AnyHandler(healther, [&](ISkillHandler& h) { return h.OnPrevMaBi(*this); })) return;
    const bool held = _isMabi.Set(fromKey, b);
    // The stops are registered under fromKey, not a shared name, so a source must pass the same
    // key to lift its own.
    SetStopMove(fromKey, b);
    SetStopAttack(fromKey, b);
    ApplyStatusVisual(held, "mabi", "Prefabs/Fight/MaBi", {0, 0.5f, 0},
                      std::clamp(SkinWidth() / DefaultSkinSize, 0.6f, 1.5f));
    SetSkeletonHeld(held);
}

void HealtherController::SetYinRan(const std::string& fromKey, bool b) {
    const bool held = _isYinRan.Set(fromKey, b);
    // The bonus is cleared only once Set reports the flag as off, not whenever one source ends.
    if (!held && healther) healther->YinRanAddPct = 0.0f;
    ApplyStatusVisual(held, "yinran", "Prefabs/Fight/YinRan", TouDingLocalPos(),
                      std::clamp(SkinWidth() / DefaultSkinSize, 1.0f, 1.5f));
}

void HealtherController::SetLiuXue(const std::string& fromKey, bool b) {
    const bool held = _isLiuXue.Set(fromKey, b);
    if (!held) {
        RemoveEffectObject("liuxue", 0);
        return;
    }
    // Placed 0.3 above the skin's height, so a skin 1.5 high puts it at y 1.8.
    if (eng::GameObject* visual = AddEffectObject("liuxue", "Prefabs/Fight/LiuXue"))
        visual->GetTransform().SetLocalPosition({0, SkinHeight() + 0.3f, 0});
}

// Strips all armour at once, where a blocked effect takes one point. A unit without armour gets no
// visual either.
void HealtherController::PoJia() {
    if (!healther || healther->Armor <= 0) return;
    healther->Armor = 0;
    if (eng::GameObject* visual = AddEffectObject("pj", "Prefabs/Fight/ZombieSkill/PoDun"))
        visual->GetTransform().SetLocalPosition({0, 1, 0});
}

}  // namespace Main::Fight
