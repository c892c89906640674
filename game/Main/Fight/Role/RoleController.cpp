/*
 * Drives the hero: weapon setup, dragging, aiming, firing, reloading and death. InitWeapon fills
 * the role record and the effects that the other methods rely on, so it must come first. The
 * attack AI calls PlayAttackAnim for the muzzle position and passes it to Shoot, which spends a
 * bullet and launches the volley; an empty magazine leads to ReloadBullet. ReloadBulletFinish
 * refills the record and calls CheckTarget, which closes the loop. Shoot and the tween callbacks
 * outlive single frames, so they reach objects through handles.
 */
#include "Main/Fight/Role/RoleController.h"

#include <algorithm>
#include <cmath>

#include "Base/Util/FloatNumeric.h"
#include "Base/Util/MyUtil.h"
#include "Base/Util/TablesUtil.h"
#include "Gen/CfgSkill.h"
#include "Gen/CfgWeapon.h"
#include "Gen/Tables.h"
#include "Main/Common/AudioManager.h"
#include "Main/Common/GameHelper.h"
#include "Main/Fight/Effect/EffectDead.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/House/HouseHealther.h"
#include "Main/Fight/IHealtherInitable.h"
#include "Main/Fight/Role/RoleAttackAI.h"
#include "Main/Fight/Role/RoleJiGuangQi.h"
#include "Main/Fight/Role/WeaponBullet.h"
#include "Main/Fight/Skill/SkillChooseInfo.h"
#include "Main/Fight/Skill/SkillFactory.h"
#include "Main/Fight/Skill/SkillModifier.h"
#include "Main/Fight/Skill/SkillWeapon14006.h"
#include "Main/Fight/SkillWeapon/WeaponSkill.h"
#include "Save/GameRuntimeData.h"
#include "Save/WeaponInst.h"
#include "engine/anim/Skeleton.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/res/Template.h"
#include "engine/time/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace Main::Fight {

namespace {
constexpr float Rad2Deg = 57.29578f;
const cfg::CfgWeapon* WeaponRow(int id) { return Base::Util::TablesUtil::Tables().TbWeapon().GetOrDefault(id); }
}  // namespace

eng::Vector2 RoleController::Rotate(eng::Vector2 v, float degrees) { return GM::MyUtil::Rotate(v, degrees); }

// Gives the unsigned angle to the positive X axis, 0 to 180 degrees: straight up and straight down
// both yield 90. The clamp keeps rounding from pushing acos out of its domain, and a zero vector
// yields 0.
float RoleController::AngleToX(const eng::Vector3& v) {
    const float len = v.Magnitude();
    if (len <= 1e-12f) return 0;
    return std::acos(std::clamp(v.X / len, -1.0f, 1.0f)) * Rad2Deg;
}

// Null when the skin or its gun slot is missing, so callers must check.
eng::Bone* RoleController::GunBone() const {
    auto* skin = Skin();
    if (!skin) return nullptr;
    eng::Slot* slot = skin->FindSlot("qiang");
    return slot ? &slot->GetBone() : nullptr;
}

