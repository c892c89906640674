#include "engine/input/Input.h"

#include <algorithm>
#include <array>

#include "engine/core/Engine.h"
#include "engine/input/WorldPointer.h"

namespace eng {

namespace {

struct Queued {
    bool IsKey;
    Key KeyCode;
    bool Pressed;  // key down / up
    PointerInput Pointer;
    std::string Text = {};  // typed text (IsKey with Key::None)
};

struct Listener {
    int Id, Order;
    Input::PointerListener Fn;
};

struct State {
    bool installed = false;
    std::vector<Queued> queue;
    std::array<bool, static_cast<size_t>(Key::Count)> held{}, down{}, up{};
    std::vector<Key> keysDown;
    std::string inputString;
    bool pointerHeld = false, pointerDown = false, pointerUp = false;
    Vector2 pointerPosition;
    std::vector<Listener> listeners;
    int nextId = 0;
};

State& S() {
    static State s;
    return s;
}

size_t Index(Key key) { return std::min(static_cast<size_t>(key), static_cast<size_t>(Key::Count) - 1); }

void EnsureInstalled() {
    State& s = S();
    if (s.installed) return;
    s.installed = true;
    Engine::AddSystem(StepStage::FrameStart, [] { Input::ProcessQueued(); });
    Engine::AddResetHandler([] { Input::Reset(); });
    WorldPointer::Install();
}

void Feed(const Queued& q) {
    EnsureInstalled();
    S().queue.push_back(q);
}

}  // namespace

void Input::PressKey(Key key) { Feed({true, key, true, {}}); }
void Input::ReleaseKey(Key key) { Feed({true, key, false, {}}); }
void Input::TypeText(std::string_view utf8) {
    if (utf8.empty()) return;
    Queued q{true, Key::None, true, {}};
    q.Text = std::string(utf8);
    Feed(q);
}
void Input::PointerDown(Vector2 screen, int id) { Feed({false, Key::None, true, {PointerPhase::Down, screen, id}}); }
void Input::PointerMove(Vector2 screen, int id) { Feed({false, Key::None, true, {PointerPhase::Move, screen, id}}); }
void Input::PointerUp(Vector2 screen, int id) { Feed({false, Key::None, false, {PointerPhase::Up, screen, id}}); }

bool Input::GetKeyDown(Key key) { return S().down[Index(key)]; }
bool Input::GetKey(Key key) { return S().held[Index(key)]; }
bool Input::GetKeyUp(Key key) { return S().up[Index(key)]; }
const std::vector<Key>& Input::KeysDown() { return S().keysDown; }
const std::string& Input::InputString() { return S().inputString; }
bool Input::GetPointerDown() { return S().pointerDown; }
bool Input::GetPointer() { return S().pointerHeld; }
bool Input::GetPointerUp() { return S().pointerUp; }
Vector2 Input::PointerPosition() { return S().pointerPosition; }

int Input::AddPointerListener(int order, PointerListener listener) {
    State& s = S();
    int id = ++s.nextId;
    auto it = std::upper_bound(s.listeners.begin(), s.listeners.end(), order,
                               [](int o, const Listener& l) { return o < l.Order; });
    s.listeners.insert(it, {id, order, std::move(listener)});
    return id;
}

void Input::RemovePointerListener(int id) {
    auto& list = S().listeners;
    list.erase(std::remove_if(list.begin(), list.end(), [id](const Listener& l) { return l.Id == id; }), list.end());
}

void Input::ProcessQueued() {
    State& s = S();
    s.down.fill(false);
    s.up.fill(false);
    s.keysDown.clear();
    s.inputString.clear();
    s.pointerDown = s.pointerUp = false;
    std::vector<Queued> queue;
    queue.swap(s.queue);  // listeners may feed more: it waits for the next frame
    for (Queued& q : queue) {
        if (q.IsKey) {
            if (q.KeyCode == Key::None) {
                s.inputString += q.Text;
                continue;
            }
            size_t k = Index(q.KeyCode);
            if (q.Pressed && !s.held[k]) {
                s.down[k] = true;
                s.keysDown.push_back(q.KeyCode);
                if (q.KeyCode == Key::Backspace) s.inputString += '\b';
                if (q.KeyCode == Key::Return) s.inputString += '\n';
            }
            if (!q.Pressed && s.held[k]) s.up[k] = true;
            s.held[k] = q.Pressed;
            continue;
        }
        PointerInput& p = q.Pointer;
        if (p.PointerId == 0) {
            s.pointerPosition = p.Position;
            if (p.Phase == PointerPhase::Down) s.pointerDown = s.pointerHeld = true;
            if (p.Phase == PointerPhase::Up) {
                s.pointerUp = true;
                s.pointerHeld = false;
            }
        }
        std::vector<Listener> listeners = s.listeners;
        for (Listener& l : listeners) {
            if (p.Used) break;
            Engine::SafeCall([&] { l.Fn(p); }, "pointer listener");
        }
    }
}

void Input::Reset() {
    State& s = S();
    s.queue.clear();
    s.held.fill(false);
    s.down.fill(false);
    s.up.fill(false);
    s.keysDown.clear();
    s.inputString.clear();
    s.pointerHeld = s.pointerDown = s.pointerUp = false;
    s.pointerPosition = {};
    WorldPointer::Reset();
}

}  // namespace eng
