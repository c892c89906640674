#pragma once
// Bones and slots of a skeleton instance (the pose of a SkeletonAnimation).
// Bone values are in the skeleton's space: world units and degrees, relative to the skeleton object.
#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Vector.h"
#include "engine/res/Color.h"

namespace eng {

class SkeletonAnimation;

class Bone {
public:
    Bone(const BoneData& data, Bone* parent) : _data(&data), _parent(parent) { SetToSetupPose(); }

    const BoneData& Data() const { return *_data; }
    const std::string& Name() const { return _data->Name; }
    Bone* Parent() const { return _parent; }

    // Local pose relative to the parent bone.
    float X = 0, Y = 0, Rotation = 0, ScaleX = 1, ScaleY = 1;
    void SetToSetupPose();

    // Position and rotation in skeleton space, composed from the root (a negative parent scale mirrors
    // its children). Always current: no update call is needed after changing local values.
    Vector2 WorldPosition() const;
    float WorldX() const { return WorldPosition().X; }
    float WorldY() const { return WorldPosition().Y; }
    // Angle of the bone's x axis in skeleton space, degrees.
    float WorldRotation() const;
    // A point in this bone's local space, in skeleton space.
    Vector2 LocalToWorld(const Vector2& local) const;

private:
    struct Affine {
        float A = 1, B = 0, C = 0, D = 1, X = 0, Y = 0;
    };
    Affine World() const;

    const BoneData* _data;
    Bone* _parent;
};

class Slot {
public:
    Slot(const SlotData& data, Bone& bone, const SkeletonAnimation& owner)
        : _data(&data), _bone(&bone), _owner(&owner) {
        SetToSetupPose();
    }

    const SlotData& Data() const { return *_data; }
    const std::string& Name() const { return _data->Name; }
    Bone& GetBone() const { return *_bone; }

    Color Tint;
    // Name of the shown attachment; empty when the slot shows nothing.
    const std::string& AttachmentName() const { return _attachment; }
    // The shown attachment found in the current skin, then the default skin; null when none.
    const AttachmentData* Attachment() const;
    void SetToSetupPose();

private:
    friend class SkeletonAnimation;
    const SlotData* _data;
    Bone* _bone;
    const SkeletonAnimation* _owner;
    std::string _attachment;
};

}  // namespace eng
