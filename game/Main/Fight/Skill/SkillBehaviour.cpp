/*
 * Gives a skill object its row and learned state in Awake, then serves as the path its hits take.
 * A hit starts in OnCauseDamage, either from a subclass or from the physics step's repeated
 * damage, takes its amount from the hero and ends in Damage, which attaches the source flags.
 * Awake has to run before the other methods, since they read the row and the learned state without
 * checking them, apart from ContinueDamage. Repeated damage stays off until SetDamageInterval
 * creates the unit list.
 */
#include "Main/Fight/Skill/SkillBehaviour.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Base/Util/TablesUtil.h"
#include "Gen/Tables.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/DamageFromContext.h"
#include "Main/Fight/Effect/EffectExplosion.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/Role/RoleInst.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/res/Template.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

namespace Main::Fight {

namespace {
constexpr float Rad2Deg = 57.29578f;
}  // namespace

SkillBehaviour::SkillBehaviour() : _fromContext(std::make_shared<DamageFromContext>()) {}

SkillBehaviour::~SkillBehaviour() = default;

eng::GameObject* SkillBehaviour::Instantiate(const std::string& templatePath, const eng::Vector3& localPos,
                                             eng::Transform* parent) {
    // With neither a parent nor a battle the parent stays null and is passed on as such.
    if (!parent)
        if (BattleState* fm = BattleState::Current()) parent = &fm->GetTransform();
    eng::GameObject* object = eng::Templates::Instantiate(templatePath, parent);  // logs a missing one
    if (!object) return nullptr;
    object->GetTransform().SetLocalPosition(localPos);
    object->GetTransform().SetLocalRotation(0);
    return object;
}

void SkillBehaviour::Awake() {
    // A missing row throws: an object of an unknown skill cannot be made.
    _skill = &Base::Util::TablesUtil::Tables().TbSkill().Get(SkillId());
    // The lookup uses the main row's id, so a sub row's object sees the choices made for its main
    // skill. The fallback is built from the row's own id and owned by this object, which keeps the
    // raw pointer valid for the object's lifetime.
    _skillChooseInfo = BattleState::Current() ? BattleState::Current()->SkillChooseInfo(_skill->MainId) : nullptr;
    if (!_skillChooseInfo) {
        _ownChooseInfo = std::make_unique<SkillChooseInfo>(_skill->Id);
        _skillChooseInfo = _ownChooseInfo.get();
    }
}

void SkillBehaviour::OnDestroy() {
    eng::Tweens::Kill(eng::TweenTarget(&GetTransform()));
    if (_tweenerDestoryKill) _tweenerDestoryKill->Kill();
    _tweenerDestoryKill.reset();
}

void SkillBehaviour::FixedUpdate() { ContinueDamage(); }

float SkillBehaviour::MoveSpeed() {
    if (_skill->Speed > 0) return _skillChooseInfo->MoveSpeed(*_skill);
    return _skillChooseInfo->MoveSpeed(_skillChooseInfo->Skill());
}

// Does nothing when there is no battle or its hero is not a RoleInst, as the amount comes from the
// hero.
void SkillBehaviour::OnCauseDamage(HealtherController& healtherController) {
    BattleState* battle = BattleState::Current();
    auto role = battle ? std::dynamic_pointer_cast<RoleInst>(battle->RoleHealther()) : nullptr;
    if (!role) return;
    DamageContext damage = role->SkillDamage(*_skill);
    Damage(healtherController, damage);
}

void SkillBehaviour::Damage(HealtherController& healtherController, DamageContext& damageContext) {
    // One shared flags object serves all hits and explosions of this object, so a change to it
    // reaches them all.
    damageContext.FromContext = _fromContext;
    healtherController.Damage(damageContext);
}

// Repeated damage is switched on by the existence of the map, not by the value: an interval of 0
// still repeats, at the 0.02 s floor. Units already inside have to be added again after this call.
void SkillBehaviour::SetDamageInterval(float interval) {
    _damageInterval = interval;
    _continueDamageHealthers = std::make_unique<std::map<std::string, eng::Handle<HealtherController>>>();
}

// Keyed by the unit's id, so adding a unit twice only renews its handle. The hook runs whenever
// the list holds one entry afterwards, which includes adding the only stored unit again.
void SkillBehaviour::AddContinueDamageHealther(HealtherController& healtherController) {
    if (!_continueDamageHealthers || !healtherController.healther) return;
    (*_continueDamageHealthers)[healtherController.healther->Id] = eng::Handle<HealtherController>(&healtherController);
    if (_continueDamageHealthers->size() == 1) OnContinueDamageHealtherNotEmpty();
}

void SkillBehaviour::RemoveContinueDamageHealther(HealtherController& healtherController) {
    if (!_continueDamageHealthers || !healtherController.healther) return;
    // The erase count keeps the hook from running for a unit that was not in the list.
    if (_continueDamageHealthers->erase(healtherController.healther->Id) > 0 && _continueDamageHealthers->empty())
        OnContinueDamageHealtherEmpty();
}

int SkillBehaviour::ContinueDamageHealtherCount() const {
    return _continueDamageHealthers ? static_cast<int>(_continueDamageHealthers->size()) : 0;
}

void SkillBehaviour::SaveDamageTime(HealtherController& healtherController) {
    healtherController.SetSkillFloatValue(_skill->Id, static_cast<float>(eng::Time::ScaledTime()));
}

void SkillBehaviour::ContinueDamage() {
    if (!_continueDamageHealthers || !_skill) return;
    std::vector<eng::Handle<HealtherController>> units;
    units.reserve(_continueDamageHealthers->size());
    for (auto& [id, unit] : *_continueDamageHealthers) units.push_back(unit);
    const float interval = std::max(_damageInterval, MinDamageInterval);
    const double now = eng::Time::ScaledTime();
    for (auto& handle : units) {
        HealtherController* unit = handle.Get();
        // This object is checked again for every unit, because an earlier hit in the same loop may
        // have started its destruction.
        if (!unit || unit->IsDestroying() || IsDestroying() || IsContinueDamageSkipped(*unit)) continue;
        // Never hit by this row: due at once (an absent key, not time 0).
        if (unit->HasSkillFloatValue(_skill->Id) && now - unit->SkillFloatValue(_skill->Id) < interval) continue;
        // The time is noted before the hit, while the unit is still sure to exist; the hit may
        // destroy it.
        SaveDamageTime(*unit);
        OnCauseDamage(*unit);
    }
}

void SkillBehaviour::SetSkeletonSize() { SetSkeletonSize(_skill->ExplosionRange); }

// For a skeleton 1.5 wide and a wanted size of 3 the scale becomes 2. It replaces the current
// local scale on both axes, and a wanted size of 0 or less leaves it as it is.
void SkillBehaviour::SetSkeletonSize(float initSize) {
    const bool isMain = _skill->Id == _skill->MainId;
    const float wanted = isMain ? _skillChooseInfo->LaunchSize(initSize) : _skill->ExplosionRange;
    auto* skeleton = GetGameObject()->GetComponentInChildren<eng::SkeletonAnimation>(true);
    if (!skeleton) return;
    const float width = skeleton->Bounds().Width();
    if (!(width > 0)) return;
    const float scale = wanted / width;
    if (scale > 0) GetTransform().SetLocalScale({scale, scale, 1});
}

// atan2 measures from the right, while the object points up at rotation 0, hence the 90 degrees
// taken off: a target straight above gives 0, one to the right gives -90.
float SkillBehaviour::RotationZ(const eng::Vector3& targetPos, const eng::Vector3& fromPos) {
    return std::atan2(targetPos.Y - fromPos.Y, targetPos.X - fromPos.X) * Rad2Deg - 90.0f;
}

float SkillBehaviour::RotationZ(const eng::Vector3& targetPos) const {
    return RotationZ(targetPos, GetTransform().Position());
}

EffectExplosion* SkillBehaviour::Explode(const eng::Vector3& position, const std::string& name, float range,
                                         const std::string& audio) {
    EffectExplosion* explosion = EffectExplosion::CreateEx(position, name, audio);
    if (!explosion) return nullptr;
    // Passes on the flags, so the explosion's damage counts as coming from the same source as this
    // object's direct hits.
    explosion->SetDamageFromContext(_fromContext);
    explosion->SetRange(_skill->Id, range);
    return explosion;
}

}  // namespace Main::Fight
