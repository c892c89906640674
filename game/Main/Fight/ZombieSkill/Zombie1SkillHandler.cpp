/*
 * Replaces the unit's normal walk with a chain of curves. NewTargetPos plans one arc from the
 * current position, and OnFixedUpdateMove advances _timer along it and plans the next when it
 * ends. Recovery from other movement also replans, since the old start point no longer fits.
 */
#include "Main/Fight/ZombieSkill/Zombie1SkillHandler.h"

#include <cmath>

#include "Main/Common/GameUtils.h"
#include "Main/Fight/DamageContext.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/HealtherController.h"
#include "Main/Fight/ZombieSkill/ZombieSkillUtil.h"
#include "engine/time/Time.h"

namespace Main::Fight {

namespace {
float MinX() {
    BattleState* fm = BattleState::Current();
    return fm ? fm->ZombieMinX : -4.9f;
}
float MaxX() {
    BattleState* fm = BattleState::Current();
    return fm ? fm->ZombieMaxX : 4.9f;
}
}  // namespace

void Zombie1SkillHandler::OnInit(HealtherController& healtherController) {
    NewTargetPos(healtherController);
    auto record = ZombieSkillUtil::Record(healtherController);
    if (record && record->IsAddExp) {
        eng::Transform& t = healtherController.GetTransform();
        t.SetLocalScale(t.LocalScale() * ExpScale);
    }
}

void Zombie1SkillHandler::NewTargetPos(HealtherController& healtherController) {
    const eng::Vector3 pos = healtherController.GetTransform().LocalPosition();
    _startPos = {pos.X, pos.Y};
    // The drop is cut short at the move target line, so the last arc may be lower than ArcHeight.
    _targetPos = {pos.X, std::max(pos.Y - ArcHeight, static_cast<float>(FightManager::ZombieMoveTargetY))};
    bool left;
    // The flag holds the side wanted for this arc, and lack of room overrides it. With edges at
    // -4.9 and 4.9, a left arc wanted at X -4 goes right, because -5.5 lies beyond the edge.
    if (_isControlPointLeft)
        left = !(_targetPos.X - EdgeRoom < MinX());
    else
        left = _targetPos.X + EdgeRoom > MaxX();
    _controlPoint = {left ? pos.X - SideOffset : pos.X + SideOffset, pos.Y + (_targetPos.Y - pos.Y) * 0.5f};
    // Stored inverted, so the next arc asks for the other side.
    _isControlPointLeft = !left;
    _timer = 0;
    const float speed = healtherController.healther ? healtherController.healther->FinalMoveSpeed() : 0.0f;
    _waiting = !(speed > 0);
    // Time follows the vertical drop, not the curve's length: 2 units at speed 0.5 take 4 s. Speed
    // 0 never reaches the division.
    _duration = _waiting ? 0 : std::abs(_targetPos.Y - pos.Y) / speed;
}

bool Zombie1SkillHandler::OnFixedUpdateMove(HealtherController& healtherController) {
    // At speed 0 it stands where it is; once it can move, a new arc starts from there.
    const float speed = healtherController.healther ? healtherController.healther->FinalMoveSpeed() : 0.0f;
    if (!(speed > 0)) {
        _waiting = true;
        // True even while standing still, so the move counts as handled.
        return true;
    }
    if (_waiting) NewTargetPos(healtherController);
    _timer += eng::Time::FixedDeltaTime();
    eng::Transform& t = healtherController.GetTransform();
    // A zero duration, as when the unit already stands on the target line, skips the division and
    // goes straight to the end point.
    if (_duration > 0 && _timer / _duration <= 1) {
        const eng::Vector2 p = GM::GameUtils::Bezier(_timer / _duration, _startPos, _controlPoint, _targetPos);
        t.SetLocalPosition({p.X, p.Y, 0});
    } else {
        t.SetLocalPosition({_targetPos.X, _targetPos.Y, 0});
    }
    if (_duration <= _timer) NewTargetPos(healtherController);
    return true;
}

void Zombie1SkillHandler::OnModifyDamage(HealtherController&, DamageContext& damageContext) {
    if (damageContext.IsGroundSkill()) damageContext.IsShanBi = true;
}

}  // namespace Main::Fight
