#pragma once
// The component of a fighting unit: stop flags, healing, forced moves, facing, animation, scratch values,
// the "Effect" holder, managed tweens, status effects and the entry of hits.
//
// Children it binds: "Skin" (optional, skeletal animation), "Effect" (holder of effect visuals and ticking
// components, one child per key), "TouDing" (optional, top of the head).
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Main/Fight/BoolValueCompose.h"
#include "Main/Fight/Effect/EffectInfo.h"
#include "Main/Fight/Healther.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/tween/Tween.h"

namespace Main::Fight {

class DamageContext;
class EffectModifer;

// Facing request priorities: the lowest present decides.
enum class RotatePriority : int { Attack = 0, Move = 1 };

class HealtherController : public eng::Component {
public:
    static constexpr const char* SkinChild = "Skin";
    static constexpr const char* EffectChild = "Effect";
    static constexpr const char* TouDingChild = "TouDing";
    static constexpr float DefaultSkinSize = 1.160801f;
    // The child paths a unit's template provides for this controller.
    struct BoundChild {
        const char* Path;
        bool Required;
    };
    static constexpr BoundChild BoundChildren[] = {{SkinChild, false}, {EffectChild, true}, {TouDingChild, false}};

    // Running effects in insertion order (replacing a key keeps its place).
    using EffectTable = std::vector<std::pair<std::string, EffectInfoPtr>>;

    HealtherController();
    ~HealtherController() override;

    HealtherPtr healther;  // set by the creator before the unit starts

    // ---- Stop flags (sources: "dead", "defeat", "transfer", "froze", "vertigo", effect keys) ----
    // Listeners hear only when the combined state changes.
    void SetStopMove(const std::string& fromKey, bool bStop);
    void SetStopAttack(const std::string& fromKey, bool bStop);
    bool IsStopMove() const { return _isStopMove.Get(); }
    bool IsStopAttack() const { return _isStopAttack.Get(); }
    bool IsFroze() const { return _isStopMove.Has("froze"); }

    // ---- Health ----
    // Heals (negative: reduces) through the battle's heal hook and the crystals; never kills.
    void AddHealth(int add);
    // A living unit's HealthMax grows by add.
    void AddInitHealth(int add);

    // ---- Forced movement ----
    // Knock-back by distance over duration seconds; bosses, elites, frozen units and handler vetoes are
    // immune, and a running knock-back is not restarted.
    void Defeat(const eng::Vector3& direction, float distance, float duration);
    void DefeatForce(const eng::Vector3& direction, float distance, float duration, bool bIgnoreBoss);
    // Moves to a local position at 6 units per second.
    void Transfer(const eng::Vector3& position);
    // After controlTime seconds the handlers get OnMoveControlFinish.
    void SetMoveInControl(float controlTime);

    // ---- Facing: the request with the lowest priority number wins ----
    // Returns the facing now in force (true: left).
    bool SetRotate(int priority, bool bLeft);
    bool SetRotate(RotatePriority priority, bool bLeft) { return SetRotate(static_cast<int>(priority), bLeft); }
    void UpdateRotate();
    bool IsRotateLeft() const;
    void RemoveRotate(int priority);
    void RemoveRotate(RotatePriority priority) { RemoveRotate(static_cast<int>(priority)); }

    // ---- Animation and speed ----
    void PlayMoveAnim(const std::string& name);
    eng::TrackEntryPtr PlayTempAnim(const std::string& name);
    virtual eng::TrackEntryPtr PlayAttackAnim(const std::string& name, float cdTime);
    void SetMoveAnim(const std::string& name) { _moveAnimName = name; }
    void OnUpdateMoveAnimSpeed();
    void UpdateSpeed();
    // The record's attack cooldown through every running effect (seconds).
    float AttackCdTime();

    // ---- Size measures (world units) ----
    float SkinWidth() const;
    float SkinHeight() const;
    eng::Vector3 TouDingLocalPos() const;
    eng::Vector3 EffectScaleVec(float min, float max) const;
    float EffectScale() const;
    eng::SkeletonAnimation* Skin() const { return _skeletonAnimation.Get(); }

    // ---- Per-skill scratch values (0 when unset; Has* tells unset from 0) ----
    void SetSkillFloatValue(int skillId, float value) { _mapSkillIdFloatValues[skillId] = value; }
    float AddSkillFloatValue(int skillId, float add) { return _mapSkillIdFloatValues[skillId] += add; }
    float SkillFloatValue(int skillId) const;
    bool HasSkillFloatValue(int skillId) const { return _mapSkillIdFloatValues.count(skillId) > 0; }
    void SetSkillIntValue(int skillId, int value) { _mapSkillIdIntValues[skillId] = value; }
    int AddSkillIntValue(int skillId, int add) { return _mapSkillIdIntValues[skillId] += add; }
    int SkillIntValue(int skillId) const;
    bool HasSkillIntValue(int skillId) const { return _mapSkillIdIntValues.count(skillId) > 0; }

