#pragma once
// Behaviour attached to a game object.
//
// Lifecycle, in this order:
//  - Awake, then OnEnable: at once inside AddComponent when the object is active in the hierarchy;
//    otherwise both run when the object first becomes active in the hierarchy.
//  - OnEnable / OnDisable: each time the component becomes enabled-and-active or stops being so
//    (SetActive on the object or an ancestor, SetEnabled on the component).
//  - Start: once, before the component's first Update/FixedUpdate/LateUpdate, in the frame loop's
//    start pass just before the per-frame steps (never inside AddComponent). A component created during
//    another's Start starts in the same pass, after it; one created during Update starts next frame.
//  - Update each frame; FixedUpdate per due fixed step (0.02 s of scaled time); LateUpdate after them.
//  - OnDestroy: at the end of the frame in which Destroy was requested (only if Awake ran); before it,
//    OnDisable when the component was enabled and active. Handles test false afterwards.
// Deactivating the object stops the component's routines; its delayed calls keep running and die only
// with the component. Exceptions escaping any of these are logged (type Exception) and the loop goes on.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/sched/Routine.h"

namespace eng {

class GameObject;
class Transform;

namespace detail {
struct Invocation;
struct RoutineRun;
}  // namespace detail

// Which clock a component's delayed calls count.
enum class TimeBase { Scaled, Realtime };

class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject* GetGameObject() const { return _gameObject; }
    Transform& GetTransform() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Same as the object's lookups.
    template <class T>
    T* GetComponent() const {
        return static_cast<T*>(FindOnObject(&Matches<T>));
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return static_cast<T*>(FindInChildren(&Matches<T>, includeInactive));
    }
    template <class T>
    T* GetComponentInParent() const {
        return static_cast<T*>(FindInParent(&Matches<T>));
    }

    // Named operations: the handlers SendMessage reaches and Invoke(name, delay) calls.
    void Bind(std::string name, std::function<void()> handler);
    bool HasBinding(std::string_view name) const;

    // Calls the bound operation name once, delaySeconds from now (0 or less: on the next pass).
    void Invoke(const std::string& name, float delaySeconds);
    // Calls fn once under name, delaySeconds from now.
    void Invoke(std::string name, float delaySeconds, std::function<void()> fn);
    // First call after delaySeconds, then every intervalSeconds (must be > 0, else logged and ignored).
    void InvokeRepeating(const std::string& name, float delaySeconds, float intervalSeconds);
    void InvokeRepeating(std::string name, float delaySeconds, float intervalSeconds, std::function<void()> fn);
    // Cancels every pending call of name / of this component.
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    // True while a call of name (or any call) is pending, a repeating one included.
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;
    // Clock of delayed calls scheduled from now on (default Scaled: stands still at time scale 0).
    void SetInvokeTimeBase(TimeBase base) { _invokeTimeBase = base; }
    TimeBase InvokeTimeBase() const { return _invokeTimeBase; }

    // Runs routine at once until its first wait; owned by this component. Refused (logged, empty handle)
    // when the object is inactive. On a component being destroyed it runs until the end of the frame.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationQuit() {}

    // A copy for GameObject::Instantiate; components that return null are left out of copies.
    // Typical override: return std::make_unique<MyComponent>(*this);
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }
    // Copies carry no engine state (object, bindings, calls, routines): only the enabled flag and time base.
    Component(const Component& other);

private:
    friend class World;
    friend class GameObject;
    friend class Scheduler;

    // Lookups without the object's header (keeps this header free of GameObject.h). The matcher
    // returns the component as T's base pointer, or null.
    using Matcher = Component* (*)(Component*);
    template <class T>
    static Component* Matches(Component* c) {
        T* t = dynamic_cast<T*>(c);
        return t ? static_cast<Component*>(t) : nullptr;
    }
    Component* FindOnObject(Matcher match) const;
    Component* FindInChildren(Matcher match, bool includeInactive) const;
    Component* FindInParent(Matcher match) const;
    // Which of Update, FixedUpdate and LateUpdate this object's class overrides (bits 1, 2, 4); the
    // frame loop calls only those. All three where the compiler cannot tell.
    enum Step : uint8_t { StepUpdate = 1, StepFixedUpdate = 2, StepLateUpdate = 4 };
    uint8_t OverriddenSteps();

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enabledCalled = false;  // OnEnable ran without a matching OnDisable
    bool _startQueued = false;
    uint8_t _steps = 0;
    TimeBase _invokeTimeBase = TimeBase::Scaled;
    std::unordered_map<std::string, std::function<void()>> _bindings;
    std::vector<std::shared_ptr<detail::Invocation>> _invocations;
    std::vector<std::shared_ptr<detail::RoutineRun>> _routines;
};

}  // namespace eng
