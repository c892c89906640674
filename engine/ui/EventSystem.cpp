#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEvents.h"
#include "engine/input/WorldPointer.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

struct State {
    bool installed = false;
    std::map<int, PointerEventData> presses;  // by pointer id
    std::map<int, Handle<GameObject>> hovered;
    Handle<GameObject> selected;
};

State& S() {
    static State s;
    return s;
}

GameObject* ParentOf(GameObject* go) {
    Transform* p = go->GetTransform().Parent();
    return p ? p->GetGameObject() : nullptr;
}

template <class I>
bool Handles(const GameObject& go) {
    for (const auto& c : go.Components())
        if (c->IsActiveAndEnabled() && dynamic_cast<I*>(c.get())) return true;
    return false;
}

template <class I>
GameObject* HandlerOf(GameObject* go) {
    for (GameObject* g = go; g; g = ParentOf(g))
        if (Handles<I>(*g)) return g;
    return nullptr;
}

template <class I, class F>
void Send(GameObject* go, F call) {
    if (!go) return;
    std::vector<Handle<Component>> handlers;
    for (const auto& c : go->Components())
        if (c->IsActiveAndEnabled() && dynamic_cast<I*>(c.get())) handlers.emplace_back(c.get());
    for (auto& h : handlers)
        if (Component* c = h.Get(); c && c->IsActiveAndEnabled())
            Engine::SafeCall([&] { call(*dynamic_cast<I*>(c)); }, "pointer event");
}

Vector3 WorldPointOf(Vector2 screen) {
    Camera* camera = Camera::Main();
    if (!camera) return {};
    Vector3 w = camera->ScreenToWorldPoint({screen.X, screen.Y, 0});
    return {w.X, w.Y, 0};
}

// The hit object under a screen point; the draw list is walked from the top.
GameObject* Hit(Vector2 screen) {
    std::vector<DrawItem> items = DrawList::CollectInterface();
    std::optional<Vector2> world;
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!it->RaycastTarget || !it->Object) continue;
        Vector2 p = screen;
        if (it->Space == DrawSpace::World) {
            if (!world) world = WorldPointOf(screen).XY();
            p = *world;
        }
        if (DrawList::Contains(*it, p)) return it->Object.Get();
    }
    return nullptr;
}

std::vector<GameObject*> Chain(GameObject* go) {
    std::vector<GameObject*> out;
    for (GameObject* g = go; g; g = ParentOf(g)) out.push_back(g);
    return out;
}

void UpdateHover(int pointerId, GameObject* now, PointerEventData& e) {
    GameObject* before = S().hovered[pointerId].Get();
    if (before == now) return;
    S().hovered[pointerId] = now;
    std::vector<GameObject*> oldChain = Chain(before), newChain = Chain(now);
    e.PointerEnter = now;
    for (GameObject* g : oldChain)
        if (std::find(newChain.begin(), newChain.end(), g) == newChain.end())
            Send<IPointerExitHandler>(g, [&](IPointerExitHandler& h) { h.OnPointerExit(e); });
    for (GameObject* g : newChain)
        if (std::find(oldChain.begin(), oldChain.end(), g) == oldChain.end())
            Send<IPointerEnterHandler>(g, [&](IPointerEnterHandler& h) { h.OnPointerEnter(e); });
}

// Stores the press after a handler ran; false when the press was ended meanwhile (a reset).
bool Keep(const PointerEventData& e) {
    auto it = S().presses.find(e.PointerId);
    if (it == S().presses.end()) return false;
    it->second = e;
    return true;
}