void RoleController::InitWeapon(int weaponId) {
    auto record = RoleRecord();
    const cfg::CfgWeapon* row = WeaponRow(weaponId);
    // A missing record or row leaves the previous weapon fully in place.
    if (!record || !row) {
        eng::Log::Error("RoleController: no weapon row " + std::to_string(weaponId));
        return;
    }
    record->WeaponId = weaponId;
    record->Attack = static_cast<float>(GameRuntimeData::Instance().TotalAttack());
    // The plain capacity is loaded here; skill modifiers of the capacity come in with
    // ReloadBulletFinish.
    record->ReloadBulletNum(row->Capacity);
    record->QiangKouPos = {0, -9, 0};
    if (auto* skin = Skin()) GM::GameHelper::SetHeroSkin(*skin, weaponId);
    // Weapon 9 has a skeleton of its own, which PlayAttackAnim turns through its transform. For
    // the others the bone's setup rotation is kept as the zero to which aiming angles are added.
    if (weaponId == 9) {
        eng::Transform* gun = Find("Skin/qiang");
        _qiang = eng::Handle<eng::SkeletonAnimation>(gun ? gun->GetGameObject()->GetComponent<eng::SkeletonAnimation>()
                                                         : nullptr);
    } else if (eng::Bone* bone = GunBone()) {
        _weaponStartRotation = bone->Data().Rotation;
    }
    // The old muzzle effect is a child of the hero and would stay there after a weapon change.
    if (auto* old = _fireEffect.Get()) eng::Object::Destroy(old);
    std::string firePath = "Prefabs/Fight/Weapon/fire" + std::to_string(weaponId);
    if (!eng::Templates::Exists(firePath)) firePath = "Prefabs/Fight/Weapon/fire1";
    if (eng::GameObject* fire = eng::Templates::Instantiate(firePath, &GetTransform())) {
        fire->SetActive(false);
        _fireEffect = eng::Handle<eng::GameObject>(fire);
        _fireEffectDuration = 0;
        // The effect was just deactivated, so the search has to include inactive objects. Without
        // a skeleton the duration stays 0.
        if (auto* anim = fire->GetComponentInChildren<eng::SkeletonAnimation>(true))
            for (const auto& [name, clip] : anim->Data()->Animations()) _fireEffectDuration = clip.Duration;
    }
    // Shifts the muzzle across the barrel for these weapons; MuzzleAt turns the offset along with
    // the aim.
    switch (weaponId) {
        case 1:
        case 11: _fireEffectPivotOffset = {0, 0.05f, 0}; break;
        case 4: _fireEffectPivotOffset = {0, -0.15f, 0}; break;
        case 7: _fireEffectPivotOffset = {0, -0.2f, 0}; break;
        case 13: _fireEffectPivotOffset = {0, 0.1f, 0}; break;
        default: _fireEffectPivotOffset = {0, 0, 0}; break;
    }
    const std::string hitPath = "Prefabs/Fight/Weapon/shouji" + std::to_string(weaponId);
    record->WeaponShouJiEffectPrefab = eng::Templates::Exists(hitPath) ? eng::Templates::Load(hitPath) : nullptr;
    if (auto* reload = Find(ReloadChild)) reload->GetGameObject()->SetActive(false);
    // Sets the radius outright, so anything AddRange added before is dropped.
    if (auto* circle = GetGameObject()->GetComponent<eng::CircleCollider2D>()) circle->SetRadius(row->Range);
    // Runs last, so that the components find the record, the range and the effects already set.
    // Inactive children are included.
    for (auto* component : GetGameObject()->GetComponentsInChildren<eng::Component>(true))
        if (auto* initable = dynamic_cast<IHealtherInitable*>(component)) initable->Init(healther);
}

float RoleController::RangeRadius() const {
    auto* circle = GetGameObject()->GetComponent<eng::CircleCollider2D>();
    return circle ? circle->Radius() : 0;
}

// ---- Movement ----

void RoleController::StartMove(Base::UI::IMoveTouch* moveTouch) {
    if (!healther || healther->IsDead) return;
    // The raw pointer is read in each Update until StopMove clears it, so the touch object must
    // live that long.
    _moveTouch = moveTouch;
    if (BattleState* fm = BattleState::Current())
        if (auto* drone = fm->WuRenJi.Get())
            if (auto* d = drone->GetComponent<RoleJiGuangQi>()) d->SetCheckFollow(true);
    if (auto* skin = Skin()) skin->SetAnimation(0, "yidong.tui", true);
}

void RoleController::StopMove() {
    _moveTouch = nullptr;
    if (BattleState* fm = BattleState::Current())
        if (auto* drone = fm->WuRenJi.Get())
            if (auto* d = drone->GetComponent<RoleJiGuangQi>()) d->SetCheckFollow(false);
    // Gives up the facing that Update claimed, so that movement no longer holds it.
    RemoveRotate(RotatePriority::Move);
    if (auto* skin = Skin()) skin->SetAnimation(0, "daiji", true);
}

