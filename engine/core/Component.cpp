/*
 * Backs a component's side of the engine: finding other components from its object, switching
 * itself on and off, and scheduling delayed calls and routines. Lookups hand a typed matcher to
 * plain loops over the object, its subtree or its ancestors, and the first match wins. Calls by
 * name go through the table that Bind fills, so an operation has to be bound before it is invoked.
 * Timing and cancelling are left to Scheduler, with the component passed as owner.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/sched/Scheduler.h"

namespace eng {

namespace {
// The function a virtual step of c resolves to, by GCC's bound member function extension; the base
// class's own ones are read while a Component is being built (its dynamic type is Component then).
using StepFn = void (*)(Component*);
struct StepTargets {
    StepFn Update = nullptr, FixedUpdate = nullptr, LateUpdate = nullptr;
};
#if defined(__GNUC__) && !defined(__clang__)
#define HOLDOUT_STEP_TARGETS 1
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
StepFn Resolve(Component* c, void (Component::*step)()) { return (StepFn)(c->*step); }
#pragma GCC diagnostic pop
#endif
}  // namespace

// The result is dropped; the call is made so that the base step targets are recorded while the
// object is still a plain Component.
Component::Component() { OverriddenSteps(); }

// Handlers bound on the original have to be bound again on the copy, which also has no object
// until it is attached.
Component::Component(const Component& other)
    : Object(other), _enabled(other._enabled), _invokeTimeBase(other._invokeTimeBase) {
    OverriddenSteps();
}

uint8_t Component::OverriddenSteps() {
#ifdef HOLDOUT_STEP_TARGETS
    auto of = [this] {
        return StepTargets{Resolve(this, &Component::Update), Resolve(this, &Component::FixedUpdate),
                           Resolve(this, &Component::LateUpdate)};
    };
    // If the first call came from a finished class overriding Update, base.Update would be that
    // override and the class would be reported as not having one.
    static const StepTargets base = of();  // first call: inside the first Component's constructor
    StepTargets mine = of();
    // A class overriding Update and LateUpdate gives 1 | 0 | 4 = 5.
    return static_cast<uint8_t>((mine.Update != base.Update ? StepUpdate : 0) |
                                (mine.FixedUpdate != base.FixedUpdate ? StepFixedUpdate : 0) |
                                (mine.LateUpdate != base.LateUpdate ? StepLateUpdate : 0));
#else
    return StepUpdate | StepFixedUpdate | StepLateUpdate;
#endif
}

// Runs before the members are destroyed, so _invocations and _routines still exist during Forget.
Component::~Component() { Scheduler::Forget(this); }

// Needs an attached component: _gameObject is still null in a constructor.
Transform& Component::GetTransform() const { return _gameObject->GetTransform(); }

Component* Component::FindOnObject(Matcher match) const {
    for (auto& c : _gameObject->Components())
        if (Component* found = match(c.get())) return found;
    return nullptr;
}

namespace {
// Depth-first, with the active test repeated at each level, so an inactive branch is skipped
// whole. The matcher type is spelled out because Component::Matcher is private.
Component* FindBelow(const GameObject& object, Component* (*match)(Component*), bool includeInactive) {
    if (!includeInactive && !object.ActiveInHierarchy()) return nullptr;
    for (auto& c : object.Components())
        if (Component* found = match(c.get())) return found;
    const Transform& t = object.GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i)
        if (Component* found = FindBelow(*t.GetChild(i)->GetGameObject(), match, includeInactive)) return found;
    return nullptr;
}
}  // namespace

Component* Component::FindInChildren(Matcher match, bool includeInactive) const {
    return FindBelow(*_gameObject, match, includeInactive);
}

Component* Component::FindInParent(Matcher match) const {
    for (const Transform* t = &_gameObject->GetTransform(); t; t = t->Parent())
        for (auto& c : t->GetGameObject()->Components())
            if (Component* found = match(c.get())) return found;
    return nullptr;
}

// The flag changes before Sync so that World sees the new state. An unattached component just
// keeps the flag.
void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (_gameObject) World::Sync(this);
}

bool Component::IsActiveAndEnabled() const { return _enabled && _gameObject && _gameObject->ActiveInHierarchy(); }

void Component::Bind(std::string name, std::function<void()> handler) {
    _bindings[std::move(name)] = std::move(handler);
}

bool Component::HasBinding(std::string_view name) const { return _bindings.count(std::string(name)) > 0; }

// The name is looked up now, not when the delay ends, so binding it later does not rescue this
// call.
void Component::Invoke(const std::string& name, float delaySeconds) {
    auto it = _bindings.find(name);
    if (it == _bindings.end()) {
        Log::Error("Invoke: no operation named \"" + name + "\" on " + World::Describe(this));
        return;
    }
    Scheduler::Schedule(this, name, it->second, delaySeconds, 0, false);
}

void Component::Invoke(std::string name, float delaySeconds, std::function<void()> fn) {
    Scheduler::Schedule(this, std::move(name), std::move(fn), delaySeconds, 0, false);
}

void Component::InvokeRepeating(const std::string& name, float delaySeconds, float intervalSeconds) {
    auto it = _bindings.find(name);
    if (it == _bindings.end()) {
        Log::Error("InvokeRepeating: no operation named \"" + name + "\" on " + World::Describe(this));
        return;
    }
    Scheduler::Schedule(this, name, it->second, delaySeconds, intervalSeconds, true);
}

void Component::InvokeRepeating(std::string name, float delaySeconds, float intervalSeconds, std::function<void()> fn) {
    Scheduler::Schedule(this, std::move(name), std::move(fn), delaySeconds, intervalSeconds, true);
}

void Component::CancelInvoke(std::string_view name) { Scheduler::Cancel(this, name); }
void Component::CancelInvoke() { Scheduler::CancelAll(this); }
bool Component::IsInvoking(std::string_view name) const { return Scheduler::IsPending(this, name); }
bool Component::IsInvoking() const { return !_invocations.empty(); }

RoutineHandle Component::StartCoroutine(Routine routine) { return Scheduler::Start(this, std::move(routine)); }

void Component::StopCoroutine(const RoutineHandle& handle) { handle.Stop(); }

void Component::StopAllCoroutines() { Scheduler::StopAll(this); }

}  // namespace eng
