/*
 * Fires electric bullets and, as skill 2, beams that are reflected at the edges of the screen.
 * TriggerSkill2 makes a first beam for each target, then follows it: SetZheShe finds the edge it
 * meets and the mirrored direction, LaunchZheShe places a new beam there, and the returned ray is
 * the start of the next reflection. A beam hurts units as they enter its collider and lives as
 * long as its animation plays.
 */
#include "Main/Fight/YongBing/YongBing8Attack.h"

#include <cmath>
#include <cstdio>

#include "Base/Util/FloatNumeric.h"
#include "Base/Util/MyUtil.h"
#include "Gen/CfgYongBing.h"
#include "Main/Common/AudioManager.h"
#include "Main/Common/GameUtils.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/Effect/EffectExplosion.h"
#include "Main/Fight/Effect/EffectMaBiModifier.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/HealtherController.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/res/Template.h"

namespace Main::Fight {

namespace {
constexpr float Rad2Deg = 57.29578f;

std::string Text(const eng::Vector2& v) {
    char buffer[64];
    // The length limit cuts off very large numbers instead of writing past the buffer.
    std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f)", static_cast<double>(v.X), static_cast<double>(v.Y));
    return buffer;
}
}  // namespace

void YongBing8Attack::Start() {
    YongBingRotateBoneAttack::Start();
    RepeatSkill2(0);
}

void YongBing8Attack::OnAttackImpl(const AttackTarget& target) {
    Base::Util::AudioManager::PlayAudioEffect("电磁专家普攻音效", true);
    const eng::Vector3 muzzle = RotateShou(target.Position);
    if (auto* bullet = MakeShot<YongBing8Skill1>(muzzle)) bullet->SetTarget(target, Range());
}

void YongBing8Attack::TriggerSkill2() {
    const cfg::CfgYongBing* row = Row();
    BattleState* fm = BattleState::Current();
    if (IsStopped() || !row || !fm) return;
    const int count = RoundHalfEven(static_cast<double>(row->Skill2Param1)) + (Skill(4) ? 1 : 0);
    const std::vector<ZombieInstPtr> zombies = fm->RandomZombies(count);
    if (zombies.empty()) return;
    // The upper bound is one past the last animation number. One name is drawn for the volley, so
    // the first beams and their reflections look alike.
    const std::string animName = std::to_string(BattleState::CurrentRandom().Range(1, BeamAnimCount + 1));
    Base::Util::AudioManager::PlayAudioEffect("电磁传导瞬间", true);
    std::vector<AttackTarget> targets;
    for (const auto& z : zombies) targets.emplace_back(z);
    // The arm can face one way only, so it aims at the first target while the beams fan out from
    // the same muzzle.
    const eng::Vector3 muzzle = RotateShou(targets.front().Position);
    const int reflections = Reflections();
    for (const AttackTarget& target : targets) {
        // If a first beam cannot be made, the remaining targets are dropped too.
        if (!MakeBeam(muzzle, GM::MyUtil::RotationUpPic(target.Position, muzzle), animName)) return;
        eng::Vector2 from{muzzle.X, muzzle.Y};
        // The reflections are worked out in the plane, so the height Z of muzzle and target is
        // left out.
        eng::Vector2 dir = eng::Vector2{target.Position.X - muzzle.X, target.Position.Y - muzzle.Y}.Normalized();
        for (int i = 0; i < reflections; ++i) {
            const ZheSheRay ray = SetZheShe(from, dir, animName);
            if (ray.Origin.SqrMagnitude() < 1e-10f) continue;  // met no edge: the same again
            from = ray.Origin;
            dir = ray.Direction;
        }
    }
}

ZheSheRay YongBing8Attack::SetZheShe(const eng::Vector2& startPos, const eng::Vector2& dir,
                                     const std::string& animName) {
    const eng::Vector3 lb3 = GM::MyUtil::ScreenLeftBottomWorldPoint(), rt3 = GM::MyUtil::ScreenRightTopWorldPoint();
    const eng::Vector2 lb{lb3.X, lb3.Y}, rt{rt3.X, rt3.Y};
    auto meet = [&](const eng::Vector2& a, const eng::Vector2& b) {
        return GM::GameUtils::CalculateIntersection(startPos, dir, a, b, MinRayParam);
    };
    std::optional<eng::Vector2> at;
    eng::Vector2 mirrored;
    // At a side edge the start is mirrored across the horizontal line through the hit point. From
    // (0, 0) to a hit at (5, 5) the mirror point is (0, 10), and the new direction (-5, 5) keeps
    // its upward part and turns back in X. The sides are tried before top and bottom.
    if ((at = meet({lb.X, lb.Y}, {lb.X, rt.Y})) || (at = meet({rt.X, lb.Y}, {rt.X, rt.Y}))) {
        mirrored = {startPos.X, 2 * at->Y - startPos.Y};
    } else if ((startPos.Y < rt.Y - 1 && (at = meet({lb.X, rt.Y}, {rt.X, rt.Y}))) ||
               (startPos.Y > lb.Y + 1 && (at = meet({lb.X, lb.Y}, {rt.X, lb.Y})))) {
        // At the top or bottom it is X that is mirrored: from (0, 0) to a hit at (3, 9) the mirror
        // point is (6, 0), giving the direction (3, -9). The margin of 1 in the conditions above
        // keeps a beam that starts on such an edge from meeting it again.
        mirrored = {2 * at->X - startPos.X, startPos.Y};
    } else {
        return {};
    }
    return LaunchZheShe(*at, (mirrored - *at).Normalized(), animName);
}

