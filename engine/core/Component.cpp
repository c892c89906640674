#include "engine/core/Component.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/sched/Scheduler.h"

namespace eng {

Component::Component() = default;

Component::~Component() { Scheduler::Forget(this); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (_gameObject) World::Sync(this);
}

bool Component::IsActiveAndEnabled() const { return _enabled && _gameObject && _gameObject->ActiveInHierarchy(); }

void Component::Bind(std::string name, std::function<void()> handler) { _bindings[std::move(name)] = std::move(handler); }

bool Component::HasBinding(std::string_view name) const { return _bindings.count(std::string(name)) > 0; }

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
