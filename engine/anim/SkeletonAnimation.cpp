/*
 * Builds a skeleton instance from shared data and runs its animation tracks, firing callbacks as
 * entries start, complete and end. Public calls build the skeleton lazily through EnsureInit, and
 * each frame Update passes scaled time to Advance, which moves each track through its current
 * entry and the queue linked behind it. Callbacks may change the tracks while they run, so the
 * code updates a track before firing and checks afterwards that its entry is still there.
 * Advancing moves only track time; bones and slots change through direct edits and the set-up pose
 * calls.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/res/TemplateFields.h"
#include "engine/time/Time.h"

namespace eng {
namespace {

// Slack for float time accumulated frame by frame (60 frames of 1/60 s may sum to 0.99999994).
constexpr float Epsilon = 1e-4f;
constexpr float DegToRad = 3.14159265358979f / 180.0f;

// Completions an entry makes as its track time moves from before to after.
int Completions(const TrackEntry& e, float before, float after) {
    const float duration = e.Duration();
    // A zero-length entry completes once; looping, again on every pass that moves it.
    if (duration <= 0) return (!e.IsComplete() || (e.Loop && after > before)) ? 1 : 0;
    // Counts the loop ends crossed: with a duration of 1, going from 0.9 to 2.1 gives 2 - 0 = 2
    // completions in one step.
    if (e.Loop)
        return static_cast<int>(std::floor((after + Epsilon) / duration) - std::floor((before + Epsilon) / duration));
    return (!e.IsComplete() && after + Epsilon >= duration) ? 1 : 0;
}

}  // namespace

float TrackEntry::AnimationTime() const {
    float duration = Duration();
    if (duration <= 0) return AnimationStart;
    // Track time keeps growing over loops and is wrapped only here: 5 s into a 2 s loop reads as 1
    // s. Without Loop the result stays at AnimationEnd.
    if (Loop) return AnimationStart + std::fmod(_trackTime, duration);
    return std::min(AnimationStart + _trackTime, AnimationEnd);
}

void TrackEntry::OnStart(Callback fn) {
    if (!fn) return;
    // SetAnimation starts an entry before the caller receives it, so a callback added to the
    // returned entry would miss the start; it is called at once instead.
    if (_started && _current) {
        Engine::SafeCall([&] { fn(*this); }, "skeleton animation callback");
        return;
    }
    _onStart.push_back(std::move(fn));
}

bool SkeletonAnimation::Initialize(const std::string& skeletonDataPath) {
    SkeletonDataPath = skeletonDataPath;
    return Initialize();
}

void SkeletonAnimation::EnsureInit() const {
    // An empty path is not counted as an attempt, so a path assigned later still loads. The cast
    // lets const getters build the skeleton on first use.
    if (!_initTried && !SkeletonDataPath.empty()) const_cast<SkeletonAnimation*>(this)->Initialize();
}

bool SkeletonAnimation::Initialize() {
    // Set before anything else because SetSkin and SetAnimation below call EnsureInit, which would
    // otherwise start Initialize again. It stays set after a failed load, so later getters do not
    // retry; an explicit Initialize does.
    _initTried = true;
    // Tracks end first, while their End callbacks can still use the old data, bones and slots.
    // Bone and Slot pointers obtained earlier dangle after the clears below.
    ClearTracks();
    _bones.clear();
    _slots.clear();
    _skin.clear();
    _data = SkeletonData::Load(SkeletonDataPath);
    if (!_data) {
        Log::Error("skeleton on \"" + GetGameObject()->Name() + "\": no skeleton data \"" + SkeletonDataPath + "\"");
        return false;
    }
    // The data must list a parent before its children, since the index is looked up among the
    // bones built so far. Bones live on the heap, so growth of the vector leaves parent pointers
    // valid.
    for (const auto& bone : _data->Bones())
        _bones.push_back(std::make_unique<Bone>(bone, bone.Parent >= 0 ? _bones[bone.Parent].get() : nullptr));
    for (const auto& slot : _data->Slots()) _slots.push_back(std::make_unique<Slot>(slot, *_bones[slot.Bone], *this));
    // An unknown skin or animation is logged but does not make Initialize fail.
    if (!InitialSkin.empty()) SetSkin(InitialSkin);
    if (!AnimationName.empty()) SetAnimation(0, AnimationName, Loop);
    return true;
}

void SkeletonAnimation::Awake() { EnsureInit(); }

void SkeletonAnimation::Update() {
    float delta = UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    Advance(delta * TimeScale);
}

bool SkeletonAnimation::ValidTrack(int track) const { return track >= 0 && track < TrackCount; }

const AnimationData* SkeletonAnimation::FindAnimation(const std::string& name) const {
    EnsureInit();
    return _data ? _data->FindAnimation(name) : nullptr;
}

float SkeletonAnimation::AnimationDuration(const std::string& name) const {
    const AnimationData* a = FindAnimation(name);
    // A result of 0 can also mean an existing animation of zero length; use HasAnimation to tell
    // them apart.
    return a ? a->Duration : 0.0f;
}

TrackEntryPtr SkeletonAnimation::MakeEntry(int track, const AnimationData& animation, bool loop) {
    auto entry = std::make_shared<TrackEntry>();
    entry->_animation = animation.Name;
    entry->_track = track;
    entry->Loop = loop;
    entry->AnimationStart = 0;
    entry->AnimationEnd = animation.Duration;
    return entry;
}

void SkeletonAnimation::Fire(const std::vector<TrackEntry::Callback>& callbacks, TrackEntry& entry) {
    // Iterates over a copy because a callback may register more callbacks on the same entry, which
    // could reallocate the list.
    auto copy = callbacks;
    for (auto& fn : copy) Engine::SafeCall([&] { fn(entry); }, "skeleton animation callback");
}

void SkeletonAnimation::EndEntry(const TrackEntryPtr& entry) {
    if (!entry || !entry->_current) return;
    // Cleared before firing, so a nested call for the same entry returns early and End is not
    // fired twice. Queued entries that never became current get no End.
    entry->_current = false;
    Fire(entry->_onEnd, *entry);
}

void SkeletonAnimation::BecomeCurrent(int track, const TrackEntryPtr& entry) {
    _tracks[track] = entry;
    entry->_current = true;
    // With a delay left, the entry holds the track without having started; AdvanceTrack counts the
    // delay down and fires Start.
    if (entry->_delay <= 0) {
        entry->_delay = 0;
        entry->_started = true;
        Fire(entry->_onStart, *entry);
    }
}

TrackEntryPtr SkeletonAnimation::SetAnimation(int track, const std::string& name, bool loop) {
    EnsureInit();
    const AnimationData* animation = FindAnimation(name);
    // Checked before the track is touched, so a failed call leaves the present animation and its
    // queue playing.
    if (!ValidTrack(track) || !animation) {
        Log::Error("skeleton \"" + SkeletonDataPath + "\": cannot play \"" + name + "\" on track " +
                   std::to_string(track));
        return nullptr;
    }
    TrackEntryPtr old = _tracks[track];
    auto entry = MakeEntry(track, *animation, loop);
    // The track is emptied before End fires, so callbacks see the old entry as gone.
    _tracks[track] = nullptr;
    if (old) {
        old->_next = nullptr;
        EndEntry(old);
    }
    // An End callback may already have put something else on the track; this call still wins.
    if (TrackEntryPtr other = _tracks[track]; other && other != entry) {
        other->_next = nullptr;
        EndEntry(other);
    }
    BecomeCurrent(track, entry);
    return entry;
}

TrackEntryPtr SkeletonAnimation::AddAnimation(int track, const std::string& name, bool loop, float delay) {
    EnsureInit();
    const AnimationData* animation = FindAnimation(name);
    if (!ValidTrack(track) || !animation) {
        Log::Error("skeleton \"" + SkeletonDataPath + "\": cannot queue \"" + name + "\" on track " +
                   std::to_string(track));
        return nullptr;
    }
    auto entry = MakeEntry(track, *animation, loop);
    TrackEntryPtr last = _tracks[track];
    if (!last) {
        entry->_delay = std::max(delay, 0.0f);
        BecomeCurrent(track, entry);
        return entry;
    }
    while (last->_next) last = last->_next;
    // The delay is turned into a point on the last entry's track time. For a 2 s loop at track
    // time 5, the current loop ends at 2 * (1 + 2) = 6, so a delay of -0.5 gives 5.5. A finished 2
    // s entry without Loop at track time 3 gives 3, due at the next advance.
    if (delay <= 0) {
        float duration = last->Duration();
        if (duration > 0) {
            if (last->Loop)
                delay += duration * (1 + std::floor((last->_trackTime + Epsilon) / duration));
            else
                delay += std::max(duration, last->_trackTime);
        } else {
            delay = last->_trackTime;
        }
    }
    // For a queued entry, _delay is compared with the previous entry's track time; for the first
    // entry on an empty track it is the waiting time left.
    entry->_delay = std::max(delay, 0.0f);
    last->_next = entry;
    return entry;
}

TrackEntryPtr SkeletonAnimation::Current(int track) const {
    EnsureInit();
    return ValidTrack(track) ? _tracks[track] : nullptr;
}

void SkeletonAnimation::ClearTrack(int track) {
    if (!ValidTrack(track) || !_tracks[track]) return;
    TrackEntryPtr old = _tracks[track];
    // Emptied before End fires, so an animation started by the callback stays on the track.
    _tracks[track] = nullptr;
    old->_next = nullptr;
    EndEntry(old);
}

void SkeletonAnimation::ClearTracks() {
    for (int t = 0; t < TrackCount; ++t) ClearTrack(t);
}

void SkeletonAnimation::Advance(float seconds) {
    if (seconds < 0) seconds = 0;
    for (int t = 0; t < TrackCount; ++t) AdvanceTrack(t, seconds);
}

void SkeletonAnimation::AdvanceTrack(int track, float seconds) {
    // Each pass handles one entry; a frame may run through several short queued entries.
    for (int guard = 0; guard < 64; ++guard) {
        TrackEntry* now = _tracks[track].get();
        if (!now) return;
        // The common pass: a started entry with nothing queued behind it and no completion on the way only
        // moves its time (no callback can run, so the entry needs no holding).
        if (now->_started && !now->_next) {
            const float after = now->_trackTime + seconds * now->TimeScale;
            if (Completions(*now, now->_trackTime, after) == 0) {
                now->_trackTime = after;
                return;
            }
        }
        // Holds a share of the entry, since a callback below may clear the track and drop the last
        // other reference.
        TrackEntryPtr e = _tracks[track];
        if (!e->_started) {
            if (seconds + Epsilon < e->_delay) {
                e->_delay -= seconds;
                return;
            }
            // Only the time beyond the delay is played: a 0.1 s step against a remaining 0.05 s
            // delay plays 0.05 s.
            seconds = std::max(0.0f, seconds - e->_delay);
            e->_delay = 0;
            e->_started = true;
            Fire(e->_onStart, *e);
            // The callback replaced or cleared this entry, so the rest of the step no longer
            // applies to it.
            if (_tracks[track] != e) return;
        }
        float before = e->_trackTime;
        float after = before + seconds * e->TimeScale;
        float leftover = 0;
        // Read after Start has fired, so an entry queued by that callback can already take over in
        // this step.
        TrackEntryPtr next = e->_next;
        if (next && after + Epsilon >= next->_delay) {
            // A delay already passed must not pull track time backwards, hence the maximum with
            // before.
            float reach = std::max(next->_delay, before);
            // Dividing by the entry's TimeScale turns track time back into skeleton time, which
            // the next entry scales by its own factor. A factor of 0 leaves nothing over and
            // avoids the division.
            leftover = e->TimeScale > 0 ? std::max(0.0f, (after - reach) / e->TimeScale) : 0.0f;
            after = reach;
        }
        e->_trackTime = after;

        const int completions = Completions(*e, before, after);
        for (int i = 0; i < completions; ++i) {
            ++e->_completions;
            Fire(e->_onComplete, *e);
            if (_tracks[track] != e) return;
        }

        // A Complete callback may have dropped or replaced the queue, so the captured next is used
        // only if it is still linked.
        if (!next || e->_next != next || after + Epsilon < next->_delay) return;
        e->_next = nullptr;
        // The delay was spent on the previous entry's track time; left in place, the next pass
        // would wait for it again.
        next->_delay = 0;
        _tracks[track] = next;
        next->_current = true;
        // The successor is already on the track when End fires, so a callback that calls
        // SetAnimation replaces it, and the check below stops this step.
        EndEntry(e);
        if (_tracks[track] != next) return;
        seconds = leftover;
    }
}

Bone* SkeletonAnimation::FindBone(const std::string& name) {
    EnsureInit();
    for (auto& b : _bones)
        if (b->Name() == name) return b.get();
    return nullptr;
}

Slot* SkeletonAnimation::FindSlot(const std::string& name) {
    EnsureInit();
    for (auto& s : _slots)
        if (s->Name() == name) return s.get();
    return nullptr;
}

Vector3 SkeletonAnimation::BoneToWorld(const Bone& bone) const {
    Vector2 p = bone.WorldPosition();
    return GetTransform().TransformPoint({p.X, p.Y, 0});
}

const SkinData* SkeletonAnimation::CurrentSkin() const {
    // Null when no skin is chosen; lookups then use the default skin alone.
    return _data && !_skin.empty() ? _data->FindSkin(_skin) : nullptr;
}

bool SkeletonAnimation::SetAttachment(const std::string& slotName, const std::string& attachment) {
    EnsureInit();
    Slot* slot = FindSlot(slotName);
    if (!slot) {
        Log::Error("skeleton \"" + SkeletonDataPath + "\": no slot \"" + slotName + "\"");
        return false;
    }
    if (!attachment.empty()) {
        const SkinData* skin = CurrentSkin();
        // _data cannot be null here: slots exist only after a successful load.
        const SkinData* def = _data->DefaultSkin();
        bool found = (skin && skin->Find(slotName, attachment)) || (def && def->Find(slotName, attachment));
        if (!found) {
            Log::Error("skeleton \"" + SkeletonDataPath + "\": slot \"" + slotName + "\" has no attachment \"" +
                       attachment + "\"");
            return false;
        }
    }
    slot->_attachment = attachment;
    return true;
}

std::optional<Vector2> SkeletonAnimation::AttachmentSize(const std::string& slotName) const {
    EnsureInit();
    for (const auto& s : _slots) {
        if (s->Name() != slotName) continue;
        if (const AttachmentData* a = s->Attachment()) return Vector2{a->Width, a->Height};
        // A slot that shows nothing gives the same empty result as an unknown slot name.
        return std::nullopt;
    }
    return std::nullopt;
}

bool SkeletonAnimation::SetSkin(const std::string& name) {
    EnsureInit();
    // Checked before _skin changes, so a failed switch keeps the skin in use.
    if (!_data || !_data->FindSkin(name)) {
        Log::Error("skeleton \"" + SkeletonDataPath + "\": no skin \"" + name + "\"");
        return false;
    }
    _skin = name;
    return true;
}

void SkeletonAnimation::SetBonesToSetupPose() {
    EnsureInit();
    for (auto& b : _bones) b->SetToSetupPose();
}

void SkeletonAnimation::SetSlotsToSetupPose() {
    EnsureInit();
    for (auto& s : _slots) s->SetToSetupPose();
}

SkeletonBounds SkeletonAnimation::Bounds() const {
    EnsureInit();
    bool any = false;
    SkeletonBounds box;
    for (const auto& s : _slots) {
        const AttachmentData* a = s->Attachment();
        if (!a || a->Width <= 0 || a->Height <= 0) continue;
        // Sizes are in pixels at 100 per world unit, so dividing by 200 gives half extents: 200
        // pixels wide gives hw = 1.
        float hw = a->Width / 200.0f, hh = a->Height / 200.0f;
        float r = a->Rotation * DegToRad, cs = std::cos(r), sn = std::sin(r);
        for (float sx : {-1.0f, 1.0f}) {
            for (float sy : {-1.0f, 1.0f}) {
                // Rotates the corner about the attachment's centre, then adds its offset in the
                // bone. With hw 1, hh 0.5 and 90 degrees, the corner (+, +) lands at (-0.5, 1)
                // from the centre.
                Vector2 corner{a->X + cs * sx * hw - sn * sy * hh, a->Y + sn * sx * hw + cs * sy * hh};
                Vector2 p = s->GetBone().LocalToWorld(corner);
                if (!any) {
                    // The first corner seeds the box; growing it from zero would always include
                    // the origin.
                    box.Min = box.Max = p;
                    any = true;
                } else {
                    box.Min = {std::min(box.Min.X, p.X), std::min(box.Min.Y, p.Y)};
                    box.Max = {std::max(box.Max.X, p.X), std::max(box.Max.Y, p.Y)};
                }
            }
        }
    }
    return box;
}

// Only stores configuration; the skeleton path, skin and starting animation take effect when
// Initialize runs.
void SkeletonAnimation::LoadFields(TemplateFields& fields) {
    fields.Get("SkeletonData", SkeletonDataPath);
    fields.Get("Animation", AnimationName);
    fields.Get("Loop", Loop);
    fields.Get("Skin", InitialSkin);
    fields.Get("TimeScale", TimeScale);
    fields.Get("Color", Tint);
    fields.Get("UnscaledTime", UnscaledTime);
    fields.Get("Material", Material);
    LoadRendererFields(fields);
}

std::unique_ptr<Component> SkeletonAnimation::Clone() const {
    // Copies configuration only. Bones and slots point into their own skeleton, so the copy builds
    // its own on first use, in set-up pose with the starting animation from the beginning; tracks,
    // callbacks and a skin set at run time are not carried over.
    auto copy = std::make_unique<SkeletonAnimation>();
    copy->SetSortingOrder(SortingOrder());
    copy->SkeletonDataPath = SkeletonDataPath;
    copy->AnimationName = AnimationName;
    copy->Loop = Loop;
    copy->InitialSkin = InitialSkin;
    copy->IsGraphic = IsGraphic;
    copy->Material = Material;
    copy->TimeScale = TimeScale;
    copy->UnscaledTime = UnscaledTime;
    copy->Tint = Tint;
    return copy;
}

}  // namespace eng
