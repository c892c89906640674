/*
 * Moves the drone once per physics step in a fixed order: sink, leave if held, follow, then swap
 * sides. Callers steer it through a follow flag, a hold count and a list of watched transforms,
 * while the hero's position is read anew from the battle state. The hover tween runs on the child
 * body and the other moves on the drone itself, so the two add up.
 */
#include "Main/Fight/Role/RoleJiGuangQi.h"

#include <cmath>

#include "Main/Common/GameUtils.h"
#include "Main/Fight/FightManager.h"
#include "engine/res/Template.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

namespace Main::Fight {

eng::Vector3 RoleJiGuangQi::RolePos() {
    BattleState* fm = BattleState::Current();
    if (!fm || !fm->RoleHealtherInst) return {0, -10, 0};
    eng::GameObject* hero = fm->RoleHealtherInst->Transform.Get();
    return hero ? hero->GetTransform().LocalPosition() : eng::Vector3{0, -10, 0};
}

eng::Vector3 RoleJiGuangQi::OffsetRole() {
    // A hero at x -4 gets the drone at -2.5, one at 0 gets it at -1.5.
    return RolePos().X < -3 ? eng::Vector3{1.5f, 0.5f, 0} : eng::Vector3{-1.5f, 0.5f, 0};
}

eng::Transform* RoleJiGuangQi::JiGuangParent() const { return GetTransform().TryFind("Ji"); }

void RoleJiGuangQi::Start() {
    GetTransform().SetLocalPosition(RolePos() + OffsetRole());
    if (eng::Transform* ji = JiGuangParent()) {
        _fuDongTweener = eng::Tweens::LocalMoveY(ji->GetGameObject(), 0.3f, 1.5f);
        _fuDongTweener->SetLoops(-1, eng::LoopType::Yoyo);
    }
    // Applies a hold or follow flag set before the tween existed, when UpdateFuDong had to return
    // early.
    UpdateFuDong();
}

void RoleJiGuangQi::SetCheckFollow(bool bCheckFollow) {
    _isCheckFollow = bCheckFollow;
    UpdateFuDong();
}

void RoleJiGuangQi::SetStopMove(bool bStop) {
    if (bStop)
        ++_stopHolds;
    else if (_stopHolds > 0)
        --_stopHolds;
    UpdateFuDong();
}

void RoleJiGuangQi::SetCheckChildRotation(eng::Transform* checkTransform) {
    if (!checkTransform) {
        _checkChildRotationTransforms.clear();
        return;
    }
    // Removing first avoids a duplicate and makes a beam that registers again the newest. It also
    // drops handles whose objects are gone.
    RemoveCheckChildRotation(checkTransform);
    _checkChildRotationTransforms.emplace_back(checkTransform->GetGameObject());
}

void RoleJiGuangQi::RemoveCheckChildRotation(eng::Transform* checkTransform) {
    std::erase_if(_checkChildRotationTransforms, [&](const eng::Handle<eng::GameObject>& h) {
        return !h.Get() || (checkTransform && h.Get() == checkTransform->GetGameObject());
    });
}

eng::Transform* RoleJiGuangQi::CheckChildRotation() const {
    for (auto it = _checkChildRotationTransforms.rbegin(); it != _checkChildRotationTransforms.rend(); ++it)
        if (eng::GameObject* o = it->Get(); o && !o->IsDestroying()) return &o->GetTransform();
    return nullptr;
}

void RoleJiGuangQi::UpdateFuDong() {
    if (!_fuDongTweener) return;
    if (_isCheckFollow || _stopHolds > 0)
        _fuDongTweener->Pause();
    else
        _fuDongTweener->Play();
}

void RoleJiGuangQi::AddKaiHuoEffect() {
    eng::GameObject* fire = _kaiHuo.Get();
    // Built once and then only switched on and off; a new one is made if the old object was
    // destroyed.
    if (!fire) {
        fire = eng::Templates::Instantiate("Prefabs/Fight/Skill/SkillJjjg_kaihuo", JiGuangParent());
        if (!fire) return;
        fire->SetName("kaihuo");
        fire->GetTransform().SetLocalPosition({-0.05f, 0.7f, 0});
        _kaiHuo = eng::Handle<eng::GameObject>(fire);
    }
    fire->SetActive(true);
}

void RoleJiGuangQi::RemoveKaiHuoEffect() {
    if (auto* fire = _kaiHuo.Get()) fire->SetActive(false);
}

void RoleJiGuangQi::FixedUpdate() {
    const float dt = eng::Time::FixedDeltaTime();
    eng::Transform& t = GetTransform();
    if (eng::Transform* check = CheckChildRotation()) {
        // Brings the angle into -180 to 180, with 0 as straight up. A rotation of 290 becomes -70,
        // which just reaches SinkAngle, while 350 becomes -10 and does not.
        float angle = std::fmod(check->Rotation(), 360.0f);
        if (angle < 0) angle += 360;
        if (angle > 180) angle -= 360;
        if (std::fabs(angle) >= SinkAngle) {
            eng::Vector3 p = t.LocalPosition();
            eng::Vector3 moved = eng::Vector3::MoveTowards(p, p + eng::Vector3{0, -1, 0}, MoveSpeed * dt);
            if (moved.Y < MinY) {
                moved.Y = MinY;
                moved.Z = 0;
            }
            t.SetLocalPosition(moved);
        }
    }
    // Checked after the sinking, so a held drone can still sink but starts no follow step or swap.
    if (_stopHolds > 0) return;
    const eng::Vector3 hero = RolePos();
    const eng::Vector3 goal = hero + OffsetRole();
    const float distance = (t.LocalPosition() - hero).Magnitude();
    if (_isCheckFollow) {
        // Distance is measured to the hero, not to the goal, so small hero moves leave the drone
        // alone. _isFollowing remembers that a chase began, and the branch below carries it on
        // once the flag is cleared.
        if (distance > FollowStart) {
            _isFollowing = true;
            t.SetLocalPosition(eng::Vector3::MoveTowards(t.LocalPosition(), goal, MoveSpeed * dt));
        }
    } else if (_isFollowing) {
        if (distance > FollowStop)
            t.SetLocalPosition(eng::Vector3::MoveTowards(t.LocalPosition(), goal, MoveSpeed * dt));
        else
            _isFollowing = false;
    }
    const float x = t.LocalPosition().X;
    // True when the drone is on the outer side: with the hero at x 4 and the drone at 5, it swaps
    // to 2.5. _isMoving keeps later steps from starting a second swap.
    if (!_isMoving && ((hero.X > 3 && x > hero.X) || (hero.X < -3 && x < hero.X))) {
        _isMoving = true;
        eng::Tweens::Kill(&t);
        eng::Tweens::Kill(GetGameObject());
        const eng::Vector3 start = t.LocalPosition();
        // The points are fixed at the start, so the hero's later moves do not bend the arc. The
        // middle one lies 2 above the hero and lifts the path over it.
        const eng::Vector2 p0{start.X, start.Y}, p1{hero.X, hero.Y + 2}, p2{goal.X, goal.Y};
        eng::Handle<RoleJiGuangQi> self(this);
        auto swap = eng::Tweens::Value(0, 1, SwapTime, [self, p0, p1, p2](float v) {
            if (auto* d = self.Get()) {
                const eng::Vector2 p = GM::GameUtils::Bezier(v, p0, p1, p2);
                d->GetTransform().SetLocalPosition({p.X, p.Y, 0});
            }
        });
        // Ties the value tween to the object, so that the kill by object in OnDestroy finds it.
        swap->SetTarget(GetGameObject());
        swap->OnComplete([self] {
            if (auto* d = self.Get()) d->_isMoving = false;
        });
    }
}

void RoleJiGuangQi::OnDestroy() {
    if (_fuDongTweener) _fuDongTweener->Kill();
    eng::Tweens::Kill(&GetTransform());
    eng::Tweens::Kill(GetGameObject());
}

}  // namespace Main::Fight
