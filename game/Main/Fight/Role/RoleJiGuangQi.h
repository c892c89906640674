#pragma once
// The drone beside the hero: hovers, follows the hero during and after drags, swaps to the hero's inner
// side near the field's edges and sinks while a sweeping beam points far from straight up.
//
// Children it binds: "Ji" (the body the beams hang under).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/tween/Tween.h"

namespace Main::Fight {

class RoleJiGuangQi : public eng::Component {
public:
    static constexpr float FollowStart = 2.12f, FollowStop = 1.5f, MoveSpeed = 2, SwapTime = 1;
    static constexpr float SinkAngle = 70, MinY = -11;

    void SetCheckFollow(bool bCheckFollow);
    void SetStopMove(bool bStop);
    void SetCheckChildRotation(eng::Transform* checkTransform);
    void UpdateFuDong();
    eng::Transform* JiGuangParent() const;
    void AddKaiHuoEffect();
    void RemoveKaiHuoEffect();
    static eng::Vector3 RolePos();
    static eng::Vector3 OffsetRole();
    bool IsMoving() const { return _isMoving; }
    bool IsFollowing() const { return _isFollowing; }

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    bool _isCheckFollow = false, _isStop = false, _isFollowing = false, _isMoving = false;
    eng::Handle<eng::GameObject> _checkChildRotationTransform;
    eng::TweenPtr _fuDongTweener;
    eng::Handle<eng::GameObject> _kaiHuo;
};

}  // namespace Main::Fight
