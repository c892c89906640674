/*
 * Flies a plane over a predicted target point and sets off its bombs on a timetable. Trigger
 * creates the plane and calls SetTarget, which picks side, height and path and starts one TouDan
 * coroutine per bomb; each ends in Explosion. A normal pass is one straight tween that destroys
 * the plane at the far side. A hover pass stops over the target, wanders through RandomMove and
 * leaves through FlyOut after the last bomb. _zhadanNum and _danKenIndex are set in SetTarget and
 * must not change while bombs are pending.
 */
#include "Main/Fight/Skill/SkillZj.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "Base/Util/MyUtil.h"
#include "Gen/CfgSkill.h"
#include "Main/Common/AudioManager.h"
#include "Main/Fight/BattleState.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/DamageFromContext.h"
#include "Main/Fight/Effect/EffectExplosion.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/Role/RoleInst.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Main/Fight/Skill/SkillZjHuoYan.h"
#include "Main/UI/Common/CameraShake.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/Tweens.h"

namespace Main::Fight {

SkillZj* SkillZj::Trigger(const eng::Vector3& targetPos, float targetMoveSpeed) {
    eng::GameObject* object = SkillBehaviour::Instantiate(TemplatePath, {});
    if (!object) return nullptr;
    auto* plane = object->GetComponent<SkillZj>();
    if (!plane) {
        eng::Log::Error(std::string("SkillZj: the template \"") + TemplatePath + "\" carries no SkillZj");
        eng::Object::Destroy(object);
        return nullptr;
    }
    plane->PlayAudio()->SetTarget(targetPos, targetMoveSpeed);
    return plane;
}

SkillZj* SkillZj::PlayAudio() {
    // The key doubles as the "already playing" flag, so a second call starts no second loop.
    // OnDestroy needs the same key to stop the sound.
    if (_audioKey.empty()) {
        _audioKey = eng::NewGuid();
        Base::Util::AudioManager::PlayAudioEffectLoop(LoopAudio, _audioKey);
    }
    return this;
}

void SkillZj::Awake() {
    SkillBehaviour::Awake();
    _skeletonAnimation = eng::Handle<eng::SkeletonAnimation>(GetComponent<eng::SkeletonAnimation>());
}

void SkillZj::OnDestroy() {
    SkillBehaviour::OnDestroy();
    if (!_audioKey.empty()) Base::Util::AudioManager::StopAudioEffectLoop(_audioKey, 0);
}

int SkillZj::ZhaDanNum() const {
    const SkillChooseInfo& info = ChooseInfo();
    // The larger load is tested first, so 10013 wins when 10008 is picked as well.
    if (info.isChoose(10013)) return 11;
    if (info.isChoose(10008)) return 3;
    return 1;
}

// The flight times divide by this value, so it must not reach zero.
float SkillZj::Speed() { return std::max(MoveSpeed(), MinMoveSpeed); }

// Null when the template has no group for this bomb count; TouDan then skips the bomb's animation.
eng::Transform* SkillZj::Group() const { return GetTransform().TryFind("DanGroup" + std::to_string(_zhadanNum)); }

void SkillZj::SetTarget(const eng::Vector3& targetPos, float targetMoveSpeed) {
    SkillChooseInfo& info = ChooseInfo();
    eng::Random& random = BattleState::CurrentRandom();
    const int n = ZhaDanNum();
    _zhadanNum = n;
    // Chooses which one of the n bombs also leaves a SkillZjHuoYan where it explodes.
    if (info.isChoose(10009)) _danKenIndex = random.Range(0, n);

    // Shows just the group that matches the bomb count, the same one that Group() looks up later.
    for (const char* name : BoundGroups)
        if (eng::Transform* group = GetTransform().TryFind(name))
            group->GetGameObject()->SetActive(name == "DanGroup" + std::to_string(n));

    const float s = Speed();
    float startX = FightManager::RightTopPos().X + FlyOutside;
    float endX = FightManager::LeftBottomPos().X - FlyOutside;
    // The plane enters from the side farther from the target, so a target at x 3 is approached
    // from the left.
    const bool fromLeft = targetPos.X > 0;
    if (fromLeft) std::swap(startX, endX);
    eng::Vector3 scale = GetTransform().LocalScale();
    scale.X = fromLeft ? -std::abs(scale.X) : std::abs(scale.X);
    GetTransform().SetLocalScale(scale);

    // Aims at where the target will be. With a start 8 units away and speed 4 the plane arrives
    // after 2 s, so a target at y 5 moving down at 1 is expected at y 3. The limit keeps the point
    // from falling below the line given by ZombieMoveTargetY.
    const float arrival = std::abs(targetPos.X - startX) / s;
    const float predictedY =
        std::max(targetPos.Y - arrival * targetMoveSpeed, static_cast<float>(FightManager::ZombieMoveTargetY));
    // Explosion subtracts the same BombDrop, which puts the blast at the predicted height.
    const float height = predictedY + BombDrop;
    GetTransform().SetLocalPosition({startX, height, 0});
    if (auto* skeleton = _skeletonAnimation.Get()) skeleton->SetAnimation(0, "jinchang-1ge", true);

    // The tween callbacks can run after the plane is gone, so they go through a handle.
    eng::Handle<SkillZj> self(this);
    if (info.isChoose(10014) && random.Range(0, 100) <= 30) {
        _isHoverPass = true;
        const float targetX = targetPos.X;
        eng::Tweens::LocalMoveX(GetGameObject(), targetX, arrival)
            ->SetEase(eng::Ease::Linear)
            ->OnComplete([self, targetX, height] {
                if (SkillZj* plane = self.Get()) plane->Hover(targetX, height);
            });
        // The hover pass must not start the crossing tween or its bombs; Hover takes over on
        // arrival.
        return;
    }

    const float crossing = std::abs(endX - startX) / s;
    // A single bomb is released ThrowTime early, so it explodes as the plane passes over the
    // target.
    if (n == 1) {
        StartCoroutine(TouDan(arrival - ThrowTime, 0, false));
    } else {
        // Several bombs split the whole crossing evenly and do not aim at the target's x. With
        // three bombs and a crossing of 8 s the explosions come at 2, 4 and 6 s.
        for (int i = 0; i < n; ++i)
            StartCoroutine(
                TouDan(crossing / static_cast<float>(n + 1) * static_cast<float>(i + 1) - ThrowTime, i, false));
    }
    eng::Tweens::LocalMoveX(GetGameObject(), endX, crossing)->SetEase(eng::Ease::Linear)->OnComplete([self] {
        if (SkillZj* plane = self.Get()) eng::Object::Destroy(plane->GetGameObject());
    });
}

void SkillZj::Hover(float targetX, float height) {
    // Starts the wandering inside a square around the arrival point; the bombs below run on their
    // own clock and fall wherever the plane is.
    RandomMove(targetX - HoverHalfSize, targetX + HoverHalfSize, height - HoverHalfSize, height + HoverHalfSize);
    // The first explosion 0.6 s after arriving, each next one 0.62 .. 0.65 s after the one before.
    eng::Random& random = BattleState::CurrentRandom();
    float at = ThrowTime;
    for (int i = 0; i < _zhadanNum; ++i) {
        StartCoroutine(TouDan(at - ThrowTime, i, true));
        at += random.Range(0.62f, 0.65f);
    }
}

void SkillZj::UpdateRotate(const eng::Vector3& targetPos) {
    eng::Vector3 scale = GetTransform().LocalScale();
    scale.X = targetPos.X < GetTransform().LocalPosition().X ? -std::abs(scale.X) : std::abs(scale.X);
    GetTransform().SetLocalScale(scale);
}

// Each finished move starts the next one, so the plane wanders until FlyOut kills the tween.
// Dividing the distance by HoverSpeed keeps the pace equal for short and long moves.
void SkillZj::RandomMove(float minX, float maxX, float minY, float maxY) {
    eng::Random& random = BattleState::CurrentRandom();
    const eng::Vector3 point{random.Range(minX, maxX), random.Range(minY, maxY), 0};
    UpdateRotate(point);
    const float distance = eng::Vector3::Distance(point, GetTransform().LocalPosition());
    eng::Handle<SkillZj> self(this);
    eng::Tweens::LocalMove(GetGameObject(), point, distance / HoverSpeed)
        ->SetEase(eng::Ease::Linear)
        ->OnComplete([self, minX, maxX, minY, maxY] {
            if (SkillZj* plane = self.Get()) plane->RandomMove(minX, maxX, minY, maxY);
        });
}

eng::Routine SkillZj::TouDan(float delay, int danIndex, bool bFrom10014) {
    // A delay of zero or less, as when the target is nearer than ThrowTime, releases the bomb at
    // once.
    if (delay > 0) co_await eng::WaitForSeconds{delay};
    // A missing group, child or skeleton costs just the animation; the explosion below still
    // happens.
    if (eng::Transform* group = Group())
        if (danIndex < group->ChildCount())
            if (auto* bomb = group->GetChild(danIndex)->GetGameObject()->GetComponent<eng::SkeletonAnimation>())
                bomb->SetAnimation(0, "touzhi", false);
    co_await eng::WaitForSeconds{ThrowTime};
    // Must precede Explosion, which hands this context to the blast. The plane's bombs share the
    // context, so the value is written again for each one and is true for the first bomb alone.
    if (ChooseInfo().isChoose(10005)) FromContext().SaveBoolValue("pjd", danIndex == 0);
    Explosion(danIndex == _danKenIndex);
    // The last index has the longest delay, so the plane's load is spent here.
    if (danIndex == _zhadanNum - 1) {
        if (bFrom10014) FlyOut();
        if (auto* skeleton = _skeletonAnimation.Get()) skeleton->SetAnimation(0, "feizou-1ge", true);
    }
}

void SkillZj::FlyOut() {
    // Ends the RandomMove chain first; otherwise its tween would pull against the exit move.
    eng::Tweens::Kill(GetGameObject());
    const eng::Vector2 out = GM::MyUtil::RandomPosOutScreen(10);
    const eng::Vector3 to{out.X, out.Y, 0};
    // The exit point is in world space, while UpdateRotate compares with the local position, so it
    // is converted when there is a parent.
    UpdateRotate(GetTransform().Parent() ? GetTransform().Parent()->InverseTransformPoint(to) : to);
    const float distance = eng::Vector3::Distance(to, GetTransform().Position());
    eng::Handle<SkillZj> self(this);
    eng::Tweens::Move(GetGameObject(), to, distance / Speed())->SetEase(eng::Ease::Linear)->OnComplete([self] {
        if (SkillZj* plane = self.Get()) eng::Object::Destroy(plane->GetGameObject());
    });
}

void SkillZj::Explosion(bool bDanKen) {
    const eng::Vector3 plane = GetTransform().Position();
    const eng::Vector3 at{plane.X, plane.Y - BombDrop, 0};
    // If no explosion can be created, the follow-up effects and the camera shake still run.
    if (EffectExplosion* explosion = EffectExplosion::CreateEx(at, "EffectExplosion", ExplosionAudio)) {
        explosion->SetDamageFromContext(FromContextPtr());
        explosion->SetRange(Id, 0);
    }
    if (ChooseInfo().isChoose(10007)) FuShe();
    if (bDanKen) SkillZjHuoYan::Create(at);
    Main::UI::Common::CameraShake::TriggerMain();
}

void SkillZj::FuShe() {
    BattleState* m = BattleState::Current();
    RoleInst* hero = m ? m->RoleHealtherInst.get() : nullptr;
    if (!hero) return;
    const eng::Vector3 p = GetTransform().Position();
    // The fixed buffer also caps the number of zombies hit at MaxHits.
    std::array<eng::Collider2D*, EffectExplosion::MaxHits> slots{};
    const int found =
        eng::Physics2D::OverlapCircle({p.X, p.Y}, RadiationRadius, slots, eng::Layers::GetMask({"Zombie"}));
    // Copied before any hit: a hit may set off another query.
    std::vector<eng::Handle<HealtherController>> targets;
    for (int i = 0; i < found; ++i)
        if (eng::Collider2D* c = slots[static_cast<size_t>(i)])
            if (auto* unit = c->GetGameObject()->GetComponent<HealtherController>()) targets.emplace_back(unit);
    const cfg::CfgSkill& row = ChooseInfo().SubSkill(10007);
    // An earlier hit can remove a later target, whose handle then gives null and is skipped.
    for (auto& target : targets)
        if (HealtherController* unit = target.Get()) {
            // Built anew for each target, so changes made to one hit do not carry over to the
            // next.
            DamageContext hit = hero->SkillDamage(row);
            Damage(*unit, hit);
        }
}

}  // namespace Main::Fight