    // ---- Effect holder ----
    eng::Transform* EffectHolder() const;
    // The holder's child named key, else a copy of the template there named key; null (logged) when the
    // template is missing.
    eng::GameObject* AddEffectObject(const std::string& key, const std::string& templatePath);
    // The holder's child named key, else a new empty child named key.
    eng::GameObject* AddEffectChild(const std::string& key);
    void RemoveEffectObject(const std::string& key, float delay);
    bool HasEffectObject(const std::string& key) const;
    // The first T anywhere under the holder, whatever its child's name; only when none, a new child named
    // key with a T.
    template <class T>
    T* AddEffectComponent(const std::string& key);
    // The T on the holder's child named key, or null.
    template <class T>
    T* GetEffectComponent(const std::string& key) const;

    // Keeps the tween until it completes or is killed; the destroy step kills the live ones.
    void ManageTween(const eng::TweenPtr& tween);

    // ---- Status effects ----
    void AddEffect(const std::string& key, float duration, std::shared_ptr<EffectModifer> effectModifer);
    void RemoveEffect(const std::string& key);
    bool HasEffect(const std::string& key) const;
    const EffectTable& EffectInfos() const { return _mapEffectInfos; }
    bool HasNegativeEffect() const { return _hasNegativeEffect; }
    // A copy of the running entries, safe to walk while hooks change the table.
    std::vector<EffectInfoPtr> EffectInfoList() const;

    // Freeze is held per source ("froze" for the plain call): the unit thaws when the last source ends.
    void SetFroze(bool b) { SetFroze("froze", b); }
    void SetFroze(const std::string& fromKey, bool b);
    // Releases every freeze source at once (a freeze shattered from outside); running freeze effects end
    // on their own time as before.
    void ClearFroze();
    void SetVertigo(const std::string& fromKey, bool b);
    void SetMaBi(const std::string& fromKey, bool b);
    void SetYinRan(const std::string& fromKey, bool b);
    void SetLiuXue(const std::string& fromKey, bool b);
    // Armour break: armour above 0 becomes 0.
    void PoJia();
    bool IsVertigo() const { return _isVertigo.Get(); }
    bool IsYinRan() const { return _isYinRan.Get(); }
    bool IsMaBi() const { return _isMabi.Get(); }
    bool IsLiuXue() const { return _isLiuXue.Get(); }

    // ---- Hits ----
    // Every hit on this unit ends here: hit test, hooks, crit, resistance, armour, defence, shield or health,
    // texts, knock-back or death (HealtherControllerDamage.cpp). A dead unit ignores it.
    void Damage(DamageContext& damageContext);
    // Whether this unit's own attack hits now: always without running effects, else a draw of 1..99 against
    // the hit chance the effects leave of 100.
    bool CheckHit();
    // The red hit flash: the skeleton tinted red for 0.2 s; hits during it do not restart it.
    eng::Routine DisplayDamage();
    bool IsShowingDamageEffect() const { return _isShowingDamageEffect; }

    // Resets the controller for a new battle (the house lives across battles; other units are fresh).
    virtual void Init();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    virtual void OnStopAttack() {}
    virtual void OnResumeAttack() {}
    virtual void OnReduceHealth(int /*reduce*/) {}
    virtual void OnDead(DamageContext&) {}
    virtual void OnDamage(DamageContext&) {}
    virtual void OnHealthChange(int /*oldHealth*/, int /*newHealth*/, int /*add*/) {}

    // Marks the unit dead: effects', handlers', weapon skill's and crystals' death hooks, both stop flags
    // "dead" (without notifications), then OnDead. Once only.
    void Die(DamageContext& damageContext);

    eng::Handle<eng::SkeletonAnimation> _skeletonAnimation;
    BoolValueCompose _isStopMove, _isStopAttack, _isLiuXue, _isVertigo, _isYinRan, _isMabi, _isFroze;
    std::string _tempAnimName;
    std::string _moveAnimName;
    float _moveAnimTimeScale = 1.0f;
    bool _isShowingDamageEffect = false;
    std::map<int, bool> _mapRotate;  // priority -> facing left
    std::map<int, float> _mapSkillIdFloatValues;
    std::map<int, int> _mapSkillIdIntValues;
    EffectTable _mapEffectInfos;
    bool _hasNegativeEffect = false;
    std::vector<eng::TweenPtr> _tweens;

private:
    class DamagePipeline;  // the stages of Damage (HealtherControllerDamage.cpp)
    EffectInfoPtr FindEffect(const std::string& key) const;
    void StopExpiry(EffectInfo& info);
    eng::Transform* FindEffectChild(const std::string& key) const;
    void MoveTo(const std::string& source, const eng::Vector3& target, float duration, eng::Ease ease);
    void ApplyStatusVisual(bool on, const std::string& child, const std::string& templatePath,
                           const eng::Vector3& localPos, float scale);
    void SetSkeletonHeld(bool held);
    void QueueMoveAnimAfter(const eng::TrackEntryPtr& entry);
    uint64_t _effectSerial = 0;
};

template <class T>
T* HealtherController::AddEffectComponent(const std::string& key) {
    eng::Transform* holder = EffectHolder();
    if (!holder) return nullptr;
    if (T* found = holder->GetGameObject()->GetComponentInChildren<T>(true)) return found;
    eng::GameObject* child = eng::GameObject::Create(key, holder);
    return child->AddComponent<T>();
}

template <class T>
T* HealtherController::GetEffectComponent(const std::string& key) const {
    eng::Transform* child = FindEffectChild(key);
    return child ? child->GetGameObject()->GetComponent<T>() : nullptr;
}

}  // namespace Main::Fight
