/*
 * Turns a skill id, a position and a size into area damage and a matching animation. The object
 * comes from a pool kept per template name, is positioned, deals its damage at once and then
 * plays; the hits do not wait for the animation. Finish, called by name after the animation's
 * length, ends each use. Position and source context must be set before the damage step, which
 * reads both.
 */
#include "Main/Fight/Effect/EffectExplosion.h"

#include <array>
#include <vector>

#include "Base/Util/FloatNumeric.h"
#include "Base/Util/TablesUtil.h"
#include "Gen/CfgSkill.h"
#include "Main/Common/AudioManager.h"
#include "Main/Common/GameUtils.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/Effect/EffectPool.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/JingShi/JingShiCombineInst.h"
#include "Main/Fight/Role/RoleInst.h"
#include "Main/Fight/Skill/SkillFactory.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/res/Template.h"

namespace Main::Fight {

namespace {

// Returns null silently while the tables are not loaded, and with a log entry when the id has no
// row.
const cfg::CfgSkill* SkillRow(int skillId) {
    if (!Base::Util::TablesUtil::IsLoaded()) return nullptr;
    const cfg::CfgSkill* row = Base::Util::TablesUtil::Tables().TbSkill().GetOrDefault(skillId);
    if (!row) eng::Log::Error("EffectExplosion: no skill row " + std::to_string(skillId));
    return row;
}

}  // namespace

void EffectExplosion::Awake() {
    Bind("Finish", [this] { Finish(); });
}

EffectExplosion* EffectExplosion::CreateFromPool(const std::string& name) {
    BattleState* manager = BattleState::Current();
    if (!manager) return nullptr;
    EffectPoolSpec spec;
    spec.Path = "Prefabs/Fight/" + name;
    spec.ParentName = "EffectExplosions";
    spec.Who = "EffectExplosion";
    // The pool is kept as a raw pointer. The owner handle stored beside it lets Finish tell
    // whether that pointer may still be used.
    spec.Made = [](eng::GameObject& object, EffectPool* pool, eng::Handle<eng::GameObject> owner) {
        auto* explosion = object.GetComponent<EffectExplosion>();
        if (!explosion) explosion = object.AddComponent<EffectExplosion>();
        explosion->_fromPool = pool;
        explosion->_poolOwner = owner;
    };
    // Drops the source context so that a reused explosion does not pass the flags of its previous
    // source on to new hits.
    spec.Reset = [](eng::GameObject& object) {
        if (auto* e = object.GetComponent<EffectExplosion>()) e->_fromContext.reset();
    };
    eng::GameObject* object = TakePooledEffect(*manager, manager->PrefabToExplosion[name], spec);
    return object ? object->GetComponent<EffectExplosion>() : nullptr;
}

EffectExplosion* EffectExplosion::Create(const eng::Vector3& position, int skillId, const std::string& audio) {
    return Create(position, skillId, "EffectExplosion", 0, audio);
}

EffectExplosion* EffectExplosion::Create(const eng::Vector3& position, int skillId, const std::string& name,
                                         const std::string& audio) {
    return Create(position, skillId, name, 0, audio);
}

// The damage is dealt inside this call, so SetDamageFromContext on the returned explosion comes
// too late for these hits. To give them a context, use CreateEx, set the context and then call Set
// or SetRange.
EffectExplosion* EffectExplosion::Create(const eng::Vector3& position, int skillId, const std::string& name,
                                         float range, const std::string& audio) {
    EffectExplosion* explosion = CreateFromPool(name);
    if (!explosion) return nullptr;
    explosion->GetTransform().SetPosition(position);
    explosion->SetRange(skillId, range);
    Base::Util::AudioManager::PlayAudioEffect(audio);
    return explosion;
}

EffectExplosion* EffectExplosion::CreateEx(const eng::Vector3& position, const std::string& name,
                                           const std::string& audio) {
    EffectExplosion* explosion = CreateFromPool(name);
    if (!explosion) return nullptr;
    explosion->GetTransform().SetPosition(position);
    Base::Util::AudioManager::PlayAudioEffect(audio);
    return explosion;
}

EffectExplosion* EffectExplosion::SetDamageFromContext(std::shared_ptr<DamageFromContext> fromContext) {
    _fromContext = std::move(fromContext);
    return this;
}

void EffectExplosion::SetRange(int skillId, float range) {
    const cfg::CfgSkill* skill = SkillRow(skillId);
    if (!skill) {
        // Without a row there is no size or damage, but the object must still go back. The zero
        // delay keeps it valid for the caller that is about to receive it.
        Invoke("Finish", 0);
        return;
    }
    if (range == 0) range = skill->ExplosionRange;
    // Range here means a diameter. It passes first through the skill modifiers and then through
    // the JingShi groups, which work on the already modified value; a final 3 gives a radius of
    // 1.5.
    const float modified = SkillFactory::CallModifierValue(
        range, skill->MainId,
        [](SkillModifier& m, SkillChooseInfo& info, FloatNumeric& v) { m.OnModifyExplosionRange(info, v); });
    FloatNumeric diameterValue(modified);
    for (auto& group : JingShiCombineList(BattleState::CurrentJingShiCombines()))
        if (group && group->JingShiModifier)
            group->JingShiModifier->OnModifyExplosionRange(*group, *skill, diameterValue);
    const float diameter = diameterValue.Update();
    _radius = diameter * 0.5f;

    // An ExplosionFactor of 0 means the row has none of its own, and DamageFactor is used. With
    // DamageFactor 1.2, a hero bonus of 0.3 and attack 200, the damage before modifiers is 1.5 x
    // 200 = 300.
    float factor = skill->ExplosionFactor != 0 ? skill->ExplosionFactor : skill->DamageFactor;
    HealtherPtr hero = BattleState::Current() ? BattleState::Current()->RoleHealther() : nullptr;
    if (auto role = std::dynamic_pointer_cast<RoleInst>(hero)) {
        auto it = role->SkillIdToAddExplosionDamageFactor.find(skill->MainId);
        if (it != role->SkillIdToAddExplosionDamageFactor.end()) factor += it->second;
    }
    // Without a hero the attack is 0, but the modifiers still run and the targets are still hit.
    const float attack = hero ? hero->FinalAttack() : 0.0f;
    const float damage = SkillFactory::CallModifierValue(
        factor * attack, skill->MainId, [skill](SkillModifier& m, SkillChooseInfo& info, FloatNumeric& v) {
            m.OnModifyExplosionDamage(info, *skill, v);
        });
    CauseDamage(*skill, damage);
    // The factor 1.6 draws the animation at 80% of the size that Show, with its 2.0, gives for the
    // same diameter. The damage radius is not affected.
    Play(diameter, 1.6f);
}

void EffectExplosion::Set(int skillId, float range, float damage) {
    _radius = range * 0.5f;
    // A missing row skips only the damage; the animation still plays and ends the explosion.
    if (const cfg::CfgSkill* skill = SkillRow(skillId)) CauseDamage(*skill, damage);
    Show(range);
}

void EffectExplosion::CauseDamage(const cfg::CfgSkill& skill, float damage) {
    std::array<eng::Collider2D*, MaxHits> slots{};
    const eng::Vector3 p = GetTransform().Position();
    // The slot array limits the query to MaxHits colliders, and the mask to the Zombie layer.
    const int n = eng::Physics2D::OverlapCircle({p.X, p.Y}, _radius, slots, eng::Layers::GetMask({"Zombie"}));
    // Copied before any hit: a hook may explode again and query meanwhile.
    std::vector<eng::Handle<HealtherController>> targets;
    for (int i = 0; i < n; ++i)
        if (slots[static_cast<size_t>(i)])
            if (auto* c = slots[static_cast<size_t>(i)]->GetGameObject()->GetComponent<HealtherController>())
                targets.emplace_back(c);
    HealtherPtr hero = BattleState::Current() ? BattleState::Current()->RoleHealther() : nullptr;
    for (auto& target : targets) {
        // An earlier hit in this loop may have destroyed a later target, so each handle is
        // resolved again just before its use.
        HealtherController* c = target.Get();
        if (!c) continue;
        // Each target gets its own record, so changes made to one hit do not carry over to the
        // next. The source context, in contrast, is shared by all of them.
        DamageContext hit(skill, hero, damage);
        hit.FromContext = _fromContext;
        hit.IsExplosion = true;
        c->Damage(hit);
    }
}

EffectExplosion* EffectExplosion::Show(float range) {
    Play(range, 2.0f);
    return this;
}

void EffectExplosion::Play(float diameter, float widthFactor) {
    float duration = 0;
    if (auto* sprite = GetComponent<eng::SpriteRenderer>(); sprite && sprite->HasSprite()) {
        const float width = GM::GameUtils::ConvertPxToUnit(sprite->PixelWidth());
        // Scales the sprite from its own width: 2 units wide, diameter 3 and factor 1.6 give 3 / 2
        // x 1.6 = 2.4. A width of 0 falls back to scale 1 and avoids the division.
        const float d = width > 0 ? diameter / width * widthFactor : 1.0f;
        GetTransform().SetLocalScale({d, d, 1});
        // Without an animator or a matching clip the duration stays 0, and the explosion finishes
        // almost at once.
        if (auto* animator = GetComponent<eng::SpriteAnimator>())
            if (const eng::AnimationClip* clip = GM::GameUtils::FindAnimationClip(*animator, "Explosion"))
                duration = clip->Length;
    } else if (auto* skeleton = GetComponentInChildren<eng::SkeletonAnimation>(); skeleton && skeleton->Valid()) {
        if (!skeleton->AnimationName.empty()) {
            skeleton->SetAnimation(0, skeleton->AnimationName, false);
            duration = skeleton->AnimationDuration(skeleton->AnimationName);
        }
    }
    // With neither a sprite nor a skeleton it still goes back, at the end of the frame.
    CancelInvoke("Finish");
    // As the earlier call was cancelled, one Finish is pending at a time, and showing the
    // explosion again restarts its time.
    Invoke("Finish", duration);
}

void EffectExplosion::Finish() {
    CancelInvoke("Finish");
    // When the pool's owner is gone, neither branch runs: the pool pointer must not be followed
    // then. Only an explosion that never had a pool is destroyed.
    if (_fromPool && _poolOwner.Get())
        _fromPool->Release(eng::Handle<eng::GameObject>(GetGameObject()));
    else if (!_fromPool)
        eng::Object::Destroy(GetGameObject());
}

}  // namespace Main::Fight
