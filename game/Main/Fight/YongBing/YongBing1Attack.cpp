/*
 * Throws two grenades per attack and, on a separate timer, a bomb that hops between zombies. Both
 * kinds of throw work on AttackTarget snapshots taken when the attack is decided, since the
 * release comes later and the zombie may be dead by then. YongBing1Flight carries them to the
 * snapshot's position and calls back on arrival: a grenade bursts there, while the bomb goes
 * through Land, which either starts another flight or ends in Explosion. TriggerSkill2 must arm
 * its own timer again on each path that should keep the skill going.
 */
#include "Main/Fight/YongBing/YongBing1Attack.h"

#include <array>
#include <cmath>

#include "Base/Util/FloatNumeric.h"
#include "Gen/CfgYongBing.h"
#include "Main/Fight/Effect/EffectExplosion.h"
#include "Main/Fight/Effect/EffectVertigoModifier.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/HealtherController.h"
#include "Main/UI/Common/CameraShake.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/Tweens.h"

namespace Main::Fight {

namespace {
constexpr const char* BlastSound = "爆炸通用音效1";
}  // namespace

// Moves in a straight line at 12 units a second: 6 units take 6 / 6 x 0.5 = 0.5 s. The end point
// is fixed at the start, so a target that walks on is not followed. The caller passes the resting
// scale, because the object's own may be swollen from an earlier flight.
void YongBing1Flight(YongBingSkill& skill, const eng::Vector3& scale, const AttackTarget& target,
                     std::function<void()> arrive) {
    eng::GameObject* object = skill.GetGameObject();
    const float t = eng::Vector3::Distance(skill.GetTransform().Position(), target.Position) / 6.0f * 0.5f;
    // The depth scale stays: a flat one would leave the transform without an inverse.
    eng::Tweens::Scale(object, {scale.X * 1.2f, scale.Y * 1.2f, scale.Z}, t)
        ->SetLoops(2, eng::LoopType::Yoyo)
        ->SetEase(eng::Ease::Linear);
    // The object can be destroyed while the tween runs; arrive is then not called, so callers may
    // count on a live skill inside it.
    eng::Handle<YongBingSkill> self(&skill);
    eng::Tweens::Move(object, target.Position, t)->SetEase(eng::Ease::Linear)->OnComplete([self, arrive] {
        if (YongBingSkill* s = self.Get(); s && !s->IsDestroying() && !s->GetGameObject()->IsDestroying()) arrive();
    });
}

// ---- The unit ----

void YongBing1Attack::Start() {
    // The first bomb waits a full P0 after the unit appears.
    YongBingAttack::Start();
    if (_yongBingHealther && _yongBingHealther->IsSkill2Unlock)
        Invoke("TriggerSkill2", _yongBingHealther->Inst.Data().Skill2Param0);
}

void YongBing1Attack::OnCheckAttack() { AttackAll(ChooseTargets(2)); }

void YongBing1Attack::OnVolley(const std::vector<HealtherPtr>& targets) {
    HealtherController* controller = Controller();
    if (!controller || targets.empty() || !targets.front()) return;
    if (eng::GameObject* first = targets.front()->Transform.Get())
        if (first->GetTransform().Position().X < GetTransform().Position().X)
            controller->SetRotate(RotatePriority::Attack, true);
    // Used when there is no skin or no throw animation. Otherwise the release falls halfway
    // through the animation: one of 0.8 s lets go after 0.4 s.
    float delay = 0.1f;
    if (eng::SkeletonAnimation* skin = controller->Skin()) {
        if (skin->HasAnimation(ThrowAnim)) {
            skin->SetAnimation(0, ThrowAnim, false);
            delay = skin->AnimationDuration(ThrowAnim) * 0.5f;
        }
        // Queued behind the throw on the same track, so the unit falls back to its looping idle
        // without a timer.
        if (skin->HasAnimation(ThrowIdleAnim)) skin->AddAnimation(0, ThrowIdleAnim, true, 0);
    }
    std::vector<AttackTarget> snapshots;
    for (const auto& t : targets) snapshots.emplace_back(t);
    OnAttackKeyFrame(std::move(snapshots), delay);
}

void YongBing1Attack::OnAttackKeyFrame(std::vector<AttackTarget> targets, float delay) {
    // Keeps the index 0 and the modulo below valid; both need at least one snapshot.
    if (targets.empty()) return;
    After(delay, [this, targets] {
        ThrowGrenade(targets[0]);
        // With two targets 1 % 2 picks the second; with a single one 1 % 1 = 0 sends both grenades
        // to it.
        After(GrenadeSpacing, [this, targets] { ThrowGrenade(targets[1 % targets.size()]); });
    });
}

void YongBing1Attack::ThrowGrenade(const AttackTarget& target) {
    eng::GameObject* object = CreateRemote(GetTransform().Position());
    if (!object) return;
    auto* grenade = object->AddComponent<YongBing1Skill1>();
    // The record goes in before the target, because OnSetTarget reads the damage factor from it.
    grenade->SetFrom(_yongBingHealther);
    grenade->SetTarget(target, Range());
}

// Arms itself again with different waits: P0 when attacking is stopped or after a throw, but only
// 0.5 s when there is no target, so that a ready bomb leaves soon after a zombie turns up.
void YongBing1Attack::TriggerSkill2() {
    const cfg::CfgYongBing* row = Row();
    if (!row) return;
    HealtherController* controller = Controller();
    if (!controller || controller->IsStopAttack()) {
        Invoke("TriggerSkill2", row->Skill2Param0);
        return;
    }
    HealtherPtr target = ChooseTarget();
    if (!target) {
        Invoke("TriggerSkill2", 0.5f);
        return;
    }
    AttackTarget snapshot(target);
    RequestAttackKeyFrame([this, snapshot] {
        eng::GameObject* object = CreateRemote(GetTransform().Position());
        if (!object) return;
        const eng::Vector3 s = object->GetTransform().LocalScale();
        // The doubling comes before SetTarget, because the first TanShe records the current scale
        // as the resting scale for all hops.
        object->GetTransform().SetLocalScale({s.X * 2, s.Y * 2, s.Z});
        auto* bomb = object->AddComponent<YongBing1Skill2>();
        bomb->SetFrom(_yongBingHealther);
        bomb->SetTarget(snapshot, Range());
    });
    // Counted from the request, not from the key frame, so the length of the throw does not add to
    // the interval.
    Invoke("TriggerSkill2", row->Skill2Param0);
}

// ---- Grenade ----

void YongBing1Skill1::OnSetTarget(const AttackTarget& target, float) {
    // Read at launch and carried by value, so the blast deals the factor the grenade left with.
    const float factor = _yongBingHealther ? _yongBingHealther->Inst.Data().Skill1DamageFactor : 0.0f;
    eng::Handle<YongBingSkill> self(this);
    YongBing1Flight(*this, GetTransform().LocalScale(), target, [self, factor] {
        auto* s = static_cast<YongBing1Skill1*>(self.Get());
        if (!s) return;
        Main::UI::Common::CameraShake::TriggerMain();
        s->YongBingSkill::Explosion(2, factor, false, BlastSound);
    });
}

// ---- Stun bomb ----

void YongBing1Skill2::OnSetTarget(const AttackTarget& target, float) {
    const cfg::CfgYongBing* row = Row();
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. A P1 of 3 means three
    // landings, five with skill 4.
    _tanSheNum = row ? RoundHalfEven(static_cast<double>(row->Skill2Param1)) : 1;
    if (_yongBingHealther && _yongBingHealther->IsSkill4Unlock) _tanSheNum += 2;
    TanShe(target);
}

void YongBing1Skill2::TanShe(const AttackTarget& target) {
    // Taken only on the first hop. Reading the scale at each landing could pick up the swollen
    // size and let the bomb grow from hop to hop.
    if (!_scaleTaken) {
        _startScale = GetTransform().LocalScale();
        _scaleTaken = true;
    }
    eng::Handle<YongBingSkill> self(this);
    YongBing1Flight(*this, _startScale, target, [self, target] {
        if (auto* s = static_cast<YongBing1Skill2*>(self.Get())) s->Land(target);
    });
}

// One landing: stun, count down, then hop on or burst. With a count of 3 the first landing leaves
// 2 and the second 1, both hopping on, and the third leaves 0 and bursts. A target that died on
// the way is not stunned, but the landing still counts.
void YongBing1Skill2::Land(const AttackTarget& target) {
    HealtherPtr zombie = target.Healther.lock();
    if (zombie && !zombie->IsDead)
        if (eng::GameObject* object = zombie->Transform.Get())
            if (auto* unit = object->GetComponent<HealtherController>(); unit && !unit->IsDestroying()) {
                // The stun goes to the zombie that was aimed at, wherever it stands now; there is
                // no distance check.
                const bool longer = _yongBingHealther && _yongBingHealther->IsSkill6Unlock;
                unit->AddEffect("ybs1", longer ? 4.0f : 2.0f, std::make_shared<EffectVertigoModifier>());
            }
    --_tanSheNum;
    if (_tanSheNum > 0)
        if (BattleState* fm = BattleState::Current()) {
            const std::string currentId = zombie ? zombie->Id : std::string();
            // Leaves out just the zombie of this landing, so the bomb may return to an earlier
            // one, as in A, B, A. If no other zombie exists, it bursts here with landings to
            // spare.
            ZombieInstPtr next = fm->RandomZombie([&currentId](const ZombieInst& z) { return z.Id != currentId; });
            if (next) {
                TanShe(AttackTarget(next));
                return;
            }
        }
    Explosion();
}

void YongBing1Skill2::Explosion() {
    // Explosion is public, so a second call on a bomb that is already going must not blast again.
    if (Gone()) return;
    Main::UI::Common::CameraShake::TriggerMain();
    const bool bigger = _yongBingHealther && _yongBingHealther->IsSkill5Unlock;
    // The effect takes this diameter and the damage takes half of it, so picture and reach stay
    // matched: radius 1, or 1.3 with skill 5.
    const float diameter = bigger ? 2.6f : 2.0f;
    const eng::Vector3 at = GetTransform().Position();
    if (EffectExplosion* effect = EffectExplosion::CreateEx(at, "EffectExplosion", BlastSound)) effect->Show(diameter);
    if (const cfg::CfgYongBing* row = Row())
        BlastZombies(diameter * 0.5f, row->Skill2Param2, _yongBingHealther->IsSkill3Unlock ? 20.0f : 0.0f);
    // Last, because the effect and the blast above still use the bomb's position and record.
    eng::GameObject::Destroy(GetGameObject());
}

}  // namespace Main::Fight
