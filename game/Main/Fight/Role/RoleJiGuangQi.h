#pragma once
// The drone beside the hero: hovers, follows the hero during and after drags, swaps to the hero's inner
// side near the field's edges and sinks while a sweeping beam points far from straight up. Beams hold it
// still: it moves again only when the last holder lets go.
//
// Children it binds: "Ji" (the body the beams hang under).
#include <vector>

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
    // true adds a holder, false releases one; the drone stays put while any holder remains.
    void SetStopMove(bool bStop);
    bool IsStopMove() const { return _stopHolds > 0; }
    int StopHolds() const { return _stopHolds; }
    // Watches a beam's rotation (the latest live one counts); null forgets every beam.
    void SetCheckChildRotation(eng::Transform* checkTransform);
    // Forgets that beam; an earlier beam still alive is watched again.
    void RemoveCheckChildRotation(eng::Transform* checkTransform);
    // The beam whose rotation is watched now, or null.
    eng::Transform* CheckChildRotation() const;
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
    bool _isCheckFollow = false, _isFollowing = false, _isMoving = false;
    int _stopHolds = 0;
    std::vector<eng::Handle<eng::GameObject>> _checkChildRotationTransforms;  // oldest first
    eng::TweenPtr _fuDongTweener;
    eng::Handle<eng::GameObject> _kaiHuo;
};

}  // namespace Main::Fight
