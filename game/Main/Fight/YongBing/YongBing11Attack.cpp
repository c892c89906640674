/*
 * Puts a mercenary's shots in one queue and fires them one at a time. Basic attacks and skill 2
 * only append entries; FixedUpdate takes the oldest once _isFireReady is set, clears the flag and
 * fires, and OnFireReady sets it again after FireLock. A shell first plays its launch animation
 * and starts to fly when that completes. At the end of its flight it shows an explosion, hurts the
 * zombies around it and destroys itself.
 */
#include "Main/Fight/YongBing/YongBing11Attack.h"

#include "Base/Util/FloatNumeric.h"
#include "Base/Util/MyUtil.h"
#include "Gen/CfgYongBing.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/Effect/EffectExplosion.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/HealtherController.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace Main::Fight {

namespace {
constexpr const char* BlastSound = "灼烧弹命中瞬间";
}  // namespace

void YongBing11Attack::Awake() {
    YongBingRotateBoneAttack::Awake();
    Bind("OnFireReady", [this] { OnFireReady(); });
}

void YongBing11Attack::Start() {
    YongBingRotateBoneAttack::Start();
    isRandomTarget = true;
    RepeatSkill2(FireLock);
}

// Stretches the base cooldown by the time one shot blocks the queue, which leaves room for skill 2
// entries between basic attacks.
float YongBing11Attack::AttackCdTime() { return YongBingRotateBoneAttack::AttackCdTime() + FireLock; }

void YongBing11Attack::OnAttack(const HealtherPtr& target, float) {
    if (!target) return;
    FaceTarget(*target, true);
    OnAttackImpl(AttackTarget(target));
}

// Called straight from OnAttack; nothing is shot here, the entry waits for its turn in
// FixedUpdate.
void YongBing11Attack::OnAttackImpl(const AttackTarget& target) { _skillQuene.emplace_back(1, target); }

void YongBing11Attack::TriggerSkill2() {
    if (IsStopped()) return;
    if (HealtherPtr target = RandomTarget()) _skillQuene.emplace_back(2, AttackTarget(target));
}

int YongBing11Attack::FanCount() const {
    const cfg::CfgYongBing* row = Row();
    return (row ? RoundHalfEven(static_cast<double>(row->Skill2Param1)) : 0) + (Skill(4) ? 1 : 0) + (Skill(6) ? 1 : 0);
}

void YongBing11Attack::FixedUpdate() {
    YongBingRotateBoneAttack::FixedUpdate();
    if (_skillQuene.empty() || !_isFireReady) return;
    _isFireReady = false;
    Invoke("OnFireReady", FireLock);
    // Copied, not referenced, since pop_front destroys the element before Fire uses it.
    const YongBing11SkillInfo entry = _skillQuene.front();
    _skillQuene.pop_front();
    Fire(entry);
}

void YongBing11Attack::Fire(const YongBing11SkillInfo& entry) {
    const eng::Vector3 to = entry.Target.Position;
    // Turning comes first because it yields the muzzle position, from which the distance is then
    // measured.
    const eng::Vector3 muzzle = RotateShou(to);
    const float distance = eng::Vector3::Distance(muzzle, to);
    if (entry.SkillId == 1) {
        if (auto* shell = MakeShot<YongBing11Skill1>(muzzle)) shell->SetTarget(entry.Target, distance);
        return;
    }
    BattleState* fm = BattleState::Current();
    const eng::Vector3 self = GetTransform().Position();
    const eng::Vector2 aim = eng::Vector2{to.X - self.X, to.Y - self.Y}.Normalized();
    GM::MyUtil::Shoot(aim, FanCount(), FanAngle, [&](const eng::Vector2& d) {
        eng::Vector2 dir = d;
        // Where this shell of the fan would come down: from a muzzle at (0, 0), direction (0.6,
        // 0.8) over a distance of 10 lands at (6, 8). An x on or beyond either side edge leads to
        // a new direction.
        const eng::Vector2 landing{muzzle.X + d.X * distance, muzzle.Y + d.Y * distance};
        // Past a side edge: re-aimed at a random x inside the zombies' lanes at the same height.
        if ((landing.X >= FightManager::RightTopPos().X || landing.X <= FightManager::LeftBottomPos().X) && fm) {
            const float x = BattleState::CurrentRandom().Range(fm->ZombieMinX, fm->ZombieMaxX);
            // Only the direction is replaced; the shell still flies the same distance as the rest
            // of the fan.
            dir = eng::Vector2{x - muzzle.X, landing.Y - muzzle.Y}.Normalized();
        }
        if (auto* shell = MakeShot<YongBing11Skill2>(muzzle))
            shell->SetDirection({dir.X, dir.Y, 0}, distance, eng::Ease::Linear);
    });
}

