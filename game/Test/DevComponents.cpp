/*
 * Lets a developer try out animations, gun placement and arm rotation from the keyboard, in
 * development builds. Each component polls its keys in Update and acts on the skeleton it finds on
 * or below its own object. The two gun components take the muzzle position from the same functions
 * of YongBingRotateBoneAttack, and both add a growing angle to a start rotation of the bone.
 * RegisterDevComponents has to run before a template can create any of them by name.
 */
#ifdef HOLDOUT_DEV_BUILD
#include "Test/DevComponents.h"

#include <cmath>

#include "Base/Util/MyUtil.h"
#include "Main/Common/GameHelper.h"
#include "Main/Fight/YongBing/YongBingRotateBoneAttack.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/res/Template.h"
#include "engine/res/TemplateFields.h"
#include "engine/tween/Tweens.h"

namespace GM {

namespace {
constexpr float Rad2Deg = 57.29578f;
using Gun = Main::Fight::YongBingRotateBoneAttack;
}  // namespace

void TestSkill::Update() {
    if (!eng::Input::GetKeyDown(eng::Key::A)) return;
    auto* skeleton = GetComponentInChildren<eng::SkeletonAnimation>();
    eng::Transform* jian = GetTransform().TryFind("Jian");
    if (!skeleton) return;
    const float length = skeleton->AnimationDuration("animation");
    if (jian) {
        eng::GameObject* object = jian->GetGameObject();
        // Two yoyo loops of half the length each fill the whole animation: for one of 0.6 s, 0.3 s
        // down and 0.3 s back up.
        eng::Tweens::LocalMoveY(object, jian->LocalPosition().Y - 0.2f, length / 2)->SetLoops(2, eng::LoopType::Yoyo);
    }
    skeleton->SetAnimation(0, "animation", false);
}

// ---- TestRole ----

eng::SkeletonAnimation* TestRole::Skeleton() const {
    // A "Skin" child settles the search: the wider look through the children runs only when there
    // is none, not when "Skin" lacks a skeleton.
    eng::Transform* skin = GetTransform().TryFind("Skin");
    return skin ? skin->GetGameObject()->GetComponent<eng::SkeletonAnimation>()
                : GetComponentInChildren<eng::SkeletonAnimation>();
}

void TestRole::LoadFields(eng::TemplateFields& fields) {
    fields.Get("WeaponId", WeaponId);
    fields.Get("WeaponOffset", WeaponOffset);
}

void TestRole::Awake() {
    const eng::Vector3 p = GetTransform().LocalPosition();
    // Direction from the parent's origin in degrees: a local position of (0, 2) gives 90. The run
    // on key C starts from this angle.
    startAngle = std::atan2(p.Y, p.X) * Rad2Deg;
    const eng::Vector3 w = GetTransform().Position();
    startWorldX = w.X;
    startWorldY = w.Y;
}

void TestRole::Tint(bool black) {
    eng::SkeletonAnimation* skeleton = Skeleton();
    if (!skeleton) return;
    // The name is searched for "yan" anywhere, not compared whole. Going back sets plain white,
    // not the tint a slot had before.
    for (const auto& slot : skeleton->Slots())
        if (slot->Data().Name.find("yan") == std::string::npos)
            slot->Tint = black ? eng::Color{0, 0, 0, 1} : eng::Color{1, 1, 1, 1};
}

void TestRole::PlaceGun() {
    eng::SkeletonAnimation* skeleton = Skeleton();
    if (!skeleton) return;
    GameHelper::SetWeaponSkin(*skeleton, WeaponId);
    eng::Slot* slot = skeleton->FindSlot(GameHelper::WeaponSlot);
    if (!slot) return;
    // Taken once, from the bone's set-up data rather than its live rotation, which the line below
    // this block overwrites on each placing.
    if (!_boneStartTaken) {
        _boneStartRotation = slot->GetBone().Data().Rotation;
        _boneStartTaken = true;
    }
    // Set from the start value, not added to the current rotation, so pressing T again leaves the
    // gun where it is. A start of 15 and an angle of 20 give 35.
    slot->GetBone().Rotation = angle + _boneStartRotation;
    // The side is read afresh at each placing, since key R can flip the skin in between.
    const bool mirrored = skeleton->GetTransform().LocalScale().X < 0;
    const eng::Vector3 pivot = Gun::PivotPoint(*skeleton, GameHelper::WeaponSlot, mirrored, angle, WeaponOffset);
    const eng::Vector3 muzzle = Gun::MuzzlePoint(*skeleton, GameHelper::WeaponSlot, mirrored, angle, WeaponOffset);
    if (eng::Transform* qiang = GetTransform().TryFind("Qiang")) qiang->SetPosition(pivot);
    // The old fire goes before the template is looked for, so a weapon without a fire template
    // ends up with no "Circle" rather than the previous weapon's.
    if (eng::Transform* old = GetTransform().TryFind("Circle")) eng::GameObject::Destroy(old->GetGameObject());
    // Weapon 3 loads "Prefabs/Fight/Weapon/Fire3".
    const std::string fire = "Prefabs/Fight/Weapon/Fire" + std::to_string(WeaponId);
    if (eng::Templates::Exists(fire))
        if (eng::GameObject* circle = eng::Templates::Instantiate(fire, &GetTransform())) {
            circle->SetName("Circle");
            circle->GetTransform().SetPosition(muzzle);
        }
    if (WeaponId == 9)
        if (eng::Transform* gun = GetTransform().TryFind("Skin/qiang")) {
            // Weapon 9 also turns the object "Skin/qiang". Its rotation alone would swing it about
            // its own origin, so the origin is carried around this pivot by the same angle; at
            // angle 0 it stays at (0, 0, 0).
            const eng::Vector3 turnPivot{-0.2600963f, 0.5262699f, 0};
            gun->SetLocalRotation(angle);
            gun->SetLocalPosition(MyUtil::RotatePointAroundPivot({0, 0, 0}, turnPivot, angle));
        }
}

void TestRole::Update() {
    using eng::Input;
    using eng::Key;
    if (Input::GetKeyDown(Key::C))
        if (eng::SkeletonAnimation* skeleton = Skeleton()) {
            // The tween outlives this call by 2 s, so it holds a handle that can be checked and a
            // copy of the start angle, and needs nothing from this component.
            eng::Handle<eng::GameObject> moved(skeleton->GetGameObject());
            const float start = startAngle;
            eng::Tweens::Value(0, 1, 2,
                               [moved, start](float t) {
                                   eng::GameObject* o = moved.Get();
                                   if (!o) return;
                                   // t runs from 0 to 1 over three turns. With the cubic ease it
                                   // is 0.125 after 1 s, which is 135° past the start; at t = 1
                                   // the skeleton is back at its start angle.
                                   const float a = (start + t * 3 * 360) / Rad2Deg;
                                   o->GetTransform().SetLocalPosition({3 * std::cos(a), 1.5f * std::sin(a), 0});
                               })
                ->SetEase(eng::Ease::InCubic)
                ->SetLink(skeleton->GetGameObject());
        }
    if (Input::GetKeyDown(Key::A)) Tint(true);
    if (Input::GetKeyDown(Key::B)) Tint(false);
    if (Input::GetKeyDown(Key::T)) PlaceGun();
    if (Input::GetKeyDown(Key::G)) {
        // The angle adds up over presses and is not wrapped at 360.
        angle += 10;
        PlaceGun();
    }
    // Flips the skin only. The gun, fire and pivot keep their places until the next T or G.
    if (Input::GetKeyDown(Key::R))
        if (eng::Transform* skin = GetTransform().TryFind("Skin")) {
            const eng::Vector3 s = skin->LocalScale();
            skin->SetLocalScale({-s.X, s.Y, s.Z});
        }
}

// ---- TestRotateBone ----

eng::SkeletonAnimation* TestRotateBone::Skeleton() const {
    // A skeleton on this object wins over one further down.
    if (auto* own = GetComponent<eng::SkeletonAnimation>()) return own;
    return GetComponentInChildren<eng::SkeletonAnimation>(true);
}

void TestRotateBone::LoadFields(eng::TemplateFields& fields) {
    fields.Get("slotName", slotName);
    fields.Get("fireEffectPivotOffset", fireEffectPivotOffset);
}

void TestRotateBone::Awake() {
    // The live rotation at this moment is the zero point for all later turns.
    if (eng::SkeletonAnimation* skeleton = Skeleton())
        if (eng::Slot* slot = skeleton->FindSlot(slotName)) _boneStartRotation = slot->GetBone().Rotation;
    // "YongBingFirePos" is a sibling, so it is reached through the parent. Without a parent or
    // that sibling the handle stays empty, and Update turns the arm without moving a fire
    // position.
    if (eng::Transform* parent = GetTransform().Parent())
        if (eng::Transform* pos = parent->TryFind("YongBingFirePos"))
            _dianPos = eng::Handle<eng::GameObject>(pos->GetGameObject());
}

void TestRotateBone::Update() {
    if (!eng::Input::GetKeyDown(eng::Key::R)) return;
    eng::SkeletonAnimation* skeleton = Skeleton();
    if (!skeleton) return;
    GameHelper::SetYongBingAttachment(*skeleton, 3);
    _angle += 10;
    // Worked out from the stored start each time: after three presses the bone stands at start +
    // 30.
    if (eng::Slot* slot = skeleton->FindSlot(slotName)) slot->GetBone().Rotation = _boneStartRotation + _angle;
    if (eng::GameObject* pos = _dianPos.Get())
        pos->GetTransform().SetPosition(Gun::MuzzlePoint(*skeleton, slotName, true, _angle, fireEffectPivotOffset));
}

void RegisterDevComponents() {
    eng::ComponentRegistry::Register<TestSkill>("TestSkill");
    eng::ComponentRegistry::Register<TestRole>("TestRole");
    eng::ComponentRegistry::Register<TestRotateBone>("TestRotateBone");
}

}  // namespace GM
#endif