void RoleController::Update() {
    // While movement is blocked the drag is kept, so the hero moves on by himself once the block
    // ends.
    if (!_moveTouch || IsStopMove()) return;
    const eng::Vector2 v = _moveTouch->MoveVector();
    // A purely vertical drag keeps the current facing.
    if (v.X != 0) SetRotate(RotatePriority::Move, v.X < 0);
    const float len = v.Magnitude();
    const eng::Vector2 dir = len > 1e-5f ? v / len : eng::Vector2{0, 0};
    // Speed grows with the drag length up to FullSpeedDrag: half of that length gives half of
    // FullSpeed, and a longer drag gives no more.
    const float step = std::min(len, FullSpeedDrag) / FullSpeedDrag * FullSpeed * eng::Time::DeltaTime();
    // The tighter of the screen edge and the fixed limit applies on each side. std::clamp needs
    // left not to exceed right.
    const float left = std::max(GM::MyUtil::ScreenLeftBottomWorldPoint().X + EdgeMargin, MinX);
    const float right = std::min(GM::MyUtil::ScreenRightTopWorldPoint().X - EdgeMargin, MaxX);
    eng::Vector3 p = GetTransform().LocalPosition();
    // The axes are clamped separately, so a hero pushed diagonally against an edge slides along
    // it.
    p.X = std::clamp(p.X + dir.X * step, left, right);
    p.Y = std::clamp(p.Y + dir.Y * step, MinY, MaxY);
    GetTransform().SetLocalPosition(p);
}

// ---- Aiming ----

eng::Vector3 RoleController::MuzzleAt(float angle, bool left) {
    // Starts at the gun bone, shifts it by the weapon's offset, then goes one gun length along the
    // aim angle. The bone position is relative to the skin, hence its X is mirrored when facing
    // left and the skin's world position is added at the end.
    auto* skin = Skin();
    eng::Bone* bone = GunBone();
    if (!skin || !bone) return GetTransform().Position();
    const eng::Vector2 w = bone->WorldPosition();
    eng::Vector3 pivot{left ? -w.X : w.X, w.Y, 0};
    if (_fireEffectPivotOffset.SqrMagnitude() >= 1e-10f) {
        // Facing left, the aim angle lies around 180 degrees, which would turn the offset upside
        // down. Negating it first cancels that: 0.05 becomes -0.05, and the half turn brings it
        // back to 0.05.
        const eng::Vector3 off = left ? _fireEffectPivotOffset * -1.0f : _fireEffectPivotOffset;
        pivot = GM::MyUtil::RotatePointAroundPivot(pivot + off, pivot, angle);
    }
    // The width is in pixels at 100 per unit, so a 120 pixel gun puts the muzzle 1.2 units from
    // the pivot.
    float width = 100;
    if (auto size = skin->AttachmentSize("qiang")) width = size->X;
    const eng::Vector3 m = GM::MyUtil::RotatePointAroundPivot({pivot.X + width / 100, pivot.Y, 0}, pivot, angle);
    return skin->GetTransform().Position() + m;
}

