#pragma once
// Keyboard-driven development components; they exist only in development builds.
#ifdef HOLDOUT_DEV_BUILD
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"

namespace eng {
class SkeletonAnimation;
class TemplateFields;
}  // namespace eng

namespace GM {

// Key A: the child "Jian" dips 0.2 down and back over the length of the skeleton animation "animation",
// which plays once.
class TestSkill : public eng::Component {
protected:
    void Update() override;
};

// Placing the hero's gun by hand. Keys: C the skeleton runs three turns of an ellipse (3 by 1.5) in 2 s;
// A tints every slot black but the "yan" ones, B white again; T places the gun of WeaponId, G turns it 10°
// further and places it; R mirrors "Skin". Placing: the weapon's skin, the bone of "qiang" at angle + its
// start, the child "Qiang" at the turning point, a new "Circle" (the weapon's fire) at the muzzle.
class TestRole : public eng::Component {
public:
    int WeaponId = 1;
    eng::Vector3 WeaponOffset{};
    float startAngle = 0, angle = 0, startWorldX = 0, startWorldY = 0;

    // The placing step of T (and G after its turn).
    void PlaceGun();
    // Template fields "WeaponId", "WeaponOffset".
    void LoadFields(eng::TemplateFields& fields);

protected:
    void Awake() override;
    void Update() override;

private:
    eng::SkeletonAnimation* Skeleton() const;
    void Tint(bool black);
    float _boneStartRotation = 0;
    bool _boneStartTaken = false;
};

// Aiming a mercenary's gun arm by hand: key R dresses the skeleton as mercenary 3, turns the bone of
// slotName 10° further and puts the sibling "YongBingFirePos" at the muzzle of a mirrored skin, as the
// gun-arm mercenaries compute it.
class TestRotateBone : public eng::Component {
public:
    std::string slotName = "diancishou";
    eng::Vector3 fireEffectPivotOffset{};

    // Template fields "slotName", "fireEffectPivotOffset".
    void LoadFields(eng::TemplateFields& fields);
    float Angle() const { return _angle; }
    float BoneStartRotation() const { return _boneStartRotation; }

protected:
    void Awake() override;
    void Update() override;

private:
    eng::SkeletonAnimation* Skeleton() const;
    eng::Handle<eng::GameObject> _dianPos;
    float _boneStartRotation = 0;
    float _angle = 0;
};

// Registers the development components under their class names.
void RegisterDevComponents();

}  // namespace GM
#endif
