/*
 * Advances the scaled, unscaled and fixed clocks kept in the shared state g. BeginFrame opens a
 * frame; BeginFixedStep is then called until it returns false, letting fixed time catch up with
 * scaled time. While a fixed step is open, DeltaTime reports the step length.
 */
#include "engine/time/Time.h"

#include <algorithm>

namespace eng {

namespace {
constexpr double FixedStep = 0.02;
constexpr double Epsilon = 1e-6;
constexpr float MaxDelta = 1.0f / 3.0f;

struct TimeState {
    double Scaled = 0, Unscaled = 0, Realtime = 0, Fixed = 0;
    float Delta = 0, UnscaledDelta = 0;
    float Scale = 1;
    int64_t Frame = 0;
    bool InFixed = false;
};
TimeState g;
}  // namespace

double Time::ScaledTime() { return g.Scaled; }
double Time::UnscaledTime() { return g.Unscaled; }
double Time::RealtimeSinceStartup() { return g.Realtime; }
float Time::DeltaTime() { return g.InFixed ? static_cast<float>(FixedStep) : g.Delta; }
float Time::UnscaledDeltaTime() { return g.UnscaledDelta; }
float Time::FixedDeltaTime() { return static_cast<float>(FixedStep); }
double Time::FixedTime() { return g.Fixed; }
int64_t Time::FrameCount() { return g.Frame; }
float Time::TimeScale() { return g.Scale; }
// Negative and NaN scales become 0.
void Time::SetTimeScale(float scale) { g.Scale = scale > 0 ? scale : 0.0f; }
float Time::MaximumDeltaTime() { return MaxDelta; }
bool Time::InFixedTimeStep() { return g.InFixed; }

void Time::BeginFrame(double realDelta) {
    realDelta = std::max(0.0, realDelta);
    ++g.Frame;
    g.UnscaledDelta = static_cast<float>(realDelta);
    g.Unscaled += realDelta;
    g.Realtime += realDelta;
    // Capped before scaling: a 2 s stall at scale 1 adds 1/3 s here but 2 s to Unscaled.
    double scaled = std::min(realDelta, static_cast<double>(MaxDelta)) * g.Scale;
    g.Delta = static_cast<float>(scaled);
    g.Scaled += scaled;
}

// With Scaled at 0.05 and Fixed at 0, steps reach 0.02 and 0.04; the remaining 0.01 carries over
// to the next frame.
bool Time::BeginFixedStep() {
    if (g.Fixed + FixedStep <= g.Scaled + Epsilon) {
        g.Fixed += FixedStep;
        g.InFixed = true;
        return true;
    }
    g.InFixed = false;
    return false;
}

void Time::EndFixedSteps() { g.InFixed = false; }

void Time::Reset() { g = TimeState{}; }

}  // namespace eng
