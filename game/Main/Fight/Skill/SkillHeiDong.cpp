/*
 * Runs a hole that slows, damages, pulls, throws back or swallows units until its timer ends.
 * Trigger enter and exit keep _insideUnits and the continuous damage in step, and OnCauseDamage
 * then throws a unit back or pulls it. Swallowed bodies become children of the hole, so OnFinish
 * must hand them to the battle before it destroys the hole. OnFinish also sets off the 6005
 * explosion and the 6006 small holes, and OnDestroy releases whoever is still inside.
 */
#include "Main/Fight/Skill/SkillHeiDong.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <vector>

#include "Base/Util/TablesUtil.h"
#include "Gen/CfgSkill.h"
#include "Gen/NumberText.h"
#include "Gen/Tables.h"
#include "Main/Common/AudioManager.h"
#include "Main/Common/GameUtils.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/Effect/EffectExplosion.h"
#include "Main/Fight/Effect/EffectReduceSpeedModifier.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Main/Fight/Skill/SkillHeiDongSmall.h"
#include "Main/UI/Common/CameraShake.h"
#include "Save/SkillInst.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/res/Template.h"
#include "engine/tween/Tweens.h"

namespace Main::Fight {

namespace {

const cfg::CfgSkill& Row(int id) { return Base::Util::TablesUtil::Tables().TbSkill().Get(id); }

// Swallowing, throwing back and pulling all ask this first; bosses and IsJingYing units still take
// the slow and the damage.
bool IsOrdinary(const Healther& h) { return !h.IsBoss && !h.IsJingYing; }

}  // namespace

void SkillHeiDong::Awake() {
    SkillBehaviour::Awake();
    // A row text that does not parse as a number gives an interval of 0.
    SetDamageInterval(static_cast<float>(cfg::NumberText::ParseNumber(Row(Id).DamageInterval).value_or(0)));
    _ChuanSongInitY = FightManager::RightTopPos().Y - 2;
    // A key for each hole lets it stop its own sound loop while other holes keep theirs.
    _audioFromKey = eng::NewGuid();
    Bind("OnFinish", [this] { OnFinish(); });
}

void SkillHeiDong::Start() {
    Base::Util::AudioManager::PlayAudioEffectLoop(LoopAudio, _audioFromKey);
    SetSkeletonSize(Row(Id).ExplosionRange);
    // The choice record is dereferenced without a test, so it must be set before Start runs.
    Invoke("OnFinish", _skillChooseInfo->Duration());
    AvoidOpenHoles();
    if (BattleState* manager = BattleState::Current()) manager->AddSkillComponent(Id, this);
}

// The pull centre lies 0.2 below the transform, the same offset that Swallow uses for its spiral.
eng::Vector3 SkillHeiDong::CenterPos() const { return GetTransform().LocalPosition() - eng::Vector3{0, 0.2f, 0}; }

int SkillHeiDong::PermanentLevel() const { return _skillChooseInfo->SkillInst()->Level; }

// Joins the bounds of the other open holes into one box and, if this hole overlaps it, shifts this
// hole once. The box is not rebuilt after the move.
void SkillHeiDong::AvoidOpenHoles() {
    BattleState* manager = BattleState::Current();
    auto* self = GetComponent<eng::Collider2D>();
    if (!manager || !self) return;
    std::optional<eng::Bounds> open;
    if (const auto* holes = manager->SkillComponents(Id))
        for (const auto& handle : *holes) {
            auto* hole = dynamic_cast<SkillHeiDong*>(handle.Get());
            if (!hole || hole == this || hole->IsDestroying()) continue;
            auto* collider = hole->GetComponent<eng::Collider2D>();
            if (!collider) continue;
            if (open)
                open->Encapsulate(collider->GetBounds());
            else
                open = collider->GetBounds();
        }
    if (!open) return;
    const eng::Bounds mine = self->GetBounds();
    if (!mine.Intersects(*open)) return;
    const eng::Bounds& u = *open;
    eng::Vector3 move{};
    // Overlap is the sum of the half widths minus the distance between centres: half widths 2 and
    // 2 with centres 3 apart give 1. The side comes from where the joined box lies on the field:
    // beyond x 2 this hole goes left, beyond -2 right, in between it keeps its x.
    const float overlapX = mine.Extents.X + u.Extents.X - std::fabs(u.Center.X - mine.Center.X);
    if (u.Center.X > 2)
        move.X = -overlapX;
    else if (u.Center.X < -2)
        move.X = overlapX;
    if (u.Center.Y > 9) {
        // For a box high on the field this hole's top edge is set on the box's bottom edge. With
        // the bottom at 7, a half height of 2 and a centre at 8 the move is -3: the new centre is
        // 5 and the top is 7. The low case mirrors this.
        move.Y = u.Min().Y - mine.Extents.Y - mine.Center.Y;
    } else if (u.Center.Y < -2) {
        move.Y = u.Max().Y + mine.Extents.Y - mine.Center.Y;
    } else {
        // In the middle band the hole backs away from the box's centre by the overlap; equal
        // centres give no vertical move.
        const float overlapY = mine.Extents.Y + u.Extents.Y - std::fabs(u.Center.Y - mine.Center.Y);
        if (u.Center.Y > mine.Center.Y)
            move.Y = -overlapY;
        else if (u.Center.Y < mine.Center.Y)
            move.Y = overlapY;
    }
    GetTransform().Translate(move);
}

void SkillHeiDong::OnTriggerEnter2D(eng::Collider2D& other) {
    if (_isFinished) return;
    auto* unit = other.GetComponent<HealtherController>();
    if (!unit || !unit->healther || unit->IsDestroying()) return;
    // The swallow test sees the effects the unit had before this hole's own slow.
    Swallow(*unit);
    unit->healther->EnterSkillId(Id);
    // This slow is taken off by key, in Leave or in OnDestroy.
    unit->AddEffect(EffectKey, 0, std::make_shared<EffectReduceSpeedModifier>(40));
    AddContinueDamageHealther(*unit);
    _insideUnits[unit->healther->Id] = eng::Handle<HealtherController>(unit);
}

// There is no _isFinished test here, so a unit that leaves after the finish is still released.
void SkillHeiDong::OnTriggerExit2D(eng::Collider2D& other) {
    auto* unit = other.GetComponent<HealtherController>();
    if (!unit || !unit->healther) return;
    Leave(*unit);
}

// Undoes the steps of OnTriggerEnter2D one by one; a step added there needs its counterpart here
// and in OnDestroy.
void SkillHeiDong::Leave(HealtherController& unit) {
    unit.healther->ExitSkillId(Id);
    unit.RemoveEffect(EffectKey);
    RemoveContinueDamageHealther(unit);
    _insideUnits.erase(unit.healther->Id);
}

void SkillHeiDong::Swallow(HealtherController& unit) {
    Healther& h = *unit.healther;
    if (!_skillChooseInfo->isChoose(6011) || h.IsDead || !IsOrdinary(h)) return;
    const int level = PermanentLevel();
    // Up to level 30 the unit must already carry a negative effect; from level 31 this condition
    // falls away.
    if (!unit.HasNegativeEffect() && level <= 30) return;
    const float chance = _skillChooseInfo->Prop(6011, 50) + (level >= 14 ? 10.0f : 0.0f);
    // A roll equal to the chance still succeeds. If Prop gives 50, level 14 makes it 60, and the
    // rolls 0 to 60 pass.
    if (chance < static_cast<float>(BattleState::CurrentRandom().Range(0, 100))) return;

    DamageContext kill(Row(6011), BattleState::Current() ? BattleState::Current()->RoleHealther() : nullptr, 0);
    // The body stays for 2 s after the kill, as long as the spiral and the shrinking below take.
    kill.SetDirectKill().SetDelayDestoryTime(2);
    Damage(unit, kill);
    // Only a zombie the kill really took is captured; one that survived walks on.
    if (!h.IsDead) return;

    unit.SetStopMove(EffectKey, true);
    if (auto* collider = unit.GetComponent<eng::Collider2D>()) collider->SetEnabled(false);
    eng::GameObject* body = unit.GetGameObject();
    // The parent must change before the local position is read below, because the spiral is
    // computed in the hole's space.
    body->GetTransform().SetParent(&GetTransform(), true);
    _swallowed.emplace_back(body);

    // The radii come from the skeleton's size: a width of 6 and a height of 4.5 give 2 and 2.
    // Without a skeleton both stay 0 and the body circles almost at the centre.
    float rx = 0, ry = 0;
    if (auto* skeleton = GetComponent<eng::SkeletonAnimation>()) {
        const eng::SkeletonBounds bounds = skeleton->Bounds();
        rx = (bounds.Width() - 2) / 2;
        ry = (bounds.Height() - 0.5f) / 2;
    }
    const eng::Vector3 centre{0, -0.2f, 0};
    const eng::Vector3 start = body->GetTransform().LocalPosition() - centre;
    const float a0 = std::atan2(start.Y, start.X);
    eng::Handle<eng::GameObject> handle(body);
    auto spiral = eng::Tweens::Value(0, 1, 2, [handle, centre, a0, rx, ry](float t) {
        eng::GameObject* o = handle.Get();
        if (!o) return;
        // Over t from 0 to 1 the angle grows by 4 pi, two full turns, while the radii shrink to
        // 0.01. With rx 2 the radius is 1.005 at t 0.5. The handle is resolved on each step, so a
        // destroyed body ends the work.
        const float a = a0 + 4 * std::numbers::pi_v<float> * t;
        o->GetTransform().SetLocalPosition(
            centre + eng::Vector3{std::cos(a) * (rx + (0.01f - rx) * t), std::sin(a) * (ry + (0.01f - ry) * t), 0});
    });
    spiral->SetEase(eng::Ease::InCubic)->SetLink(body);
    unit.ManageTween(spiral);
    unit.ManageTween(eng::Tweens::Scale(body, eng::Vector3{0.3f, 0.3f, 0}, 2)->SetEase(eng::Ease::InCubic));
}

void SkillHeiDong::OnCauseDamage(HealtherController& unit) {
    SkillBehaviour::OnCauseDamage(unit);
    // A unit just thrown back is not pulled in the same tick, since the pull would start from its
    // new place and draw it towards the hole again.
    if (TryThrowBack(unit)) return;
    XiYin(unit);
}

bool SkillHeiDong::TryThrowBack(HealtherController& unit) {
    if (!_skillChooseInfo->isChoose(6010) || !unit.healther || !IsOrdinary(*unit.healther)) return false;
    const float chance =
        _skillChooseInfo->Prop(6010, Row(6010).TransferProp * 100) + (PermanentLevel() >= 10 ? 10.0f : 0.0f);
    // The roll comes before the death test, so a dead unit still uses up one number of the
    // battle's random sequence.
    if (chance < static_cast<float>(BattleState::CurrentRandom().Range(0, 100)) || unit.healther->IsDead) return false;
    const eng::Vector3 pos = unit.GetTransform().LocalPosition();
    // The unit keeps its x and lands at the height Awake derived, 2 below the top of the field.
    unit.Transfer(eng::Vector3{pos.X, _ChuanSongInitY, 0});
    return true;
}

void SkillHeiDong::XiYin(HealtherController& unit) {
    Healther* h = unit.healther.get();
    if (!h || h->IsDead || !IsOrdinary(*h) || GM::GameUtils::ZombieIsFly(h->ConfigDataId())) return;
    const eng::Vector3 from = unit.GetTransform().LocalPosition();
    eng::Vector3 to = CenterPos();
    to.Z = from.Z;
    const eng::Vector3 offset = to - from;
    const float distance = std::sqrt(offset.X * offset.X + offset.Y * offset.Y);
    // A unit exactly on the centre has no direction, and the division below would be by zero.
    if (distance <= 0) return;
    const float step = std::min(distance, 0.5f);
    const float duration = _damageInterval / 2;
    // Each tick moves the unit at most 0.5: an offset of (3, 4) has length 5 and gives a move of
    // (0.3, 0.4). Closer than 0.5 it lands on the centre. The move takes half the damage interval,
    // so it is over before the next tick.
    unit.ManageTween(eng::Tweens::LocalMove(unit.GetGameObject(), from + offset * (step / distance), duration));
    unit.SetMoveInControl(duration);
}

void SkillHeiDong::OnFinish() {
    if (_isFinished) return;
    // Set before anything else, so a second call returns at once and OnTriggerEnter2D takes in no
    // new units.
    _isFinished = true;
    const eng::Vector3 pos = GetTransform().Position();
    BattleState* manager = BattleState::Current();
    // Swallowed bodies finish their spiral and are removed by the battle on their own delay.
    for (auto& handle : _swallowed)
        if (eng::GameObject* body = handle.Get(); body && manager)
            body->GetTransform().SetParent(&manager->GetTransform(), true);
    _swallowed.clear();
    // The code below still reads this object's transform and choice record, so it relies on
    // Destroy not freeing the object at once.
    eng::Object::Destroy(GetGameObject());
    Base::Util::AudioManager::StopAudioEffectLoop(_audioFromKey, 0);
    if (!manager) return;
    manager->RemoveSkillComponent(Id, this);
    if (_skillChooseInfo->isChoose(6005)) {
        EffectExplosion::Create(pos, 6005, ExplosionName, ExplosionAudio);
        Main::UI::Common::CameraShake::TriggerMain();
    }
    if (_skillChooseInfo->isChoose(6006)) {
        eng::Random& random = BattleState::CurrentRandom();
        // r is the distance along the main direction and s the sideways scatter. The four ends lie
        // left, right, up and down: from (0, 0), r1 2 and s1 0.3 give (-2, 0.3). Each pair is
        // drawn in this order, and changing it changes the outcome for a given random sequence.
        auto r = [&random] { return random.Range(1.0f, 3.0f); };
        auto s = [&random] { return random.Range(-0.5f, 0.5f); };
        const eng::Vector3 local = GetTransform().LocalPosition();
        std::vector<eng::Vector3> ends;
        float r1 = r(), s1 = s();
        ends.push_back({local.X - r1, local.Y + s1, 0});
        float r2 = r(), s2 = s();
        ends.push_back({local.X + r2, local.Y + s2, 0});
        float r3 = r(), s3 = s();
        ends.push_back({local.X + s3, local.Y + r3, 0});
        float r4 = r(), s4 = s();
        ends.push_back({local.X + s4, local.Y - r4, 0});
        for (const eng::Vector3& end : ends) {
            eng::GameObject* small =
                eng::Templates::Instantiate(SkillHeiDongSmall::TemplatePath, &manager->GetTransform());
            if (!small) continue;
            // The small hole starts at this hole's position and gets its end point separately.
            small->GetTransform().SetLocalPosition(local);
            if (auto* hole = small->GetComponent<SkillHeiDongSmall>()) hole->SetDropPos(end);
        }
    }
}

void SkillHeiDong::OnDestroy() {
    // Also when the battle ends first: the loop stops and nobody stays slowed or marked.
    Base::Util::AudioManager::StopAudioEffectLoop(_audioFromKey, 0);
    // After a normal finish this repeats the removal done in OnFinish; when the hole is destroyed
    // early it is the one that counts.
    if (BattleState* manager = BattleState::Current()) manager->RemoveSkillComponent(Id, this);
    // Leave is not used here because it erases from _insideUnits, which would invalidate this
    // loop's iterator. Units already gone resolve to null and are skipped.
    for (auto& [id, handle] : _insideUnits)
        if (HealtherController* unit = handle.Get(); unit && unit->healther) {
            unit->healther->ExitSkillId(Id);
            unit->RemoveEffect(EffectKey);
        }
    _insideUnits.clear();
    SkillBehaviour::OnDestroy();
}

}  // namespace Main::Fight
