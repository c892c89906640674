/*
 * Runs one burning crater from spawn to expiry. Create places the prefab, and Awake fixes its
 * lifetime, size and slow flag. From then on trigger contacts put units on the base class's
 * continuing-damage list and take them off, and OnCauseDamage decides for each tick whether a
 * listed unit really burns. Enter, exit and destroy all test the same flag set in Awake, so a slow
 * that was added is also taken away.
 */
#include "Main/Fight/Skill/SkillZjHuoYan.h"

#include <memory>
#include <vector>

#include "Gen/CfgSkill.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/Effect/EffectReduceSpeedModifier.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/Role/RoleInst.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Main/Fight/Skill/SkillZjModifier.h"
#include "Save/GameRuntimeData.h"
#include "Save/SkillInst.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace Main::Fight {

namespace {

// Null when the object has no controller or the controller has no healther, which makes enter and
// exit ignore the contact.
HealtherController* UnitOf(eng::Collider2D& other) {
    auto* unit = other.GetGameObject()->GetComponent<HealtherController>();
    return unit && unit->healther ? unit : nullptr;
}

// The player's permanent level of the plane (1 without a record), also for a crater whose main skill is
// not learned, whose own state then stands for row 10009.
int PlaneLevel() {
    // With no battle, record or plane entry the level is 1, below both thresholds used here: above
    // 9 for the slow and above 30 for the extra damage.
    auto* battle = BattleState::Current();
    GameRuntimeData* record = battle ? battle->PlayerRecord() : nullptr;
    auto inst = record ? record->Skill(SkillZjModifier::SkillId) : nullptr;
    return inst ? inst->Level : 1;
}

}  // namespace

SkillZjHuoYan* SkillZjHuoYan::Create(const eng::Vector3& pos) {
    eng::GameObject* object = SkillBehaviour::Instantiate(TemplatePath, {});
    if (!object) return nullptr;
    object->GetTransform().SetPosition(pos);
    auto* crater = object->GetComponent<SkillZjHuoYan>();
    // The object already exists at this point, so it is destroyed rather than left on the field
    // without behaviour.
    if (!crater) {
        eng::Log::Error(std::string("SkillZjHuoYan: the template \"") + TemplatePath + "\" carries no SkillZjHuoYan");
        eng::Object::Destroy(object);
    }
    return crater;
}

void SkillZjHuoYan::Awake() {
    SkillBehaviour::Awake();
    SetDamageInterval(Interval);
    _boxCollider = eng::Handle<eng::BoxCollider2D>(GetComponent<eng::BoxCollider2D>());
    SkillChooseInfo& info = ChooseInfo();
    const cfg::CfgSkill& row = info.SubSkill(Id);
    eng::Object::Destroy(GetGameObject(), row.IgnitionTime);

    // The range of 10010 replaces the one of row 10009; the two are not added.
    const float range = info.isChoose(10010) ? info.SubSkill(10010).ExplosionRange : row.ExplosionRange;
    const float width = _boxCollider ? _boxCollider->Size().X : 0.0f;
    // The factor is the range over the box's width plus 0.4: range 3 on width 2 gives 1.9. Without
    // a box, or with width 0, the division is skipped and the template's scale stays.
    if (width > 0) {
        const float r = range / width + 0.4f;
        eng::Vector3 scale = GetTransform().LocalScale();
        GetTransform().SetLocalScale({scale.X * r, scale.Y * r, scale.Z});
    }
    _isJiansu = PlaneLevel() > 9;
}

void SkillZjHuoYan::OnTriggerEnter2D(eng::Collider2D& other) {
    HealtherController* unit = UnitOf(other);
    // A crater that is already ending takes in nobody new, because a slow added after the sweep in
    // OnDestroy would have nothing to remove it.
    if (!unit || IsDestroying()) return;
    AddContinueDamageHealther(*unit);
    if (_isJiansu) unit->AddEffect(SlowKey(), 0, std::make_shared<EffectReduceSpeedModifier>(SlowPct));
}

void SkillZjHuoYan::OnTriggerExit2D(eng::Collider2D& other) {
    HealtherController* unit = UnitOf(other);
    if (!unit) return;
    RemoveContinueDamageHealther(*unit);
    if (_isJiansu) unit->RemoveEffect(SlowKey());
}

void SkillZjHuoYan::OnDestroy() {
    // A destroyed area gets no exits of its own: its slow leaves with it.
    if (_isJiansu && _continueDamageHealthers) {
        // The handles are copied first so that the loop does not depend on the list staying
        // unchanged while effects are removed. A unit that is already gone yields null and is
        // skipped.
        std::vector<eng::Handle<HealtherController>> inside;
        for (auto& [id, unit] : *_continueDamageHealthers) inside.push_back(unit);
        for (auto& unit : inside)
            if (HealtherController* u = unit.Get()) u->RemoveEffect(SlowKey());
    }
    SkillBehaviour::OnDestroy();
}

void SkillZjHuoYan::OnCauseDamage(HealtherController& unit) {
    BattleState* m = BattleState::Current();
    RoleInst* hero = m ? m->RoleHealtherInst.get() : nullptr;
    eng::BoxCollider2D* box = _boxCollider.Get();
    if (!hero || !box) return;
    const eng::Vector3 p = unit.GetTransform().Position();
    // Contact starts at a collider's edge, so a unit on the rim can be listed and slowed without
    // burning until its centre is inside.
    if (!box->GetBounds().Contains({p.X, p.Y})) return;
    SkillChooseInfo& info = ChooseInfo();
    const cfg::CfgSkill& row = Skill();
    DamageContext hit = hero->SkillDamage(row, row.IgnitionDamageFactor);
    // The two bonuses are independent: 10010 at level 31 adds two entries of 100.
    if (info.isChoose(10010)) hit.Damage.AddModifier(ModifierType::PctAdd, 100.0f);
    if (PlaneLevel() > 30) hit.Damage.AddModifier(ModifierType::PctAdd, 100.0f);
    Damage(unit, hit);
}

}  // namespace Main::Fight
