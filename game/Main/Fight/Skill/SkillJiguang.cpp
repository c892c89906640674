/*
 * Launches, aims and resolves the pulse laser. Launch puts a beam under the drone's mount; its
 * Start arms the base class's timers, stops the drone and turns the beam if needed. The base then
 * calls OnCauseDamage for each living unit inside, where sub-skills add effects and refraction
 * beams, and OnFinish deals the last hit, may leave the purple beam control and destroys the beam.
 * The drone's stop is undone through ReleaseDrone on both the normal and the early way out.
 */
#include "Main/Fight/Skill/SkillJiguang.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Base/Util/FloatNumeric.h"
#include "Gen/CfgSkill.h"
#include "Main/Common/GameLayers.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/Effect/EffectExplosion.h"
#include "Main/Fight/Effect/EffectPctAddDamageModifier.h"
#include "Main/Fight/Effect/EffectReduceSpeedModifier.h"
#include "Main/Fight/Effect/EffectShouJi.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/Role/RoleJiGuangQi.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Main/Fight/Skill/SkillJiguangBeams.h"
#include "Save/SkillInst.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/res/Template.h"

namespace Main::Fight {

namespace {

constexpr float Rad = 3.14159265358979f / 180.0f;

// Null once the unit's object is gone, so callers must check.
HealtherController* ControllerOf(const Healther& unit) {
    eng::GameObject* object = unit.Transform.Get();
    return object ? object->GetComponent<HealtherController>() : nullptr;
}

eng::Vector3 LocalPosOf(const Healther& unit) {
    eng::GameObject* object = unit.Transform.Get();
    return object ? object->GetTransform().LocalPosition() : eng::Vector3{};
}

// The rotation of a quaternion within a dot product of 0.999999 of the identity.
bool IsIdentity(float degrees) {
    // Folds the angle to at most 180 either way, so 359.9 becomes about -0.1 and counts as
    // unturned. The limit follows from the dot product being the cosine of half the angle:
    // acos(0.999999) is about 0.081 degrees, doubled 0.162.
    float a = std::fmod(degrees, 360.0f);
    if (a < 0) a += 360;
    if (a > 180) a -= 360;
    return std::fabs(a) < 0.162f;
}

// A beam at rotation 0 points along +y, hence the 90 taken off: direction (0, 1) gives 0 and (1,
// 0) gives -90.
float DirectionRotation(const eng::Vector2& direction) { return std::atan2(direction.Y, direction.X) / Rad - 90.0f; }

}  // namespace

RoleJiGuangQi* BattleDrone() {
    BattleState* fm = BattleState::Current();
    eng::GameObject* drone = fm ? fm->WuRenJi.Get() : nullptr;
    return drone ? drone->GetComponent<RoleJiGuangQi>() : nullptr;
}

bool SkillJiguang::IsCharged() const { return _skillChooseInfo && _skillChooseInfo->isChoose(5008); }

std::string SkillJiguang::AnimName() const { return IsCharged() ? "animation" : "1"; }
float SkillJiguang::PlayAudioDelay() const { return IsCharged() ? 0.5f : 0.3f; }
float SkillJiguang::CauseDamageDelay() const { return IsCharged() ? 1.1f : 0.7f; }

bool SkillJiguang::Launch(int continuousIndex) {
    BattleState* fm = BattleState::Current();
    if (!fm) return true;
    // The choice is read from the battle, because the template must be picked before a beam with
    // its own info exists.
    SkillChooseInfo* info = fm->SkillChooseInfo(Id);
    const bool charged = info && info->isChoose(5008);
    RoleJiGuangQi* drone = BattleDrone();
    if (!drone)
        if (eng::GameObject* o = fm->ShowWuRenJi()) drone = o->GetComponent<RoleJiGuangQi>();
    eng::Transform* mount = drone ? drone->JiGuangParent() : nullptr;
    // With no drone or mount, the beam hangs directly under the battle.
    eng::GameObject* beam =
        eng::Templates::Instantiate(charged ? ChargedTemplatePath : TemplatePath, mount ? mount : &fm->GetTransform());
    if (!beam) return true;
    beam->GetTransform().SetLocalPosition({0, 0.5f, 0});
    if (continuousIndex == 0)
        if (auto* laser = beam->GetComponent<SkillJiguang>()) laser->SetIsFirst();
    return true;
}

void SkillJiguang::CreateZheShe(const eng::Vector3& localPos, const eng::Vector2& direction) {
    BattleState* fm = BattleState::Current();
    if (!fm) return;
    // Parented to the battle, not the drone, so the position is in the battle's space and the
    // drone's movement does not carry the beam along.
    eng::GameObject* beam = eng::Templates::Instantiate(ZheSheTemplatePath, &fm->GetTransform());
    if (!beam) return;
    beam->GetTransform().SetLocalPosition(localPos);
    beam->GetTransform().SetLocalRotation(DirectionRotation(direction));
}

void SkillJiguang::Start() {
    Trigger();
    _shoujiTemplate = eng::Templates::Load(ShouJiTemplatePath);
    if (RoleJiGuangQi* drone = BattleDrone()) {
        // _holdsDrone records that this beam stopped the drone, so that ReleaseDrone undoes just
        // its own stop.
        drone->SetStopMove(true);
        _drone = eng::Handle<RoleJiGuangQi>(drone);
        _holdsDrone = true;
    }
    const bool wide = _skillChooseInfo && _skillChooseInfo->isChoose(5006);
    // 5006 widens the beam from 0.65 to 1.2, or to 1.0 when charged.
    const float width = !wide ? 0.65f : IsCharged() ? 1.0f : 1.2f;
    GetTransform().SetLocalScale({width, 1, 1});
    // A beam that was turned when created keeps its direction. If no target is found, the rotation
    // stays as it is.
    if (IsIdentity(GetTransform().LocalRotation())) {
        CheckTarget();
        if (HealtherPtr target = _target.lock()) GetTransform().SetRotation(RotationZ(LocalPosOf(*target)));
    }
}

// Searches in falling priority: an elite or boss, a frozen zombie in the field if 5011 is chosen,
// a zombie met by a ray, then whatever RandomZombieMaxY(10) yields. A target that is still alive
// is kept; otherwise the old one is dropped first, so a failed search leaves none.
void SkillJiguang::CheckTarget() {
    HealtherPtr current = _target.lock();
    if (current && !current->IsDead) return;
    _target.reset();
    BattleState* fm = BattleState::Current();
    if (!fm) return;
    if (ZombieInstPtr boss = fm->RandomJingYingBoss()) {
        _target = boss;
        return;
    }
    if (_skillChooseInfo && _skillChooseInfo->isChoose(5011)) {
        // Takes the first match in list order, without a random draw.
        for (auto& zombie : fm->ZombieInsts) {
            if (!zombie || zombie->IsDead || !FightManager::InField(*zombie)) continue;
            if (HealtherController* unit = ControllerOf(*zombie); unit && unit->IsFroze()) {
                _target = zombie;
                return;
            }
        }
    }
    // A fan of rays towards the upper field, tried in an order drawn from the battle's generator.
    const eng::Vector3 from = GetTransform().Position();
    std::vector<int> angles;
    // From the left half the rays run 45, 50 ... 85 degrees and lean right; from x 0 on they run
    // 90, 95 ... 130 and lean left, so both fans cross the field.
    const int first = from.X < 0 ? 45 : 90;
    for (int i = 0; i < RayCount; ++i) angles.push_back(first + RayStep * i);
    eng::Random& random = BattleState::CurrentRandom();
    // A Fisher-Yates shuffle: nine angles take eight draws. Changing the ray count or the loop
    // shifts every later draw from the battle's generator.
    for (int i = static_cast<int>(angles.size()) - 1; i > 0; --i) std::swap(angles[i], angles[random.Range(0, i + 1)]);
    for (int angle : angles) {
        const eng::Vector2 direction{std::cos(angle * Rad), std::sin(angle * Rad)};
        eng::RaycastHit2D hit = eng::Physics2D::Raycast({from.X, from.Y}, direction, RayLength,
                                                        eng::Layers::MaskOf(GM::GameLayers::Zombie));
        if (!hit) continue;
        auto* unit = hit.Collider->GetGameObject()->GetComponent<HealtherController>();
        // A ray that meets a dead unit is passed over and the next angle is tried.
        if (unit && unit->healther && !unit->healther->IsDead) {
            _target = unit->healther;
            return;
        }
    }
    if (ZombieInstPtr zombie = fm->RandomZombieMaxY(10)) _target = zombie;
}

void SkillJiguang::OnCauseDamage(HealtherController& zombie) {
    HealtherPtr unit = zombie.healther;
    if (!unit) return;
    // Taken before the base call applies the hit, to tell a kill by this beam from a unit that was
    // already dead.
    const bool wasAlive = !unit->IsDead;
    SkillBehaviour::OnCauseDamage(zombie);
    const eng::Vector3 pos = zombie.GetTransform().LocalPosition();
    SkillChooseInfo& info = *_skillChooseInfo;
    // The 5013 explosion replaces the plain hit effect.
    if (info.isChoose(5013))
        EffectExplosion::Create(pos, 5013, "EffectExplosionJiGuang", "爆炸通用音效1");
    else if (_shoujiTemplate)
        EffectShouJi::Create(*_shoujiTemplate, pos);

    eng::Random& random = BattleState::CurrentRandom();
    if (zombie.IsFroze() && info.isChoose(5011)) {
        // Halves go to the even neighbour: 2.5 gives 2 beams, 3.5 gives 4.
        const int n = RoundHalfEven(static_cast<double>(info.EffectValue(5011, 2)));
        for (int i = 0; i < n; ++i) {
            eng::Vector2 d = random.InsideUnitCircle();
            const float length = std::sqrt(d.X * d.X + d.Y * d.Y);
            // A random point in the circle is scaled to length 1. One too close to the centre has
            // no usable direction and becomes zero, which CreateZheShe turns into +x.
            d = length > 0.00001f ? eng::Vector2{d.X / length, d.Y / length} : eng::Vector2{};
            CreateZheShe(pos, d);
        }
    }
    const int level = info.SkillInst()->Level;
    // Slow, extra damage taken and knock-up go to survivors only. A kill at level 26 or more
    // instead sends one refraction beam towards another living zombie, if there is one.
    if (!unit->IsDead) {
        if (info.isChoose(5002))
            zombie.AddEffect("5002", info.ReduceSpeedTime2(5002), std::make_shared<EffectReduceSpeedModifier>(80));
        if (info.isChoose(5004))
            zombie.AddEffect("5004", 5, std::make_shared<EffectPctAddDamageModifier>(info.EffectValue(5004, 0.25f)));
        // Needs the charged beam and level 14 or more.
        if (info.isChoose(5008) && level > 13) zombie.Defeat({0, 1, 0}, 1, 0.5f);
    } else if (wasAlive && level >= 26) {
        BattleState* fm = BattleState::Current();
        ZombieInstPtr next =
            fm ? fm->RandomZombie([&](const ZombieInst& z) { return &z != unit.get() && !z.IsDead; }) : nullptr;
        if (next) {
            const eng::Vector3 to = LocalPosOf(*next);
            eng::Vector2 d{to.X - pos.X, to.Y - pos.Y};
            const float length = std::sqrt(d.X * d.X + d.Y * d.Y);
            d = length > 0.00001f ? eng::Vector2{d.X / length, d.Y / length} : eng::Vector2{};
            CreateZheShe(pos, d);
        }
    }
}

void SkillJiguang::OnFinish() {
    SkillChooseInfo& info = *_skillChooseInfo;
    // From level 31, units still inside at the end take another hit at twice the skill's damage
    // factor.
    if (info.SkillInst()->Level > 30 && BattleState::Current()) {
        if (auto role = std::dynamic_pointer_cast<RoleInst>(BattleState::Current()->RoleHealther())) {
            // Works on a copy of handles, so units leaving the map or being destroyed during the
            // hits can't break the loop.
            std::vector<eng::Handle<HealtherController>> inside;
            for (auto& [id, h] : _triggerHealtherControllers) inside.push_back(h);
            for (auto& h : inside) {
                HealtherController* unit = h.Get();
                if (!unit || !unit->healther || unit->healther->IsDead) continue;
                DamageContext hit = role->SkillDamage(*_skill, 2 * role->SkillDamageFactor(*_skill));
                // Calls Damage directly, so this hit does not run the refractions and effects of
                // OnCauseDamage.
                Damage(*unit, hit);
            }
        }
    }
    if (_isFirst && info.isChoose(5007)) {
        if (BattleState* fm = BattleState::Current()) {
            // The control is a separate object under the battle, so it outlives this beam, which
            // is destroyed just below.
            eng::GameObject* control = eng::GameObject::Create("SkillJiguangZiGuangXianControl", &fm->GetTransform());
            control->AddComponent<SkillJiguangZiGuangXianControl>()->SetIsFirst(_isFirst);
        }
    }
    ReleaseDrone();
    eng::Object::Destroy(GetGameObject());
}

void SkillJiguang::ReleaseDrone() {
    // Runs from both OnFinish and OnDestroy; the flag lets only the first call restart the drone.
    if (!_holdsDrone) return;
    _holdsDrone = false;
    if (RoleJiGuangQi* drone = _drone.Get()) drone->SetStopMove(false);
}

void SkillJiguang::OnDestroy() {
    // Covers a beam destroyed before its finish, which would otherwise leave the drone standing
    // still.
    ReleaseDrone();
    SkillJiguangBase::OnDestroy();
}

}  // namespace Main::Fight