void OnDown(PointerInput& in) {
    PointerEventData e;
    e.PointerId = in.PointerId;
    e.Position = e.PressPosition = in.Position;
    e.WorldPosition = WorldPointOf(in.Position);
    GameObject* over = Hit(in.Position);
    UpdateHover(in.PointerId, over, e);
    GameObject* selected = S().selected.Get();
    if (selected && (!over || !over->GetTransform().IsChildOf(&selected->GetTransform()))) EventSystem::SetSelected(nullptr);
    if (!over) return;
    in.Used = true;
    GameObject* press = HandlerOf<IPointerDownHandler>(over);
    if (!press) press = HandlerOf<IPointerClickHandler>(over);
    e.PointerPress = press;
    e.EligibleForClick = true;
    GameObject* drag = HandlerOf<IDragHandler>(over);
    if (!drag) drag = HandlerOf<IBeginDragHandler>(over);
    e.PointerDrag = drag;
    e.PointerEnter = over;
    S().presses[in.PointerId] = e;
    Send<IPointerDownHandler>(e.PointerPress.Get(), [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
    Keep(e);
}

void OnMove(PointerInput& in) {
    auto it = S().presses.find(in.PointerId);
    PointerEventData e = it != S().presses.end() ? it->second : PointerEventData{};
    e.PointerId = in.PointerId;
    e.Delta = in.Position - e.Position;
    e.Position = in.Position;
    e.WorldPosition = WorldPointOf(in.Position);
    UpdateHover(in.PointerId, Hit(in.Position), e);
    if (it == S().presses.end()) return;
    in.Used = true;
    if (!Keep(e) || !e.PointerDrag) return;
    if (!e.Dragging && (e.Position - e.PressPosition).SqrMagnitude() >= EventSystem::DragThreshold * EventSystem::DragThreshold) {
        e.Dragging = true;
        Keep(e);
        Send<IBeginDragHandler>(e.PointerDrag.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
        if (!Keep(e)) return;
    }
    if (!e.Dragging) return;
    if (e.PointerPress && !(e.PointerPress == e.PointerDrag)) {
        Send<IPointerUpHandler>(e.PointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
        e.EligibleForClick = false;
        e.PointerPress.Reset();
        if (!Keep(e)) return;
    }
    Send<IDragHandler>(e.PointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(e); });
    Keep(e);
}

void OnUp(PointerInput& in) {
    auto it = S().presses.find(in.PointerId);
    if (it == S().presses.end()) return;
    in.Used = true;
    PointerEventData e = it->second;
    S().presses.erase(it);
    e.Delta = in.Position - e.Position;
    e.Position = in.Position;
    e.WorldPosition = WorldPointOf(in.Position);
    Send<IPointerUpHandler>(e.PointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    GameObject* over = Hit(in.Position);
    GameObject* clickTarget = over ? HandlerOf<IPointerClickHandler>(over) : nullptr;
    if (e.EligibleForClick && clickTarget && e.PointerPress == clickTarget)
        Send<IPointerClickHandler>(clickTarget, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    if (e.Dragging) Send<IEndDragHandler>(e.PointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(e); });
}

}  // namespace

void EventSystem::Install() {
    State& s = S();
    if (s.installed) return;
    s.installed = true;
    Input::AddPointerListener(ListenerOrder, [](PointerInput& in) {
        switch (in.Phase) {
            case PointerPhase::Down: OnDown(in); break;
            case PointerPhase::Move: OnMove(in); break;
            case PointerPhase::Up: OnUp(in); break;
        }
    });
    WorldPointer::SetBlocker([](Vector2 screen) { return Hit(screen) != nullptr; });
    Engine::AddResetHandler([] { EventSystem::Reset(); });
}

void EventSystem::Reset() {
    S().presses.clear();
    S().hovered.clear();
    S().selected.Reset();
}

GameObject* EventSystem::RaycastAt(Vector2 screen) { return Hit(screen); }

GameObject* EventSystem::Selected() { return S().selected.Get(); }

void EventSystem::SetSelected(GameObject* object) {
    GameObject* old = S().selected.Get();
    if (old == object) return;
    S().selected = object;
    if (old) Send<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
}

const Camera* EventSystem::CameraOf(const GameObject& object) {
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent())
        if (auto* c = t->GetGameObject()->GetComponent<Canvas>(); c && c->Enabled()) return c->EventCamera();
    return nullptr;
}

std::optional<Vector2> EventSystem::ScreenPointOf(const GameObject& object) {
    RectTransform* rect = RectTransform::Of(object);
    if (!rect) return std::nullopt;
    return rect->ScreenCenter(CameraOf(object));
}

bool EventSystem::Scroll(Vector2 screen, Vector2 delta) {
    GameObject* target = HandlerOf<IScrollHandler>(Hit(screen));
    if (!target) return false;
    Send<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(screen, delta); });
    return true;
}

bool EventSystem::Click(const GameObject& object) {
    auto p = ScreenPointOf(object);
    if (!p) {
        Log::Error("Click: \"" + object.Name() + "\" has no rectangle");
        return false;
    }
    Input::PointerDown(*p);
    Input::PointerUp(*p);
    return true;
}

bool EventSystem::Click(std::string_view path) {
    GameObject* go = GameObject::Find(path);
    if (!go) {
        Log::Error("Click: no active object \"" + std::string(path) + "\"");
        return false;
    }
    return Click(*go);
}

void EventSystem::Drag(Vector2 from, Vector2 to, int steps) {
    Input::PointerDown(from);
    steps = std::max(1, steps);
    for (int i = 1; i <= steps; ++i) Input::PointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    Input::PointerUp(to);
}

}  // namespace eng
