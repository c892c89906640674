/*
 * Drives the engine one frame at a time and keeps the lists of module callbacks that run at fixed
 * stages of a frame or after a reset. Step calls Time, Scheduler and World in a set order, while
 * g_inFrame turns away a nested Step or Reset. The headless runners are loops around Step with a
 * constant delta.
 */
#include "engine/core/Engine.h"

#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/sched/Scheduler.h"
#include "engine/time/Time.h"

namespace eng {

namespace {
struct System {
    int Id;
    StepStage Stage;
    std::function<void()> Fn;
};
struct ResetHandler {
    int Id;
    std::function<void()> Fn;
};

// Built on first use, so other files can register systems from their static initializers.
std::vector<System>& Systems() {
    static std::vector<System> systems;
    return systems;
}
std::vector<ResetHandler>& ResetHandlers() {
    static std::vector<ResetHandler> handlers;
    return handlers;
}
// Shared by systems and reset handlers, so an id is never given to both.
int g_nextId = 1;
bool g_inFrame = false;

void RunSystems(StepStage stage) {
    // Iterating a copy lets a system add or remove systems while it runs; the change counts from
    // the next stage on.
    auto copy = Systems();
    for (auto& s : copy)
        if (s.Stage == stage) Engine::SafeCall(s.Fn, "system");
}
}  // namespace

bool Engine::SafeCall(const std::function<void()>& fn, std::string_view where) {
    if (!fn) return true;
    return World::Guarded(fn, [where] { return std::string(where); });
}

void Engine::Step(double realDeltaSeconds) {
    if (g_inFrame) {
        Log::Error("Engine.Step: called during a frame");
        return;
    }
    g_inFrame = true;
    Time::BeginFrame(realDeltaSeconds);
    Scheduler::BeginFrame();
    World::RunDelayedDestroys();
    Scheduler::RunInvocations(TimeBase::Scaled);
    Scheduler::RunInvocations(TimeBase::Realtime);
    Scheduler::RunRoutines();
    RunSystems(StepStage::FrameStart);
    World::RunStarts();
    World::RunUpdates();
    RunSystems(StepStage::AfterUpdate);
    while (Time::BeginFixedStep()) {
        World::RunFixedUpdates();
        RunSystems(StepStage::FixedStep);
    }
    Time::EndFixedSteps();
    World::RunLateUpdates();
    RunSystems(StepStage::LateUpdate);
    Scheduler::RunEndOfFrame();
    RunSystems(StepStage::EndOfFrame);
    World::RunDestruction();
    // Cleared before the load, so code run by the load is outside the frame and may call Step or
    // Reset.
    g_inFrame = false;
    World::RunPendingLoad();
}

void Engine::RunFrames(int64_t frames) {
    for (int64_t i = 0; i < frames; ++i) Step(HeadlessFrameSeconds);
}

void Engine::RunSeconds(double realSeconds) {
    if (!(realSeconds > 0)) return;
    // The small subtraction absorbs rounding: 1 s stays at 60 frames even if the division lands
    // just above 60, while 0.02 s (1.2 frames) still rounds up to 2.
    RunFrames(static_cast<int64_t>(std::ceil(realSeconds / HeadlessFrameSeconds - 1e-6)));
}

bool Engine::RunUntil(const std::function<bool()>& pred, int64_t maxFrames) {
    for (int64_t i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        Step(HeadlessFrameSeconds);
    }
    // One last check, so the effect of the final frame counts.
    return pred();
}

bool Engine::InFrame() { return g_inFrame; }

void Engine::Reset() {
    if (g_inFrame) {
        Log::Error("Engine.Reset: called during a frame");
        return;
    }
    // Objects go first: whatever their OnDestroy handlers schedule is then dropped by
    // Scheduler::Reset.
    World::Reset();
    Scheduler::Reset();
    Time::Reset();
    auto handlers = ResetHandlers();
    for (auto& h : handlers) SafeCall(h.Fn, "reset");
}

int Engine::AddSystem(StepStage stage, std::function<void()> system) {
    Systems().push_back({g_nextId, stage, std::move(system)});
    return g_nextId++;
}

void Engine::RemoveSystem(int id) {
    std::erase_if(Systems(), [id](const System& s) { return s.Id == id; });
}

int Engine::AddResetHandler(std::function<void()> handler) {
    ResetHandlers().push_back({g_nextId, std::move(handler)});
    return g_nextId++;
}

void Engine::RemoveResetHandler(int id) {
    std::erase_if(ResetHandlers(), [id](const ResetHandler& h) { return h.Id == id; });
}

void Engine::SendApplicationFocus(bool hasFocus) { World::SendFocus(hasFocus); }
void Engine::SendApplicationQuit() { World::SendQuit(); }

}  // namespace eng
