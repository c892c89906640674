/*
 * Checks the skeleton player and the sprite animator by running the engine a counted number of
 * frames and comparing times, events and poses with figures worked out by hand. At 60 frames per
 * second an animation of 0.5 s takes 30 frames, and most expected numbers follow from that.
 * Animation events are collected by Record into Events with the frame they came on, so both their
 * order and their timing are compared. The remaining tests cover bone positions, attachments and
 * skins, errors in broken data, and callbacks that change the skeleton while it is being updated.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../res/ResTestFixture.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

using namespace eng;

namespace {

constexpr const char* HeroData = "Spine/Test/Hero_SkeletonData";

// One callback and the frame it came on. The defaulted comparison lets whole lists be checked with
// EXPECT_EQ.
struct Event {
    int64_t Frame;
    std::string What;
    bool operator==(const Event&) const = default;
};

// Lets a failed comparison print the events in readable form.
std::ostream& operator<<(std::ostream& os, const Event& e) { return os << "{" << e.Frame << ", " << e.What << "}"; }

class SkeletonTest : public ResTest {
protected:
    // Uses EXPECT rather than ASSERT because gtest's fatal checks need a function that returns
    // void. Without a parent the object stands on its own.
    SkeletonAnimation* MakeSkeleton(GameObject* parent = nullptr) {
        GameObject* go = GameObject::Create("Skin", parent ? &parent->GetTransform() : nullptr);
        auto* skeleton = go->AddComponent<SkeletonAnimation>();
        EXPECT_TRUE(skeleton->Initialize(HeroData));
        return skeleton;
    }
    // The entry must not be null. The callbacks hold a copy of the name but write to this
    // fixture's Events, and an entry that is already running reports its start during this call.
    void Record(const TrackEntryPtr& entry) {
        std::string name = entry->Animation();
        entry->OnStart([this, name](TrackEntry&) { Events.push_back({Time::FrameCount(), name + " start"}); });
        entry->OnComplete([this, name](TrackEntry&) { Events.push_back({Time::FrameCount(), name + " complete"}); });
        entry->OnEnd([this, name](TrackEntry&) { Events.push_back({Time::FrameCount(), name + " end"}); });
    }
    std::vector<Event> Events;
};

}  // namespace

// "tanchu" (0.5 s) once, then "xunhuan" (0.25 s) looping, queued after it; 60 frames per second.
// SetAnimation starts its entry at once, so a start callback added to it runs at once.
TEST_F(SkeletonTest, QueuedAnimationAndCompletionsComeAtTheRightFrames) {
    struct Case {
        const char* Name;
        float SkeletonTimeScale;
        int PausedFrames;  // frames run first at engine time scale 0
        int64_t Frames;
        std::vector<Event> Expected;
    };
    // Each list is compared in order, so it also fixes that on the change-over frame complete
    // comes first, then end, then the next start. At half speed 0.5 s takes 60 frames and each
    // loop 30. In the paused case frames are still counted, so everything after the start comes 30
    // later.
    const Case cases[] = {
        {"normal speed",
         1.0f,
         0,
         61,
         {{0, "tanchu start"},
          {30, "tanchu complete"},
          {30, "tanchu end"},
          {30, "xunhuan start"},
          {45, "xunhuan complete"},
          {60, "xunhuan complete"}}},
        {"skeleton at half speed",
         0.5f,
         0,
         121,
         {{0, "tanchu start"},
          {60, "tanchu complete"},
          {60, "tanchu end"},
          {60, "xunhuan start"},
          {90, "xunhuan complete"},
          {120, "xunhuan complete"}}},
        {"engine paused for 30 frames",
         1.0f,
         30,
         61,
         {{0, "tanchu start"},
          {60, "tanchu complete"},
          {60, "tanchu end"},
          {60, "xunhuan start"},
          {75, "xunhuan complete"},
          {90, "xunhuan complete"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Puts the frame count back to 0, which the first event of each case expects.
        Engine::Reset();
        Events.clear();
        SkeletonAnimation* skeleton = MakeSkeleton();
        // Set before any animation starts, so the whole run goes at this speed.
        skeleton->TimeScale = c.SkeletonTimeScale;
        Record(skeleton->SetAnimation(0, "tanchu", false));
        Record(skeleton->AddAnimation(0, "xunhuan", true, 0));
        if (c.PausedFrames > 0) {
            Time::SetTimeScale(0);
            Engine::RunFrames(c.PausedFrames);
            // The paused frames have passed without moving the track.
            EXPECT_FLOAT_EQ(skeleton->Current(0)->TrackTime(), 0);
            Time::SetTimeScale(1);
        }
        // One frame more than the last expected event needs, which shows that nothing else fires
        // right after it.
        Engine::RunFrames(c.Frames);
        EXPECT_EQ(Events, c.Expected);
        EXPECT_EQ(skeleton->Current(0)->Animation(), "xunhuan");
    }
}

TEST_F(SkeletonTest, OneOffAnimationFallsBackToTheQueuedLoopAndReplacingEndsIt) {
    SkeletonAnimation* skeleton = MakeSkeleton();
    Record(skeleton->SetAnimation(0, "gongji", false));  // 0.3 s = 18 frames
    auto idle = skeleton->AddAnimation(0, "daiji", true);
    Record(idle);
    // Stops at frame 10, 8 frames short of the end of "gongji".
    Engine::RunFrames(10);
    // Replaced before it ends: no completion, the queue goes with it.
    Record(skeleton->SetAnimation(0, "tanchu", false));
    // Runs to frame 50. "tanchu" started at 10 and completes at 40, and the 10 frames after that
    // must add no event.
    Engine::RunFrames(40);
    // "daiji" is absent altogether: it was dropped before starting, so it reports neither a start
    // nor an end.
    EXPECT_EQ(Events, (std::vector<Event>{
                          {0, "gongji start"}, {10, "gongji end"}, {10, "tanchu start"}, {40, "tanchu complete"}}));
    EXPECT_FALSE(idle->IsCurrent());
    // A finished one-off stays on its last moment.
    EXPECT_EQ(skeleton->Current(0)->Animation(), "tanchu");
    // Held at the full 0.5 s although 40 frames, about 0.67 s, have passed since it started.
    EXPECT_FLOAT_EQ(skeleton->Current(0)->AnimationTime(), 0.5f);

    // Queued after an entry that already ended, it starts on the next step.
    Events.clear();
    Record(skeleton->AddAnimation(0, "gongji", false));
    Engine::RunFrames(1);
    // "tanchu" completed at frame 40 but ends only now, when something takes its place.
    EXPECT_EQ(Events, (std::vector<Event>{{51, "tanchu end"}, {51, "gongji start"}}));
}

TEST_F(SkeletonTest, TracksScalesFreezeAndMissingAnimations) {
    SkeletonAnimation* skeleton = MakeSkeleton();
    EXPECT_FLOAT_EQ(skeleton->AnimationDuration("gongji"), 0.3f);
    EXPECT_EQ(skeleton->AnimationDuration("nope"), 0);
    EXPECT_FALSE(skeleton->HasAnimation("nope"));
    EXPECT_EQ(skeleton->SetAnimation(0, "nope", true), nullptr);
    // "daiji" exists, so it is the track number that is refused here; tracks 0 to 2 are used
    // below.
    EXPECT_EQ(skeleton->SetAnimation(3, "daiji", true), nullptr);
    // Exactly the two failed SetAnimation calls log an error; asking for the duration or presence
    // of a missing animation logs nothing.
    EXPECT_EQ(Log.Count(LogType::Error), 2);

    auto walk = skeleton->SetAnimation(0, "daiji", true);
    auto shoot = skeleton->SetAnimation(1, "gongji", true);
    walk->TimeScale = 0.5f;
    // Frozen silhouette: the same start and end, held still.
    auto frozen = skeleton->SetAnimation(2, "tanchu", false);
    // With start and end both at 0.4 and a speed of 0, the entry can show only that one moment.
    frozen->AnimationStart = frozen->AnimationEnd = 0.4f;
    frozen->TimeScale = 0;
    Engine::RunFrames(30);
    // 30 frames are 0.5 s, halved by the entry's own speed.
    EXPECT_NEAR(walk->TrackTime(), 0.25f, 1e-4);
    EXPECT_NEAR(shoot->TrackTime(), 0.5f, 1e-4);
    // TrackTime keeps growing while AnimationTime wraps: 0.5 s into a loop of 0.3 s is 0.2 s.
    EXPECT_NEAR(shoot->AnimationTime(), 0.2f, 1e-4);
    EXPECT_FLOAT_EQ(frozen->AnimationTime(), 0.4f);
    skeleton->ClearTrack(1);
    EXPECT_EQ(skeleton->Current(1), nullptr);

    // An on-screen skeleton on real time keeps moving while the game is paused.
    skeleton->UnscaledTime = true;
    Time::SetTimeScale(0);
    Engine::RunFrames(30);
    // Another 0.5 s of real time at half speed adds 0.25 to the earlier 0.25, so the entry's own
    // speed still counts.
    EXPECT_NEAR(walk->TrackTime(), 0.5f, 1e-4);
}

TEST_F(SkeletonTest, BoneWorldPositionFollowsParentsAndTheirFlip) {
    GameObject* unit = GameObject::Create("Unit");
    unit->GetTransform().SetLocalPosition({2, 3, 0});
    SkeletonAnimation* skeleton = MakeSkeleton(unit);
    // Yields null when the bone has no parent, so the assertion below also makes sure that the gun
    // hangs under another bone.
    Bone* gun = skeleton->FindSlot("qiang")->GetBone().Parent() ? &skeleton->FindSlot("qiang")->GetBone() : nullptr;
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->Name(), "gun");
    // arm turns 90 degrees at (0.25, 0.75); gun sits 0.5 along it and turns back.
    EXPECT_NEAR(gun->WorldX(), 0.25f, 1e-5);
    // 0.75 + 0.5 = 1.25. The unit stands at (2, 3), so these values are in the skeleton's own
    // space and leave the scene position out.
    EXPECT_NEAR(gun->WorldY(), 1.25f, 1e-5);
    EXPECT_NEAR(gun->WorldRotation(), 0, 1e-4);
    // A bone under a mirrored bone is mirrored.
    EXPECT_NEAR(skeleton->FindBone("mirrored")->WorldX(), -1, 1e-5);
    EXPECT_NEAR(skeleton->FindBone("mirrored")->WorldY(), 0.5f, 1e-5);

    // Turning the arm moves the gun at once; back to the set-up pose restores it.
    skeleton->FindBone("arm")->Rotation = 0;
    // With the arm level, the 0.5 offset runs along x: 0.25 + 0.5 = 0.75. The gun's own -90 is no
    // longer cancelled by the arm's 90.
    EXPECT_NEAR(gun->WorldX(), 0.75f, 1e-5);
    EXPECT_NEAR(gun->WorldY(), 0.75f, 1e-5);
    EXPECT_NEAR(gun->WorldRotation(), -90, 1e-4);
    skeleton->SetBonesToSetupPose();
    EXPECT_NEAR(gun->WorldX(), 0.25f, 1e-5);

    // In the scene, a parent object facing left (x scale -1) mirrors the bone too.
    EXPECT_NEAR(skeleton->BoneToWorld(*gun).X, 2.25f, 1e-5);
    unit->GetTransform().SetLocalScale({-1, 1, 1});
    Vector3 world = skeleton->BoneToWorld(*gun);
    // The mirrored x is 2 - 0.25 = 1.75, while y stays at 3 + 1.25 = 4.25.
    EXPECT_NEAR(world.X, 1.75f, 1e-5);
    EXPECT_NEAR(world.Y, 4.25f, 1e-5);
}

TEST_F(SkeletonTest, SlotsAttachmentsSkinsAndBounds) {
    SkeletonAnimation* skeleton = MakeSkeleton();
    // Sizes are those of the attachment now shown in the slot, so they change with SetAttachment
    // and SetSkin below.
    EXPECT_EQ(skeleton->AttachmentSize("qiang"), (std::optional<Vector2>{{120, 30}}));
    EXPECT_FALSE(skeleton->AttachmentSize("yan").has_value());
    EXPECT_EQ(skeleton->FindSlot("yan")->Tint.ToHex(), "#FF000080");
    // Measured with the default skin, to be compared with the wider gun of "Mossbeard" further
    // down.
    SkeletonBounds box = skeleton->Bounds();
    EXPECT_NEAR(box.Width(), 1.35f, 1e-5);
    EXPECT_NEAR(box.Height(), 2.0f, 1e-5);

    EXPECT_TRUE(skeleton->SetAttachment("qiang", "2"));
    EXPECT_EQ(skeleton->AttachmentSize("qiang"), (std::optional<Vector2>{{80, 20}}));
    // An unknown attachment or slot is refused, and the slot keeps showing "2".
    EXPECT_FALSE(skeleton->SetAttachment("qiang", "99"));
    EXPECT_FALSE(skeleton->SetAttachment("nope", "1"));
    EXPECT_EQ(skeleton->FindSlot("qiang")->AttachmentName(), "2");
    EXPECT_TRUE(skeleton->SetAttachment("qiang", ""));
    EXPECT_EQ(skeleton->FindSlot("qiang")->Attachment(), nullptr);

    skeleton->FindSlot("body")->Tint = Color::Black();
    // Undoes both kinds of change at once: the gun shows "1" again and the body loses its black
    // tint.
    skeleton->SetSlotsToSetupPose();
    EXPECT_EQ(skeleton->FindSlot("qiang")->AttachmentName(), "1");
    EXPECT_EQ(skeleton->FindSlot("body")->Tint, Color::White());

    // A skin's own attachment wins over the default one of the same name.
    EXPECT_TRUE(skeleton->SetSkin("Mossbeard"));
    EXPECT_EQ(skeleton->AttachmentSize("qiang"), (std::optional<Vector2>{{150, 40}}));
    // The bounds follow the skin's larger gun, from 1.35 to 1.5.
    EXPECT_NEAR(skeleton->Bounds().Width(), 1.5f, 1e-5);
    // A skin that is not found leaves the current one in place.
    EXPECT_FALSE(skeleton->SetSkin("no.3"));
    EXPECT_EQ(skeleton->Skin(), "Mossbeard");
}

TEST_F(SkeletonTest, AttachmentsCarryTheirOutlineAndColourAndABadOneIsNamed) {
    auto doc = nlohmann::json::parse(R"({ "Bones": [ { "Name": "root" } ],
        "Slots": [ { "Name": "body", "Bone": "root", "Attachment": "a" } ],
        "Skins": { "default": { "body": { "a": { "Size": [10, 20], "Shape": "ellipse", "Color": "#FF000080" },
                                          "b": { "Size": [10, 20] } } } } })");
    auto data = SkeletonData::Parse(doc, "Spine/Test/Shapes");
    const AttachmentData* a = data->DefaultSkin()->Find("body", "a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Outline, Shape::Ellipse);
    EXPECT_EQ(a->Tint.ToHex(), "#FF000080");
    // "b" names neither shape nor colour, so it shows the defaults, Auto and white.
    EXPECT_EQ(data->DefaultSkin()->Find("body", "b")->Outline, Shape::Auto);
    EXPECT_EQ(data->DefaultSkin()->Find("body", "b")->Tint, Color::White());
    // Each piece is spliced into otherwise valid data, so the one wrong value is the only cause of
    // the error.
    for (const char* bad : {R"("Shape": "blob")", R"("Color": "red")"}) {
        // Parsed outside the try block, so a slip in the spliced text could not pass for the
        // expected error.
        auto broken = nlohmann::json::parse(std::string(R"({ "Bones": [ { "Name": "root" } ],
            "Slots": [ { "Name": "body", "Bone": "root" } ],
            "Skins": { "default": { "body": { "a": { "Size": [1, 1], )") +
                                            bad + "} } } } }");
        try {
            SkeletonData::Parse(broken, "Spine/Test/Bad");
            // Reached only when no error was thrown; it also leaves the test, so the second piece
            // is then not tried.
            FAIL() << "expected an error for " << bad;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("attachment \"a\""), std::string::npos) << e.what();
        }
    }
}

TEST_F(SkeletonTest, BrokenSkeletonDataNamesFileAndElement) {
    // "gun" names a parent "arm" that the list does not define.
    auto doc = nlohmann::json::parse(R"({ "Bones": [ { "Name": "root" }, { "Name": "gun", "Parent": "arm" } ] })");
    try {
        SkeletonData::Parse(doc, "Spine/Test/Bad");
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        // The message has to carry the file, the bone and the missing parent, which is what
        // someone needs to find the mistake in the data.
        EXPECT_NE(std::string(e.what()).find("\"Spine/Test/Bad\", bone \"gun\": parent \"arm\""), std::string::npos)
            << e.what();
    }
    GameObject* go = GameObject::Create("Skin");
    auto* skeleton = go->AddComponent<SkeletonAnimation>();
    // A missing file is reported by the return value and the log, not by an exception, and the
    // component can still be called afterwards.
    EXPECT_FALSE(skeleton->Initialize("Spine/Test/Missing"));
    EXPECT_FALSE(skeleton->Valid());
    EXPECT_EQ(skeleton->SetAnimation(0, "daiji", true), nullptr);
    EXPECT_TRUE(Log.Contains("Spine/Test/Missing", LogType::Error));
}

TEST_F(SkeletonTest, SpriteAnimatorClipsTriggersAndEnabledFlag) {
    auto tpl = Templates::Parse(nlohmann::json::parse(R"({ "Components": [ { "Type": "SpriteAnimator",
        "Clips": [ { "Name": "idle", "Length": 1, "Loop": true }, { "Name": "Explosion_1", "Length": 0.5 },
                   { "Name": "huo", "Length": 0.25 } ],
        "Triggers": { "Huo": "huo" } } ] })"),
                                "Prefabs/Test/Animated");
    GameObject* go = tpl->Instantiate();
    auto* animator = go->GetComponent<SpriteAnimator>();
    ASSERT_NE(animator, nullptr);
    // The first clip in the list plays without being asked for.
    EXPECT_EQ(animator->CurrentClip(), "idle");
    EXPECT_FLOAT_EQ(animator->Clips.back().Length, 0.25f);
    EXPECT_FLOAT_EQ(animator->FindClip("Explosion_1")->Length, 0.5f);

    animator->SetTrigger("Huo");
    EXPECT_EQ(animator->CurrentClip(), "huo");
    // A trigger that finds its clip is used up at once.
    EXPECT_FALSE(animator->IsTriggerSet("Huo"));
    animator->SetTrigger("Bing");  // no clip for it: stays set
    EXPECT_TRUE(animator->IsTriggerSet("Bing"));
    animator->ResetTrigger("Bing");
    EXPECT_FALSE(animator->IsTriggerSet("Bing"));

    // 0.5 s is twice the length of "huo", which does not loop.
    Engine::RunFrames(30);
    EXPECT_TRUE(animator->IsClipFinished());
    animator->Play("Explosion_1");
    animator->SetEnabled(false);
    // Disabled for 0.5 s, the animator must not count any of it; the 15 frames after it is enabled
    // again give exactly 0.25 s.
    Engine::RunFrames(30);
    EXPECT_FLOAT_EQ(animator->ClipTime(), 0);
    animator->SetEnabled(true);
    Engine::RunFrames(15);
    EXPECT_NEAR(animator->ClipTime(), 0.25f, 1e-4);
}

TEST_F(SkeletonTest, CallbacksMayReplaceTheAnimationOrRebuildTheSkeleton) {
    SkeletonAnimation* skeleton = MakeSkeleton();
    // When the one-off ends, the walk takes over; its speed is set when it starts.
    auto walkSpeed = [](TrackEntry& e) { e.TimeScale = 0.5f; };
    // Declared outside the callback that fills it, so the checks after RunFrames can reach the
    // entry.
    TrackEntryPtr walk;
    auto attack = skeleton->SetAnimation(0, "gongji", false);  // 0.3 s = 18 frames
    attack->OnComplete([&](TrackEntry&) {
        // Replaces the entry whose own completion is running. The new one starts at once, so its
        // start callback runs as soon as it is added on the next line.
        walk = skeleton->SetAnimation(0, "daiji", true);
        walk->OnStart(walkSpeed);
    });
    // Track 1 is empty, so only the delay of 0.5 s, or 30 frames, holds this entry back.
    auto queued = skeleton->AddAnimation(1, "daiji", true, 0.5f);
    queued->OnStart(walkSpeed);
    EXPECT_FLOAT_EQ(queued->TimeScale, 1);  // not started yet
    // Exactly the length of "gongji", so its completion has just run.
    Engine::RunFrames(18);
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(skeleton->Current(0), walk);
    EXPECT_FALSE(attack->IsCurrent());
    Engine::RunFrames(30);
    // 30 frames at the half speed set by the start callback: 0.5 x 0.5 = 0.25. By now, at frame
    // 48, the queued entry has started as well.
    EXPECT_NEAR(walk->TrackTime(), 0.25f, 1e-4);
    EXPECT_FLOAT_EQ(queued->TimeScale, 0.5f);

    // A completion that rebuilds the skeleton (a re-initialised graphic) ends every track safely.
    int ends = 0;
    auto once = skeleton->SetAnimation(2, "gongji", false);
    // Initialize runs in the middle of the track update and drops the entries that update is
    // working on.
    once->OnComplete([&](TrackEntry&) { skeleton->Initialize(); });
    walk->OnEnd([&](TrackEntry&) { ++ends; });
    // "gongji" takes 18 frames, so the rebuild falls within these 20.
    Engine::RunFrames(20);
    // "daiji" loops, so its single end can only come from the rebuild.
    EXPECT_EQ(ends, 1);
    for (int t = 0; t < SkeletonAnimation::TrackCount; ++t) EXPECT_EQ(skeleton->Current(t), nullptr);
    EXPECT_NE(skeleton->FindBone("gun"), nullptr);
}
