#pragma once
// The frame loop. One Step runs, in this fixed order:
//   1. clocks advance (frame count, unscaled time, scaled time = min(real delta, 0.3333 s) * time scale)
//   2. delayed destroys whose scaled delay has passed are requested
//   3. due delayed calls, scaled then realtime, each in due order (ties in scheduling order)
//   4. routines whose wait is over, in start order
//   5. systems at FrameStart (input, pointer events)
//   6. start pass: Start of every component waiting for it (including ones created meanwhile)
//   7. Update of every started, enabled component on an active object, in creation order
//   8. systems at AfterUpdate
//   9. fixed steps while 0.02 s of scaled time is due: FixedUpdate, then systems at FixedStep (physics)
//  10. LateUpdate, then systems at LateUpdate (tweens, animation, audio)
//  11. routines waiting for the end of the frame, then systems at EndOfFrame
//  12. end-of-frame destruction (repeated while OnDestroy handlers destroy more)
//  13. a scene load requested during the frame, and its hooks
// Anything scheduled during a frame (delay 0 or a wait) runs on a later pass, never re-entrantly.
// Front ends drive Step with the real frame delta; the headless runner advances exactly 1/60 s per
// frame without sleeping, so the same seed and inputs give the same run.
#include <cstdint>
#include <functional>
#include <string_view>

namespace eng {

enum class StepStage { FrameStart, AfterUpdate, FixedStep, LateUpdate, EndOfFrame };

class Engine {
public:
    // Real seconds per headless frame.
    static constexpr double HeadlessFrameSeconds = 1.0 / 60.0;

    // One frame of realDeltaSeconds (negative counts as 0).
    static void Step(double realDeltaSeconds);
    // Headless runner: n frames of 1/60 s.
    static void RunFrames(int64_t frames);
    // Headless runner: enough 1/60 s frames to cover realSeconds.
    static void RunSeconds(double realSeconds);
    // Headless runner: steps until pred() holds (checked before each frame); false when maxFrames ran out.
    static bool RunUntil(const std::function<bool()>& pred, int64_t maxFrames = 1'000'000);

    // True while Step runs.
    static bool InFrame();

    // Destroys every object at once (OnDisable/OnDestroy run), drops all delayed calls, routines and
    // delayed destroys, resets Time, clears the scene hooks and the first-load flag, then runs the reset
    // handlers. Scene builders and systems stay registered.
    static void Reset();

    // Engine modules: a callback run at stage every frame (kept across Reset); returns an id.
    static int AddSystem(StepStage stage, std::function<void()> system);
    static void RemoveSystem(int id);
    // Engine modules: a callback run by Reset to clear the module's own state (kept across Reset).
    static int AddResetHandler(std::function<void()> handler);
    static void RemoveResetHandler(int id);

    // Application events, sent to every component of active objects.
    static void SendApplicationFocus(bool hasFocus);
    static void SendApplicationQuit();

    // Runs fn; an exception escaping it is logged as an Exception naming where, and swallowed.
    // Returns false when fn threw.
    static bool SafeCall(const std::function<void()>& fn, std::string_view where);
};

}  // namespace eng
