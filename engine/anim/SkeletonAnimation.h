#pragma once
// Skeletal-animation stand-in: a skeleton with animation tracks 0 to 2, bones, slots and skins.
// Serves both scene skeletons and on-screen (user-interface) skeletons. Headless it keeps state and
// time only; a front end draws it from the same state.
//
// Time: each frame (its Update) the tracks advance by the engine's scaled delta (unscaled when
// UnscaledTime) times TimeScale, times each entry's TimeScale. A queued entry starts when the previous
// entry's track time reaches its delay; the rest of that frame's time carries over into it.
//
// Template kinds "SkeletonAnimation" and "SkeletonGraphic" (the latter sets IsGraphic), fields:
//   "SkeletonData": resource path; "Animation": starting animation on track 0; "Loop": bool (true);
//   "Skin": starting skin; "TimeScale": number (1); "Color": tint; "UnscaledTime": bool; "Material": text;
//   "SortingOrder": integer (shared with sprite renderers and world texts).
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/render/Renderer.h"
#include "engine/res/Color.h"

namespace eng {

class TemplateFields;

// Axis-aligned box in skeleton space, world units.
struct SkeletonBounds {
    Vector2 Min, Max;
    float Width() const { return Max.X - Min.X; }
    float Height() const { return Max.Y - Min.Y; }
};

class SkeletonAnimation : public Renderer {
public:
    static constexpr int TrackCount = 3;

    // Configuration (applied by Initialize).
    std::string SkeletonDataPath;
    std::string AnimationName;  // the configured starting animation
    bool Loop = true;
    std::string InitialSkin;
    bool IsGraphic = false;  // an on-screen skeleton
    std::string Material;

    // Skeleton-wide time factor (0 holds every track).
    float TimeScale = 1;
    // Count real time instead of the engine's scaled time.
    bool UnscaledTime = false;
    // Colour multiplied over every slot.
    Color Tint;

    // (Re)builds the skeleton from SkeletonDataPath: set-up pose, InitialSkin, AnimationName on track 0.
    // Runs on Awake, or at the first call that needs the skeleton, when a path is set. False (logged)
    // when the data cannot be loaded.
    bool Initialize();
    // Sets the path and re-initialises.
    bool Initialize(const std::string& skeletonDataPath);
    // The data in use, or null before a successful Initialize.
    const std::shared_ptr<const SkeletonData>& Data() const {
        EnsureInit();
        return _data;
    }
    bool Valid() const {
        EnsureInit();
        return _data != nullptr;
    }

    // Plays name on track (0..2) at once, replacing what plays there and its queue. Null (logged) when
    // the animation or the track does not exist.
    TrackEntryPtr SetAnimation(int track, const std::string& name, bool loop);
    // Queues name after the last entry of track. delay <= 0 means the end of that entry (the end of its
    // current loop when looping) plus delay; on an empty track it starts after max(delay, 0).
    TrackEntryPtr AddAnimation(int track, const std::string& name, bool loop, float delay = 0);
    // The current entry of track, or null.
    TrackEntryPtr Current(int track) const;
    void ClearTrack(int track);
    void ClearTracks();

    // Animation of the data by name, or null.
    const AnimationData* FindAnimation(const std::string& name) const;
    bool HasAnimation(const std::string& name) const { return FindAnimation(name) != nullptr; }
    // Length in seconds, 0 when there is no such animation.
    float AnimationDuration(const std::string& name) const;

    // Bones and slots (null when absent); pointers stay valid until the next Initialize.
    Bone* FindBone(const std::string& name);
    Slot* FindSlot(const std::string& name);
    const std::vector<std::unique_ptr<Bone>>& Bones() const {
        EnsureInit();
        return _bones;
    }
    const std::vector<std::unique_ptr<Slot>>& Slots() const {
        EnsureInit();
        return _slots;
    }
    // A bone's skeleton-space position in world coordinates (through this object's transform, so a
    // mirrored parent object mirrors it too).
    Vector3 BoneToWorld(const Bone& bone) const;

    // Shows attachment on slot (empty: shows nothing). False (logged) when the slot or the attachment
    // (in the current or the default skin) does not exist.
    bool SetAttachment(const std::string& slot, const std::string& attachment);
    // Pixel size of the attachment a slot shows, or nothing.
    std::optional<Vector2> AttachmentSize(const std::string& slot) const;

    // Switches skin; slots keep their attachment names, resolved in the new skin first. False (logged)
    // when the skin does not exist.
    bool SetSkin(const std::string& name);
    const std::string& Skin() const { return _skin; }
    const SkinData* CurrentSkin() const;

    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    void SetToSetupPose() {
        SetBonesToSetupPose();
        SetSlotsToSetupPose();
    }

    // Box around every attachment shown, in skeleton space; empty (zero size) when nothing shows.
    SkeletonBounds Bounds() const;

    // Advances every track by seconds of skeleton time (already scaled); the frame loop calls it.
    void Advance(float seconds);

    void LoadFields(TemplateFields& fields);

protected:
    void Awake() override;
    void Update() override;
    std::unique_ptr<Component> Clone() const override;

private:
    // Initializes on first use when a path is set and no attempt was made yet.
    void EnsureInit() const;
    bool ValidTrack(int track) const;
    TrackEntryPtr MakeEntry(int track, const AnimationData& animation, bool loop);
    void AdvanceTrack(int track, float seconds);
    void BecomeCurrent(int track, const TrackEntryPtr& entry);
    void EndEntry(const TrackEntryPtr& entry);
    void Fire(const std::vector<TrackEntry::Callback>& callbacks, TrackEntry& entry);

    std::shared_ptr<const SkeletonData> _data;
    std::vector<std::unique_ptr<Bone>> _bones;
    std::vector<std::unique_ptr<Slot>> _slots;
    std::string _skin;
    std::array<TrackEntryPtr, TrackCount> _tracks;
    bool _initTried = false;
};

}  // namespace eng