eng::Vector3 RoleController::PlayAttackAnim(const eng::Vector3& targetPos, float cdTime) {
    const eng::Vector3 h = GetTransform().LocalPosition();
    // The facing returned by SetRotate is used from here on, not the requested one, since the two
    // may differ.
    const bool left = SetRotate(RotatePriority::Attack, targetPos.X < h.X);
    auto* skin = Skin();
    if (skin) skin->SetAnimation(1, "yidong.gongji", false);
    // The distance is measured along the facing, so a1 is the angle in the mirrored skin, while a2
    // below is the angle in the world. For a target 3 left and 3 up with the hero at Z 0, a1 is 45
    // and a2 is 135. Facing away from the target makes d negative and a1 larger than 90.
    const float d = left ? h.X - targetPos.X : targetPos.X - h.X;
    const float a1 = AngleToX({d, targetPos.Y - h.Y, -h.Z});
    if (eng::Bone* bone = GunBone()) {
        bone->Rotation = a1 + _weaponStartRotation;
        // The recoil has two legs, out and back, so each gets at most half the cooldown and the
        // gun is back before the next shot.
        const float leg = std::max(std::min(cdTime / 2, MaxRecoilLeg), 0.0f);
        // Taken from the setup pose, not from the current bone, so that interrupted recoils do not
        // add up to a drift.
        const float x = bone->Data().X, y = bone->Data().Y;
        const float s = std::sin(a1 / Rad2Deg), c = std::cos(a1 / Rad2Deg);
        eng::Handle<eng::SkeletonAnimation> skinHandle(skin);
        // Moves the bone across the aim by one bone unit: at a1 = 0 Y rises by 1, at 90 X falls by
        // 1. The slot is looked up anew on each step because the skin can change or vanish while
        // the tween runs.
        auto tween = eng::Tweens::Value(0, 1, leg, [skinHandle, x, y, s, c](float t) {
            if (auto* sk = skinHandle.Get())
                if (eng::Slot* slot = sk->FindSlot("qiang")) {
                    slot->GetBone().X = x - s * t;
                    slot->GetBone().Y = y + c * t;
                }
        });
        tween->SetLoops(2, eng::LoopType::Yoyo)->SetEase(eng::Ease::InOutQuad);
        ManageTween(tween);
    }
    const float a2 = AngleToX(targetPos - h);
    const eng::Vector3 muzzle = MuzzleAt(a2, left);
    const int weaponId = RoleRecord() ? RoleRecord()->WeaponId : 0;
    if (weaponId == 12 && skin) skin->SetAnimation(2, "beijisha", false);
    if (weaponId == 9)
        if (auto* gun = _qiang.Get()) {
            gun->SetAnimation(0, "kai qiang", false);
            gun->AddAnimation(0, "daiji", true);
            // A transform turns about its own origin, so the origin is carried around this fixed
            // point to make the gun appear to turn about it.
            const eng::Vector3 pivot{-0.2600963f, 0.5262699f, 0};
            const float angle = left ? a1 : a2;
            gun->GetTransform().SetLocalRotation(left ? -a1 : a2);
            gun->GetTransform().SetLocalPosition(GM::MyUtil::RotatePointAroundPivot({0, 0, 0}, pivot, angle));
        }
    if (auto record = RoleRecord()) record->QiangKouPos = muzzle;
    if (auto* fire = _fireEffect.Get()) {
        fire->SetActive(true);
        fire->GetTransform().SetPosition(muzzle);
        // Facing left, a2 exceeds 90 degrees and would show the effect upside down; the negative Y
        // scale turns it upright again.
        fire->GetTransform().SetLocalScale({1, left ? -1.0f : 1.0f, 1});
        fire->GetTransform().SetLocalRotation(a2);
        // Without the cancel, the timer of the previous shot would hide the new flash too early.
        CancelInvoke("HideFireEffect");
        Invoke("HideFireEffect", _fireEffectDuration, [this] { HideFireEffect(); });
    }
    return muzzle;
}

// Rebuilds the aim from the bone's present rotation instead of from a target. With the bone 30
// degrees past rest, facing right gives 30 and facing left gives 150, the same world angle that
// PlayAttackAnim uses.
eng::Vector3 RoleController::CalQiangKouPos(bool bRotateLeft) {
    eng::Bone* bone = GunBone();
    const float turn = bone ? bone->Rotation - _weaponStartRotation : 0;
    const eng::Vector2 dir = Rotate({bRotateLeft ? -1.0f : 1.0f, 0}, turn);
    return MuzzleAt(AngleToX({dir.X, dir.Y, 0}), bRotateLeft);
}

void RoleController::HideFireEffect() {
    if (auto* fire = _fireEffect.Get()) fire->SetActive(false);
}

// Undoes both ways of aiming: the bone rotation and, for weapon 9, the turned and shifted gun
// transform.
void RoleController::SetQiangToIdle() {
    if (eng::Bone* bone = GunBone()) bone->Rotation = _weaponStartRotation;
    if (auto* gun = _qiang.Get()) {
        gun->GetTransform().SetLocalRotation(0);
        gun->GetTransform().SetLocalPosition({0, 0, 0});
    }
}

void RoleController::SetToIdle() {
    if (auto* skin = Skin()) skin->SetAnimation(0, "daiji", true);
}

// Weapon 10 shares the sound of 6 and weapon 11 that of 7, so the test for 7 in Shoot covers both
// 7 and 11.
int RoleController::WeaponAudioId() const {
    const int id = RoleRecord() ? RoleRecord()->WeaponId : 0;
    return id == 10 ? 6 : id == 11 ? 7 : id;
}

// ---- Firing ----

