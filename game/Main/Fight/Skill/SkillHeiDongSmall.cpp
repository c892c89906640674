/*
 * Flies a small hole to its landing point, damages what its trigger covers and closes it with an
 * optional explosion. Awake binds the name "OnFinish", and SetDropPos schedules that name, so
 * whoever creates the hole must call SetDropPos or nothing here ever ends it. Once _isFinished is
 * set, no further unit is taken in and a second finish does nothing.
 */
#include "Main/Fight/Skill/SkillHeiDongSmall.h"

#include <algorithm>
#include <memory>
#include <string>

#include "Base/Util/TablesUtil.h"
#include "Gen/CfgSkill.h"
#include "Gen/NumberText.h"
#include "Gen/Tables.h"
#include "Main/Common/GameUtils.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/Effect/EffectExplosion.h"
#include "Main/Fight/Effect/EffectReduceSpeedModifier.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/JingShi/JingShiCombineInst.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Main/Fight/Skill/SkillHeiDong.h"
#include "Main/UI/Common/CameraShake.h"
#include "Save/SkillInst.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Main::Fight {

namespace {
const cfg::CfgSkill& Row(int id) { return Base::Util::TablesUtil::Tables().TbSkill().Get(id); }
}  // namespace

void SkillHeiDongSmall::Awake() {
    SkillBehaviour::Awake();
    // The table holds the interval as text; text that can't be parsed counts as 0.
    SetDamageInterval(static_cast<float>(cfg::NumberText::ParseNumber(Row(Id).DamageInterval).value_or(0)));
    Bind("OnFinish", [this] { OnFinish(); });
}

void SkillHeiDongSmall::Start() { SetSkeletonSize(Row(Id).ExplosionRange); }

int SkillHeiDongSmall::PermanentLevel() const { return _skillChooseInfo->SkillInst()->Level; }

void SkillHeiDongSmall::SetDropPos(eng::Vector3 endPos) {
    // The time runs from the throw, so the 1 s flight is part of it. Permanent level 6 and up adds
    // 4 s.
    Invoke("OnFinish", Row(Id).Duration + (PermanentLevel() >= 6 ? 4.0f : 0.0f));
    float minX = -4.9f, maxX = 4.9f;
    if (BattleState* manager = BattleState::Current()) minX = manager->ZombieMinX, maxX = manager->ZombieMaxX;
    endPos.X = std::clamp(endPos.X, minX, maxX);
    const eng::Vector2 start{GetTransform().LocalPosition().X, GetTransform().LocalPosition().Y};
    const eng::Vector2 end{endPos.X, endPos.Y};
    // The control point lies midway in x and 2 above the end: from (0, 0) to (4, 1) it is (2, 3),
    // which bends the path upwards.
    const eng::Vector2 control{start.X + (end.X - start.X) / 2, end.Y + 2};
    eng::Handle<eng::GameObject> self(GetGameObject());
    // A second call replaces the flight under way, so two tweens never move the hole at once.
    if (_drop) _drop->Kill();
    _drop = eng::Tweens::Value(0, 1, 1, [self, start, control, end](float t) {
        if (eng::GameObject* o = self.Get()) {
            const eng::Vector2 p = GM::GameUtils::Bezier(t, start, control, end);
            o->GetTransform().SetLocalPosition(eng::Vector3{p.X, p.Y, 0});
        }
    });
    _drop->SetLink(GetGameObject());
}

void SkillHeiDongSmall::OnTriggerEnter2D(eng::Collider2D& other) {
    if (_isFinished) return;
    auto* unit = other.GetComponent<HealtherController>();
    if (!unit || !unit->healther || unit->IsDestroying()) return;
    AddContinueDamageHealther(*unit);
    // From level 26. The exit handler stops the interval damage but does not take this effect off.
    if (PermanentLevel() > 25)
        unit->AddEffect(std::to_string(Id) + "js", 4, std::make_shared<EffectReduceSpeedModifier>(70));
}

void SkillHeiDongSmall::OnTriggerExit2D(eng::Collider2D& other) {
    if (auto* unit = other.GetComponent<HealtherController>(); unit && unit->healther)
        RemoveContinueDamageHealther(*unit);
}

float SkillHeiDongSmall::CrystalParam() {
    // Matching groups add up, and 0 means there is none, which OnFinish uses to skip the crystal
    // explosion.
    float sum = 0;
    for (const auto& group : BattleState::CurrentJingShiCombines())
        if (group && group->DataId == CrystalId) sum += group->QualityParam();
    return sum;
}

void SkillHeiDongSmall::OnFinish() {
    if (_isFinished) return;
    _isFinished = true;
    // The position is read before the object is handed to Destroy, as the explosion still needs
    // it.
    const eng::Vector3 pos = GetTransform().Position();
    eng::Object::Destroy(GetGameObject());
    auto* battle = BattleState::Current();
    if (!battle || !BattleState::Current()) return;
    const HealtherPtr hero = battle->RoleHealther();
    // Without a hero the attack is 0: an explosion is still created, but with zero damage.
    const float attack = hero ? hero->FinalAttack() : 0.0f;
    const float p = CrystalParam();
    // 6013 takes precedence and absorbs the crystal bonus: with p 0.5, a row factor of 1.5 and
    // attack 100 the damage is 200. Without 6013 the crystals alone explode, as 6005 and with a
    // camera shake.
    if (_skillChooseInfo->isChoose(6013)) {
        const cfg::CfgSkill& row = Row(6013);
        if (auto* e = EffectExplosion::CreateEx(pos, SkillHeiDong::ExplosionName, SkillHeiDong::ExplosionAudio))
            e->Set(6013, row.ExplosionRange, (p + row.ExplosionFactor) * attack);
    } else if (p > 0) {
        if (auto* e = EffectExplosion::CreateEx(pos, SkillHeiDong::ExplosionName, SkillHeiDong::ExplosionAudio))
            e->Set(6005, Row(6005).ExplosionRange, p * attack);
        Main::UI::Common::CameraShake::TriggerMain();
    }
}

void SkillHeiDongSmall::OnDestroy() {
    if (_drop) _drop->Kill();
    SkillBehaviour::OnDestroy();
}

}  // namespace Main::Fight
