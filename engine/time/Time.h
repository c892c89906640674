#pragma once
// Frame time: scaled game time, unscaled time, deltas, frame count and time scale.
// Advanced only by the frame loop (eng::Engine::Step).
#include <cstdint>

namespace eng {

class Time {
public:
    // Seconds of scaled time since the engine started (the battle clock); frozen while TimeScale is 0.
    static double ScaledTime();
    // Seconds of unscaled time since start (sum of the real frame deltas).
    static double UnscaledTime();
    // Seconds of real time since start as fed to the loop (headless: advances 1/60 s per frame).
    static double RealtimeSinceStartup();
    // Scaled seconds of this frame (inside a fixed step: FixedDeltaTime).
    static float DeltaTime();
    // Real seconds of this frame.
    static float UnscaledDeltaTime();
    // Length of one fixed step in scaled seconds (0.02).
    static float FixedDeltaTime();
    // Scaled time at the current fixed step.
    static double FixedTime();
    // Frames begun since start (the first frame is 1).
    static int64_t FrameCount();
    // Scaled seconds per real second: 0 pauses, 1 normal, 1.5 and 2 battle speeds. Negative is clamped to 0.
    static float TimeScale();
    static void SetTimeScale(float scale);
    // Largest real frame delta that counts towards scaled time (0.3333 s).
    static float MaximumDeltaTime();
    // True while the fixed steps of a frame run.
    static bool InFixedTimeStep();

    // Frame loop only: starts a frame of realDelta seconds.
    static void BeginFrame(double realDelta);
    // Frame loop only: advances to the next fixed step if one is due; returns false when none is.
    static bool BeginFixedStep();
    static void EndFixedSteps();
    // Back to the start state (time 0, frame 0, scale 1).
    static void Reset();
};

}  // namespace eng