void RoleController::CreateBullet(const eng::Vector2& direction, const eng::Vector3& start, float scale, int index,
                                  bool hooks) {
    auto record = RoleRecord();
    auto weapon = record ? record->WeaponInst() : nullptr;
    WeaponBullet* bullet = WeaponBullet::CreateFromSource(record, weapon, SkillChooseInfo::GunSkillId);
    if (!bullet) return;
    bullet->SetMove(start, direction);
    bullet->GetTransform().SetLocalScale({scale, scale, 1});
    // The follow-up bullets of continuous fire come without hooks, so neither the mode nor the
    // weapon skill gets to change them.
    if (!hooks) return;
    // The mode goes first, so the weapon skill works on a bullet the mode may already have
    // changed.
    if (BattleState* fm = BattleState::Current())
        if (auto* mode = fm->FightMode()) mode->OnInterceptBullet(*bullet, index);
    SkillFactory::WeaponSkill().OnInterceptBullet(*this, *bullet, index);
}

// Both vectors are taken by value because the routine goes on after the caller's expressions are
// gone; direction is also changed on the way.
eng::Routine RoleController::Shoot(eng::Vector2 direction, eng::Vector3 bulletStartPos) {
    auto record = RoleRecord();
    BattleState* fm = BattleState::Current();
    if (!record || !fm) co_return;
    const cfg::CfgWeapon* row = WeaponRow(record->WeaponId);
    if (!row) co_return;
    Main::Fight::SkillChooseInfo* line = fm->SkillChooseInfo(SkillChooseInfo::GunSkillId);
    const auto& wall = fm->HouseHealtherInst;
    // A shot is free on a roll of at most 33 when skill 14016 is chosen and the wall is below half
    // health: 499 of 1000 qualifies, 500 does not. The roll comes last, so the battle's generator
    // advances just when the other conditions hold.
    const bool free = wall && wall->HealthMax * 0.5f > wall->Health && line && line->ChooseNum(14016) > 0 &&
                      fm->Random().Range(0, 100) <= 33;
    if (!free) {
        record->BulletNum -= 1;
        fm->OnBulletChange.Invoke(*record);
    }
    const int shootNum = line ? line->ShootNum(row->ShootNum) : row->ShootNum;
    const float scale = line ? line->LaunchSize(1) : 1.0f;
    const int continuousNum = line ? line->LaunchContinuousNum(1) : 1;
    // Modifiers may widen or narrow the angle between neighbouring bullets; with no bullets to
    // fire they are not asked.
    const float shootAngle = shootNum > 0
                                 ? SkillFactory::CallModifierValue(row->ShootAngle, line,
                                                                   [](SkillModifier& m, Main::Fight::SkillChooseInfo& c,
                                                                      FloatNumeric& v) { m.OnModifyShootAngle(c, v); })
                                 : 0.0f;
    SkillFactory::WeaponSkill().OnAttack(*this, direction);
    const std::string sound = "weapon" + std::to_string(WeaponAudioId());
    Base::Util::AudioManager::PlayAudioEffect(sound);
    // Reached by the shot that spends the last bullet. A free shot does not lower the count and so
    // does not trigger the finale.
    if (record->BulletNum == 0) {
        if (WeaponAudioId() == 7) Base::Util::AudioManager::StopAudioEffect(sound);
        if (line && line->isChoose(14006)) {
            const cfg::CfgSkill* finale = Base::Util::TablesUtil::Tables().TbSkill().GetOrDefault(14006);
            const int n = finale ? finale->BulletNum : 0;
            auto candidates = fm->RandomZombiesPriorMinY(n, FightManager::ZombieMoveTargetY + 5);
            if (!candidates.empty()) {
                Base::Util::AudioManager::PlayAudioEffect("枪械技能华丽谢幕");
                // Targets are drawn with repetition, so n missiles fly even at fewer than n
                // zombies, and one zombie can be hit by several.
                for (int i = 0; i < n; ++i) {
                    const ZombieInstPtr& target =
                        candidates[fm->Random().Range(0, static_cast<int>(candidates.size()))];
                    eng::GameObject* missile =
                        SkillBehaviour::Instantiate(SkillWeapon14006::TemplatePath, GetTransform().LocalPosition());
                    if (!missile) break;
                    if (auto* homing = missile->GetComponent<SkillWeapon14006>()) homing->SetTrackMove(target);
                }
            }
        }
    }
    // The deviation is drawn once before the loop, so the whole volley shares it and the fan keeps
    // its shape.
    if (record->WeaponId == 7 || record->WeaponId == 11)
        direction = Rotate(direction, fm->Random().Range(-row->Offset, row->Offset));
    eng::Vector2 leftDirection = direction, rightDirection = direction;
    eng::Handle<RoleController> self(this);
    // Fans out alternately to both sides: five bullets at 10 degrees fly at 0, 10, -10, 20 and
    // -20. Each pass prepares the direction of the next bullet.
    for (int i = 0; i < shootNum; ++i) {
        // The hero can disappear during a wait, and no member may be touched after that.
        if (!self.Get()) co_return;
        CreateBullet(direction, bulletStartPos, scale, i, true);
        if (shootNum < 2) continue;
        if (shootAngle == 0) {
            // With no angle the bullets would lie on top of each other, so they are spaced in time
            // instead.
            co_await eng::WaitForSeconds{VolleySpacing};
        } else if (i % 2 == 0) {
            leftDirection = Rotate(leftDirection, shootAngle);
            direction = leftDirection;
        } else {
            rightDirection = Rotate(rightDirection, -shootAngle);
            direction = rightDirection;
        }
    }
    // Counts from 1 because the volley above is the first launch: a count of 3 adds two single
    // bullets.
    for (int k = 1; k < continuousNum; ++k) {
        co_await eng::WaitForSeconds{VolleySpacing};
        if (!self.Get()) co_return;
        CreateBullet(direction, bulletStartPos, scale, k, false);
    }
}

