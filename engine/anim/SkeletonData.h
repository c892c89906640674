#pragma once
// Skeleton data of the skeletal-animation stand-in, loaded from data/Resources/<path>.json and cached.
//
// File format (positions and offsets in world units, rotations in degrees, attachment sizes in pixels
// with 100 pixels = 1 world unit):
//   {
//     "Bones": [ { "Name": "root" },
//                { "Name": "gun", "Parent": "root", "X": 0.2, "Y": 0.9, "Rotation": 10,
//                  "ScaleX": 1, "ScaleY": 1 } ],                  // a parent comes before its children
//     "Slots": [ { "Name": "qiang", "Bone": "gun", "Attachment": "1", "Color": "#FFFFFFFF" } ],
//     "Skins": { "default":   { "qiang": { "1": { "Size": [120, 30], "X": 0.5, "Y": 0, "Rotation": 0,
//                                                 "Shape": "box", "Color": "#404048FF" } } },
//                "Mossbeard": { "body":  { "body": { "Size": [116, 160] } } } },
//     "Animations": { "daiji": 1.0, "yidong": 0.8 }                    // name -> length in seconds
//   }
// Bone fields other than Name default to the identity; "Attachment" (the set-up attachment) may be
// absent or "" for an empty slot; Color defaults to white. An attachment is looked up in the current
// skin first, then in "default". An attachment's Shape (engine/res/Shape.h) and Color say how a front end
// draws it (the colour times the slot's); the battle reads only names, sizes and offsets.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/res/Color.h"
#include "engine/res/Shape.h"

namespace eng {

struct BoneData {
    std::string Name;
    int Parent = -1;  // index into Bones, -1 for a root bone
    float X = 0, Y = 0, Rotation = 0, ScaleX = 1, ScaleY = 1;
};

struct AttachmentData {
    std::string Name;
    float Width = 0, Height = 0;  // pixels
    float X = 0, Y = 0;           // offset from the bone, bone space, world units
    float Rotation = 0;           // degrees, relative to the bone
    Shape Outline = Shape::Auto;
    Color Tint;
};

struct SlotData {
    std::string Name;
    int Bone = 0;  // index into Bones
    std::string Attachment;
    Color SetupColor;
};

struct SkinData {
    std::string Name;
    // slot name -> attachment name -> attachment
    std::map<std::string, std::map<std::string, AttachmentData>> Attachments;

    const AttachmentData* Find(const std::string& slot, const std::string& attachment) const;
};

struct AnimationData {
    std::string Name;
    float Duration = 0;  // seconds
};

class SkeletonData {
public:
    // The data of a resource path (cached); nothing (logged, naming the file and what is wrong) when
    // the file is missing or broken.
    static std::shared_ptr<const SkeletonData> Load(const std::string& path);
    // Parses a document; throws std::runtime_error naming source and the faulty element.
    static std::shared_ptr<SkeletonData> Parse(const nlohmann::json& doc, const std::string& source);
    static void ClearCache();

    const std::string& Path() const { return _path; }
    const std::vector<BoneData>& Bones() const { return _bones; }
    const std::vector<SlotData>& Slots() const { return _slots; }
    const std::map<std::string, SkinData>& Skins() const { return _skins; }
    const std::map<std::string, AnimationData>& Animations() const { return _animations; }

    // Index, or -1 when absent.
    int FindBone(const std::string& name) const;
    int FindSlot(const std::string& name) const;
    // Null when absent.
    const SkinData* FindSkin(const std::string& name) const;
    const SkinData* DefaultSkin() const { return FindSkin("default"); }
    const AnimationData* FindAnimation(const std::string& name) const;

private:
    std::string _path;
    std::vector<BoneData> _bones;
    std::vector<SlotData> _slots;
    std::map<std::string, SkinData> _skins;
    std::map<std::string, AnimationData> _animations;
};

}  // namespace eng