ZheSheRay YongBing8Attack::LaunchZheShe(const eng::Vector2& fromPos, const eng::Vector2& dir,
                                        const std::string& animName) {
    eng::Log::Info("LaunchZheShe:" + Text(fromPos) + " dir:" + Text(dir));
    // The beam picture points up at rotation 0, hence the 90 taken off: direction (0, 1) gives 0
    // and (1, 0) gives -90. The ray is returned even if no beam could be made, so the chain goes
    // on.
    MakeBeam({fromPos.X, fromPos.Y, 0}, std::atan2(dir.Y, dir.X) * Rad2Deg - 90.0f, animName);
    return {fromPos, dir.Normalized()};
}

YongBing8Skill2* YongBing8Attack::MakeBeam(const eng::Vector3& from, float rotation, const std::string& animName) {
    auto* beam = MakeShot<YongBing8Skill2>(LoadSkillTemplate(BeamTemplate), from);
    if (!beam) return nullptr;
    beam->GetTransform().SetRotation(rotation);
    return beam->SetAnim(animName);
}

// ---- Bullet ----

void YongBing8Skill1::OnCauseDamage(HealtherController& unit) {
    // The bullet's own position is read before the inherited hit, which may remove the bullet, and
    // the explosion is shown there.
    const eng::Vector3 at = GetTransform().Position();
    YongBingSkill::OnCauseDamage(unit);
    if (EffectExplosion* effect = EffectExplosion::CreateEx(at, "电爆炸", "爆炸通用音效1")) effect->Show(1);
}

// ---- Beam ----

YongBing8Skill2* YongBing8Skill2::SetAnim(const std::string& name) {
    auto* skin = GetComponent<eng::SkeletonAnimation>();
    eng::TrackEntryPtr entry = skin && skin->HasAnimation(name) ? skin->SetAnimation(0, name, false) : nullptr;
    if (!entry) {
        eng::Log::Error("YongBing: the beam has no animation \"" + name + "\"");
        eng::GameObject::Destroy(GetGameObject());
        // The pointer is not null although the beam is being destroyed, so TriggerSkill2 carries
        // on with its reflections and other targets.
        return this;
    }
    eng::Handle<YongBing8Skill2> self(this);
    // The animation does not loop, so its end is the end of the beam. The handle covers a beam
    // that has been removed earlier.
    entry->OnComplete([self](eng::TrackEntry&) {
        if (YongBing8Skill2* beam = self.Get(); beam && !beam->Gone()) eng::GameObject::Destroy(beam->GetGameObject());
    });
    return this;
}

void YongBing8Skill2::OnTriggerEnter2D(eng::Collider2D& other) {
    if (Gone()) return;
    HealtherController* unit = UnitOf(other);
    if (!unit || !unit->healther || unit->healther->IsDead || unit->IsDestroying()) return;
    // The beam is not used up by a hit, so it strikes the other units that enter it as well.
    OnCauseDamage(*unit);
}

void YongBing8Skill2::OnCauseDamage(HealtherController& unit) {
    DamageContext hit = Damage(Row() ? Row()->Skill2Param2 : 0.0f);
    OnCauseDamage(unit, hit);
}

void YongBing8Skill2::OnCauseDamage(HealtherController& unit, DamageContext& damageContext) {
    unit.Damage(damageContext);
    // Without skill 6 no random number is drawn; with it, about half of the hits go on to the
    // paralysis.
    if (!Skill(6) || BattleState::CurrentRandom().Range(0.0f, 1.0f) > 0.5f) return;
    // After Damage the unit reference may no longer be valid, so the struck unit is taken from the
    // handle in the context and checked for being alive.
    eng::Handle<HealtherController> struck = damageContext.ToController;
    if (IsAlive(struck)) struck.Get()->AddEffect("ybs8", 2, std::make_shared<EffectMaBiModifier>());
}

}  // namespace Main::Fight