// ---- Reloading ----

void RoleController::ReloadBullet() {
    // A running reload is left alone; restarting it would put off the refill.
    if (IsInvoking("ReloadBulletFinish")) return;
    auto record = RoleRecord();
    const cfg::CfgWeapon* row = record ? WeaponRow(record->WeaponId) : nullptr;
    if (!row) return;
    const float t = row->ReloadTime;
    eng::Transform* reload = Find(ReloadChild);
    // The marker is just display. The timer further down does the refill, so a hero without this
    // child reloads as well.
    if (reload) {
        reload->GetGameObject()->SetActive(true);
        eng::Transform* value = reload->TryFind("Value");
        eng::Transform* bullet = reload->TryFind("Bullet");
        eng::Transform* finish = reload->TryFind("BulletFinish");
        eng::SpriteRenderer* fill = value ? value->GetGameObject()->GetComponent<eng::SpriteRenderer>() : nullptr;
        if (fill) {
            fill->SetFillAmount(0);
            // Tweens left from an earlier reload would otherwise go on writing to the same
            // objects.
            eng::Tweens::Kill(fill);
        }
        if (finish) finish->GetGameObject()->SetActive(false);
        if (bullet) {
            bullet->GetGameObject()->SetActive(true);
            eng::Tweens::Kill(bullet);
        }
        eng::Tweens::Kill(reload);
        // A reload shorter than the ready pulse fills at once.
        const float fillTime = std::max(t - ReadyPulse, 0.0f);
        eng::Handle<eng::SpriteRenderer> fillHandle(fill);
        eng::Handle<eng::GameObject> finishHandle(finish ? finish->GetGameObject() : nullptr);
        auto seq = eng::Tweens::NewSequence();
        seq->Append(eng::Tweens::Value(0, 1, fillTime, [fillHandle](float v) {
            if (auto* f = fillHandle.Get()) f->SetFillAmount(v);
        }));
        seq->AppendCallback([finishHandle] {
            if (auto* f = finishHandle.Get()) f->SetActive(true);
        });
        // Two legs of 0.3 seconds, so the marker grows and shrinks back within 0.6 seconds.
        auto pulse = eng::Tweens::Scale(reload->GetGameObject(), eng::Vector3{1.5f, 1.5f, 1}, 0.3f);
        pulse->SetLoops(2, eng::LoopType::Yoyo)->SetEase(eng::Ease::InOutQuad);
        seq->Append(pulse);
        ManageTween(seq);
        if (bullet) {
            // Loops without end, so _spin is kept for ReloadBulletFinish to kill.
            _spin = eng::Tweens::LocalRotate(bullet->GetGameObject(), -360, 0.5f, eng::RotateMode::FastBeyond360);
            _spin->SetLoops(-1, eng::LoopType::Restart)->SetEase(eng::Ease::Linear);
            ManageTween(_spin);
        }
    }
    if (auto* skin = Skin()) skin->SetAnimation(1, "yidong.huandan", true);
    Invoke("ReloadBulletFinish", t, [this] { ReloadBulletFinish(); });
    if (BattleState* fm = BattleState::Current()) fm->OnReloadBullet.Invoke(t);
}

