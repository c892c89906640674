/*
 * Turns a shot counter kept on the hero into bolts that pass through units. OnAttack spawns the
 * bolt and must call SetDirection on it, because that call fetches the damage row and starts the
 * flight that ends in removal. Trigger contacts then deal the damage and add the effects, and an
 * obstacle or the end of the flight destroys the bolt.
 */
#include "Main/Fight/SkillWeapon/WeaponShenLuoSkill.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "Base/Util/FloatNumeric.h"
#include "Base/Util/TablesUtil.h"
#include "Gen/CfgSkill.h"
#include "Gen/Tables.h"
#include "Main/Common/GameLayers.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/Effect/EffectReduceSpeedModifier.h"
#include "Main/Fight/Effect/EffectShouJi.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/Role/RoleInst.h"
#include "Main/Fight/Skill/SkillBehaviour.h"
#include "Main/Fight/Skill/SkillShotUtil.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"

namespace Main::Fight {

void WeaponShenLuoSkill::OnAttack(HealtherController& hero, const eng::Vector2& direction) {
    if (!IsSkillUnlock(1)) return;
    const int shots = hero.AddSkillIntValue(ShotCounterKey, 1);
    if (shots < ShotsPerBolt) return;
    // Subtracting instead of zeroing keeps a surplus: a count of 18 leaves 0, a count of 19 would
    // leave 1.
    hero.SetSkillIntValue(ShotCounterKey, shots - ShotsPerBolt);
    eng::GameObject* object = SkillBehaviour::Instantiate(BoltTemplate, hero.GetTransform().LocalPosition());
    if (!object) return;  // the loader named the template
    if (auto* bolt = object->GetComponent<WeaponShenLuoMono>()) {
        bolt->SetDirection(direction);
    } else {
        eng::Log::Error(std::string("WeaponShenLuoSkill: the template \"") + BoltTemplate +
                        "\" carries no WeaponShenLuoMono");
        // Without its component nothing here would move or remove the object, so it must not stay
        // in the scene.
        eng::Object::Destroy(object);
    }
}

void WeaponShenLuoMono::SetDirection(const eng::Vector2& direction) {
    _skill = &Base::Util::TablesUtil::Tables().TbSkill().Get(RowId);
    eng::Transform& t = GetTransform();
    // Radians become degrees, and the 90 taken off lines up the bolt's up axis: direction (0, 1)
    // gives 0 and (1, 0) gives -90.
    t.SetLocalRotation(std::atan2(direction.Y, direction.X) * 57.29578f - 90.0f);
    const eng::Vector3 to = t.LocalPosition() + eng::Vector3{direction.X, direction.Y, 0} * Length;
    eng::Handle<eng::GameObject> self(GetGameObject());
    // A speed of 15 gives 30 / 15 = 2 seconds, and the floor keeps a zero speed from dividing by
    // zero. A direction that is not of unit length changes the distance but not the time.
    eng::Tweens::LocalMove(GetGameObject(), to, Length / std::max(_skill->Speed, MinSpeed))
        ->SetEase(eng::Ease::Linear)
        ->OnComplete([self] {
            if (eng::GameObject* o = self.Get()) eng::Object::Destroy(o);
        });
}

void WeaponShenLuoMono::OnTriggerEnter2D(eng::Collider2D& other) {
    eng::GameObject* object = other.GetGameObject();
    // Contacts that arrive once removal is under way are ignored, so a bolt stopped by an obstacle
    // hits nobody else.
    if (!object || IsDestroying() || GetGameObject()->IsDestroying()) return;
    auto* unit = object->GetComponent<HealtherController>();
    if (!unit) {
        if (object->CompareTag(GM::GameLayers::ObslacleTag)) eng::Object::Destroy(GetGameObject());
        return;
    }
    auto hero = SkillShot::Hero();
    // The shared record stays readable after Damage, even if the unit's controller is destroyed by
    // the hit.
    const HealtherPtr target = unit->healther;
    if (!hero || !_skill || !target || target->IsDead) return;
    EffectShouJi2::Create(SparkTemplate, GetTransform().Position());
    eng::Handle<HealtherController> handle(unit);
    DamageContext hit = hero->SkillDamage(*_skill);
    unit->Damage(hit);
    // The hit may remove the unit, so from here on only the handle's answer is used, not the
    // earlier pointer.
    HealtherController* live = handle.Get();
    if (!live || target->IsDead) return;
    if (WeaponSkill::IsSkillUnlock(2))
        live->AddEffect(SlowKey, SlowSeconds, std::make_shared<EffectReduceSpeedModifier>(SlowPct));
    if (WeaponSkill::IsSkillUnlock(3)) {
        live->PoJia();
        live->AddEffect(MarkKey, MarkSeconds, std::make_shared<WeaponShenLuoSkill3EffectModifier>());
    }
}

// Ends the flight with the bolt, so no tween goes on moving a transform that is being destroyed.
void WeaponShenLuoMono::OnDestroy() { eng::Tweens::Kill(&GetTransform()); }

void WeaponShenLuoSkill3EffectModifier::OnModifyDamage(EffectInfo&, HealtherController&, FloatNumeric& value) {
    value.AddModifier(ModifierType::FinalPctAdd, FinalPct);
}

}  // namespace Main::Fight