void YongBing11Attack::OnFireReady() {
    if (HealtherController* controller = Controller()) {
        controller->PlayAttackAnim(attackAnimName, 0);
        // Queued behind the attack animation as a loop, so the unit falls back to idle by itself.
        if (eng::SkeletonAnimation* skin = controller->Skin(); skin && skin->HasAnimation(idleAnimName))
            skin->AddAnimation(0, idleAnimName, true, 0);
    }
    // Set even without a controller; otherwise the queue would never move again.
    _isFireReady = true;
}

// ---- Shells ----

void YongBing11Launch(YongBingSkill& shell, const char* animName, std::function<void()> flight) {
    // Delays the flight callback until the shell's launch animation completes. A shell without
    // that animation would hang at the muzzle for good, so it is logged and destroyed instead.
    auto* skin = shell.GetComponent<eng::SkeletonAnimation>();
    eng::TrackEntryPtr entry = skin && skin->HasAnimation(animName) ? skin->SetAnimation(0, animName, false) : nullptr;
    if (!entry) {
        eng::Log::Error(std::string("YongBing: the shell has no animation \"") + animName + "\"");
        eng::GameObject::Destroy(shell.GetGameObject());
        return;
    }
    // The flight callback captures a raw pointer to the shell, so it may run only while the handle
    // still resolves and neither the shell nor its object is being destroyed.
    eng::Handle<YongBingSkill> self(&shell);
    entry->OnComplete([self, flight = std::move(flight)](eng::TrackEntry&) {
        if (YongBingSkill* s = self.Get(); s && !s->IsDestroying() && !s->GetGameObject()->IsDestroying()) flight();
    });
}

void YongBing11Skill1::OnSetTarget(const AttackTarget& target, float range) {
    // The qualified name calls the base version; a plain OnSetTarget would dispatch back here and
    // start the launch again.
    YongBing11Launch(*this, "kaihuo1", [this, target, range] { YongBingSkill::OnSetTarget(target, range); });
}

void YongBing11Skill1::OnMoveFinish() {
    // The effect is optional: if none is created, the blast below still does its damage. Show gets
    // 2.4, twice the blast radius of 1.2.
    if (EffectExplosion* effect =
            EffectExplosion::CreateEx(GetTransform().Position(), "YongBingSkill/11_baozha1", BlastSound))
        effect->Show(2.4f);
    BlastZombies(1.2f, Row() ? Row()->Skill1DamageFactor : 0.0f, 0);
    eng::GameObject::Destroy(GetGameObject());
}

void YongBing11Skill2::OnSetDirection(const eng::Vector3& dir, float range, eng::Ease ease) {
    // The depth scale stays: a flat one would leave the transform without an inverse.
    GetTransform().SetLocalScale({1.2f, 1.2f, GetTransform().LocalScale().Z});
    YongBing11Launch(*this, "kaihuo2", [this, dir, range, ease] { YongBingSkill::OnSetDirection(dir, range, ease); });
}

void YongBing11Skill2::OnMoveFinish() {
    // Skill 5 widens the radius by a fifth, 3.6 x 1.2 = 4.32, and the effect grows with it from
    // 7.2 to 8.64.
    const float r = Skill(5) ? 4.32f : 3.6f;
    if (EffectExplosion* effect =
            EffectExplosion::CreateEx(GetTransform().Position(), "YongBingSkill/11_baozha2", BlastSound))
        effect->Show(2 * r);
    BlastZombies(r, Row() ? Row()->Skill2Param2 : 0.0f, Skill(3) ? 30.0f : 0.0f);
    // Comes last, as the position, row and skills above are read from this shell.
    eng::GameObject::Destroy(GetGameObject());
}

}  // namespace Main::Fight