void RoleController::ReloadBulletFinish() {
    // When the reload is finished ahead of time, this keeps the pending timer from refilling a
    // second time.
    CancelInvoke("ReloadBulletFinish");
    auto record = RoleRecord();
    if (auto* skin = Skin()) skin->ClearTrack(1);
    if (_spin) _spin->Kill();
    _spin = nullptr;
    if (eng::Transform* reload = Find(ReloadChild)) {
        reload->GetGameObject()->SetActive(false);
        if (eng::Transform* bullet = reload->TryFind("Bullet")) bullet->GetGameObject()->SetActive(false);
    }
    if (record)
        if (const cfg::CfgWeapon* row = WeaponRow(record->WeaponId)) {
            // The capacity is worked out anew at each reload, so a skill chosen in between takes
            // effect with the next full magazine.
            record->ReloadBulletNum(SkillFactory::CallModifierValueInt(
                row->Capacity, SkillChooseInfo::GunSkillId,
                [](SkillModifier& m, Main::Fight::SkillChooseInfo& c, FloatNumeric& v) { m.OnModifyCapacity(c, v); }));
            if (BattleState* fm = BattleState::Current()) fm->OnBulletChange.Invoke(*record);
        }
    // Clearing the track does not bring the bones back by itself; this resets what the reload
    // animation and the aiming left behind.
    if (auto* skin = Skin()) skin->SetBonesToSetupPose();
    SetToIdle();
    // Comes after the refill, since CheckTarget gives up at 0 bullets. Zombies already in range
    // raise no new trigger event, so without this call the hero could stand idle.
    CheckTarget();
}

void RoleController::CheckTarget() {
    if (auto* ai = GetGameObject()->GetComponent<RoleAttackAI>()) ai->CheckTarget();
}

// ---- Range ----

void RoleController::AddRange(float add) {
    if (auto* circle = GetGameObject()->GetComponent<eng::CircleCollider2D>())
        circle->SetRadius(circle->Radius() + add);
}

void RoleController::ShowRange() {
    eng::Transform* range = Find("Range");
    if (!range) return;
    range->GetGameObject()->SetActive(true);
    float pixels = 200;
    if (auto* sprite = range->GetGameObject()->GetComponent<eng::SpriteRenderer>()) pixels = sprite->Sprite().Width;
    // Half the sprite width in units at 100 pixels each: 200 pixels give 1, so a range of 5 needs
    // a scale of 5.
    const float unit = pixels * 0.5f / 100;
    const float s = unit > 0 ? RangeRadius() / unit : 1.0f;
    range->SetLocalScale({s, s, 1});
}

void RoleController::HideRange() {
    if (eng::Transform* range = Find("Range")) range->GetGameObject()->SetActive(false);
}

// ---- Attack stops and death ----

void RoleController::OnResumeAttack() {
    HealtherController::OnResumeAttack();
    // Units that entered during the stop raise no further event, so they are looked for here.
    CheckTarget();
}

void RoleController::OnDead(DamageContext& damageContext) {
    HealtherController::OnDead(damageContext);
    // The effect needs the place of death, so it is created before the hero is moved away.
    EffectDead::Create(GetTransform().Position(), 10);
    // The hero is moved far off instead of being destroyed, because the delayed call below
    // captures this object.
    GetTransform().SetPosition({10000, 10000, 0});
    Invoke("DelayFail", FailDelay, [this] { DelayFail(); });
}

void RoleController::DelayFail() {
    if (BattleState* fm = BattleState::Current()) fm->Finish(FinishTypeEnum::Fail, FailFinishDelay);
}

void RoleController::OnDestroy() {
    HealtherController::OnDestroy();
    // The marker's tweens are stopped along with the hero, whose child it is.
    if (eng::Transform* reload = Find(ReloadChild)) eng::Tweens::Kill(reload);
}

}  // namespace Main::Fight
