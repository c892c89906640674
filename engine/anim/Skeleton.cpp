/*
 * Composes bone poses into skeleton space and resolves what each slot shows. Every world query
 * walks up the parent chain afresh, so nothing is cached and edits to local values need no update
 * call. Slots look attachments up by name on each call, through the owning SkeletonAnimation.
 */
#include "engine/anim/Skeleton.h"

#include <cmath>

#include "engine/anim/SkeletonAnimation.h"

namespace eng {
namespace {
constexpr float DegToRad = 3.14159265358979f / 180.0f;
constexpr float RadToDeg = 180.0f / 3.14159265358979f;
}  // namespace

void Bone::SetToSetupPose() {
    X = _data->X;
    Y = _data->Y;
    Rotation = _data->Rotation;
    ScaleX = _data->ScaleX;
    ScaleY = _data->ScaleY;
}

Bone::Affine Bone::World() const {
    float r = Rotation * DegToRad;
    float cs = std::cos(r), sn = std::sin(r);
    // Scale applies before rotation: the columns are the bone's scaled x and y axes, X and Y its
    // offset.
    Affine local{cs * ScaleX, -sn * ScaleY, sn * ScaleX, cs * ScaleY, X, Y};
    if (!_parent) return local;
    Affine p = _parent->World();
    return {p.A * local.A + p.B * local.C, p.A * local.B + p.B * local.D,       p.C * local.A + p.D * local.C,
            p.C * local.B + p.D * local.D, p.A * local.X + p.B * local.Y + p.X, p.C * local.X + p.D * local.Y + p.Y};
}

Vector2 Bone::WorldPosition() const {
    Affine w = World();
    return {w.X, w.Y};
}

float Bone::WorldRotation() const {
    Affine w = World();
    // Only the x axis is measured, so a flip of ScaleY alone leaves the angle unchanged.
    return std::atan2(w.C, w.A) * RadToDeg;
}

Vector2 Bone::LocalToWorld(const Vector2& local) const {
    Affine w = World();
    return {w.A * local.X + w.B * local.Y + w.X, w.C * local.X + w.D * local.Y + w.Y};
}

const AttachmentData* Slot::Attachment() const {
    if (_attachment.empty()) return nullptr;
    // A skin may define only some attachments; the rest come from the default skin.
    if (const SkinData* skin = _owner->CurrentSkin())
        if (const AttachmentData* a = skin->Find(Name(), _attachment)) return a;
    if (const SkeletonData* data = _owner->Data().get())
        if (const SkinData* def = data->DefaultSkin()) return def->Find(Name(), _attachment);
    return nullptr;
}

void Slot::SetToSetupPose() {
    Tint = _data->SetupColor;
    _attachment = _data->Attachment;
}

}  // namespace eng
