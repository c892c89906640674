/*
 * Turns raw pointer input into hover, press, drag, click and scroll events for interface objects.
 * Install hooks a listener into Input; each event is tested against the kept draw list, updates
 * the hover chain, and goes on to the gesture tracker, which handles the press. One shared State
 * holds what must last between events. An event the interface takes is marked Used, except for
 * presses on a canvas's bare background, which are left to the world as well. After handlers may
 * have run, the draw list is invalidated.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/GestureTracker.h"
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

// Objects are held through handles that are resolved at each use, and the callers check the result
// for null. Hover and passing marks are kept per pointer id, while the selection is shared by all
// pointers.
struct State {
    bool installed = false;
    GestureTracker gestures;
    std::set<int> passing;  // pointers whose press hit only a root canvas's own graphic
    std::map<int, Handle<GameObject>> hovered;
    Handle<GameObject> selected;
    // Counts hover changes, not handler calls; it rises even when no object listens.
    uint64_t hoverSends = 0;
};

State& S() {
    static State s;
    return s;
}

using G = GestureTracker;

GameObject* ParentOf(GameObject* go) {
    Transform* p = go->GetTransform().Parent();
    return p ? p->GetGameObject() : nullptr;
}

Vector3 WorldPointOf(Vector2 screen) {
    Camera* camera = Camera::Main();
    // Without a main camera every screen point maps to the origin.
    if (!camera) return {};
    Vector3 w = camera->ScreenToWorldPoint({screen.X, screen.Y, 0});
    return {w.X, w.Y, 0};
}

// The hit object under a screen point; the kept draw list is walked from the top.
GameObject* Hit(Vector2 screen) {
    const std::vector<DrawItem>& items = DrawList::HitList();
    // Converted at most once per test, and only when a world-space item is reached.
    std::optional<Vector2> world;
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!it->RaycastTarget) continue;
        GameObject* go = it->Object.Get();
        if (!go || go->IsDestroying()) continue;
        Vector2 p = screen;
        if (it->Space == DrawSpace::World) {
            if (!world) world = WorldPointOf(screen).XY();
            p = *world;
        }
        // The topmost item containing the point ends the search, so it covers everything below it.
        if (DrawList::Contains(*it, p)) return go;
    }
    return nullptr;
}

// A root canvas's own graphic: the bare background of a scene's canvas.
bool IsBackground(const GameObject* go) {
    if (!go) return false;
    const Canvas* c = go->GetComponent<Canvas>();
    // Only graphics on the root canvas object itself count; a full-size panel beneath it is not
    // background.
    return c && c->Enabled() && c->IsRootCanvas();
}

std::vector<GameObject*> Chain(GameObject* go) {
    std::vector<GameObject*> out;
    for (GameObject* g = go; g; g = ParentOf(g)) out.push_back(g);
    return out;
}

// Only the differing parts of the two parent chains are told. Going from A/B/C to A/B/D sends exit
// to C and enter to D, and nothing to A or B. Exits go out before enters, each from the innermost
// object outwards.
void UpdateHover(int pointerId, GameObject* now, PointerEventData& e) {
    GameObject* before = S().hovered[pointerId].Get();
    if (before == now) return;
    // Stored before anything is sent, so a handler that causes more pointer input finds the new
    // state.
    S().hovered[pointerId] = now;
    std::vector<GameObject*> oldChain = Chain(before), newChain = Chain(now);
    e.PointerEnter = now;
    ++S().hoverSends;
    for (GameObject* g : oldChain)
        if (std::find(newChain.begin(), newChain.end(), g) == newChain.end())
            G::Send<IPointerExitHandler>(g, [&](IPointerExitHandler& h) { h.OnPointerExit(e); });
    for (GameObject* g : newChain)
        if (std::find(oldChain.begin(), oldChain.end(), g) == oldChain.end())
            G::Send<IPointerEnterHandler>(g, [&](IPointerEnterHandler& h) { h.OnPointerEnter(e); });
}

void OnDown(PointerInput& in) {
    PointerEventData e;
    e.PointerId = in.PointerId;
    e.Position = e.PressPosition = in.Position;
    e.WorldPosition = WorldPointOf(in.Position);
    GameObject* over = Hit(in.Position);
    UpdateHover(in.PointerId, over, e);
    GameObject* selected = S().selected.Get();
    // A press on empty space clears the selection as well.
    if (selected && (!over || !over->GetTransform().IsChildOf(&selected->GetTransform())))
        EventSystem::SetSelected(nullptr);
    // Drops a mark left by an earlier press of the same pointer before this press is judged.
    S().passing.erase(in.PointerId);
    if (!over) return;
    // The bare background of a scene's canvas takes its click but leaves the press to the world too.
    if (IsBackground(over))
        S().passing.insert(in.PointerId);
    else
        in.Used = true;
    e.PointerEnter = over;
    // The background gets here too, which is why it can be clicked although the press was not
    // marked Used.
    S().gestures.Down(e, over);
}

void OnMove(PointerInput& in) {
    PointerEventData e;
    // While a press is held its data is the starting point, so hover handlers also see where the
    // press began.
    if (const PointerEventData* held = S().gestures.Find(in.PointerId)) e = *held;
    e.PointerId = in.PointerId;
    // Must come before Position is overwritten, because it needs the previous one.
    e.Delta = in.Position - e.Position;
    e.Position = in.Position;
    e.WorldPosition = WorldPointOf(in.Position);
    UpdateHover(in.PointerId, Hit(in.Position), e);
    // Move stands first in the condition so that the tracker gets every movement, including those
    // of passing pointers.
    if (S().gestures.Move(in.PointerId, in.Position, e.WorldPosition) && !S().passing.count(in.PointerId))
        in.Used = true;
}

void OnUp(PointerInput& in) {
    // Reads and clears the mark in one step, so it does not outlast the press.
    const bool passing = S().passing.erase(in.PointerId) > 0;
    const Vector2 screen = in.Position;
    // The hit test is handed over as a function, leaving it to the tracker whether and when to run
    // it.
    if (S().gestures.Up(in.PointerId, in.Position, WorldPointOf(in.Position), [screen] { return Hit(screen); }) &&
        !passing)
        in.Used = true;
}

}  // namespace

bool EventSystem::Installed() { return S().installed; }

void EventSystem::Install() {
    State& s = S();
    // A second call must not add the listener again, or each event would be handled twice.
    if (s.installed) return;
    s.installed = true;
    Input::AddPointerListener(ListenerOrder, [](PointerInput& in) {
        // Comparing the send counts before and after shows whether anything was sent. Events that
        // send nothing leave the kept list in place, which spares collecting it again for each
        // movement.
        const uint64_t before = S().gestures.Sends() + S().hoverSends;
        switch (in.Phase) {
            case PointerPhase::Down: OnDown(in); break;
            case PointerPhase::Move: OnMove(in); break;
            case PointerPhase::Up: OnUp(in); break;
        }
        // A handler may have changed what is on screen in ways the tree revision does not count.
        if (S().gestures.Sends() + S().hoverSends != before) DrawList::Invalidate();
    });
    // Makes the same distinction as OnDown: controls block the world pointer, the bare background
    // does not.
    WorldPointer::SetBlocker([](Vector2 screen) {
        GameObject* over = Hit(screen);
        return over && !IsBackground(over);
    });
    Engine::AddResetHandler([] { EventSystem::Reset(); });
}

// Leaves installed set, because the listener stays registered. Hovered and selected objects are
// forgotten without exit or deselect events being sent from here.
void EventSystem::Reset() {
    S().gestures.Reset();
    S().passing.clear();
    S().hovered.clear();
    S().selected.Reset();
}

GameObject* EventSystem::RaycastAt(Vector2 screen) { return Hit(screen); }

GameObject* EventSystem::Selected() { return S().selected.Get(); }

void EventSystem::SetSelected(GameObject* object) {
    GameObject* old = S().selected.Get();
    if (old == object) return;
    // Changed before the old object is told, so its handler already sees the new selection. The
    // new object gets no event.
    S().selected = object;
    if (old) G::Send<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    DrawList::Invalidate();
}

// The nearest enabled canvas at or above the object decides; null when there is none.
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
    GameObject* target = G::HandlerOf<IScrollHandler>(Hit(screen));
    if (!target) return false;
    G::Send<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(screen, delta); });
    // Scrolling does not pass through the pointer listener, so the list has to be dropped here.
    DrawList::Invalidate();
    return true;
}

// Sends a real press and release at the centre of the rectangle, so whatever lies on top there
// receives them. True means the input was sent, not that this object got it.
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
    // At least one move is sent, and the last one lands on the end point before the release. From
    // 0 to 100 in 4 steps the moves go to 25, 50, 75 and 100.
    steps = std::max(1, steps);
    for (int i = 1; i <= steps; ++i)
        Input::PointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    Input::PointerUp(to);
}

}  // namespace eng
