/*
 * Builds tweens for objects, colours and plain values, and steps them from one list in LateUpdate.
 * Most factories hand a getter, a setter and an end rule to Make, which wraps them in a
 * FunctionTween; Add then lists it, and the list's reference keeps it playing without a handle
 * kept by the caller. The calls by target search the same list. While g_updating is set nothing is
 * removed from it, so callbacks may start, kill or reset tweens during the walk.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/time/Time.h"

namespace eng {
namespace {

constexpr float DegToRad = 3.14159265358979f / 180.0f;

std::vector<TweenPtr>& Active() {
    static std::vector<TweenPtr> active;
    return active;
}

// While Update walks the list, entries are only appended (removals wait for its end), so it can walk
// by index without holding a copy of every pointer.
bool g_updating = false;
bool g_dropAll = false;  // Reset came during Update

void EnsureSystem() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    Engine::AddSystem(StepStage::LateUpdate, [] { Tweens::Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
    // Reset drops every tween without running its callbacks (they may point into the old world).
    Engine::AddResetHandler([] {
        // Clearing here would destroy the tween whose step is running, so Update does it after its
        // walk.
        if (g_updating)
            g_dropAll = true;
        else
            Active().clear();
    });
}

// The two lambdas share start and finish: the first fills them when the delay is over, the second
// blends between them on each step. end receives the start value, so a goal may depend on it.
// lifetime has to cover what get and set point at, since Goto tests it before either is called.
template <class T>
TweenPtr Make(float duration, TweenTarget target, Object* lifetime, std::function<T()> get,
              std::function<void(const T&)> set, std::function<T(const T& start)> end,
              std::function<T(const T&, const T&, float)> lerp) {
    auto start = std::make_shared<T>();
    auto finish = std::make_shared<T>();
    auto tween = std::make_shared<FunctionTween>(
        duration,
        [get, end, start, finish] {
            *start = get();
            *finish = end(*start);
        },
        [set, lerp, start, finish](float e) { set(lerp(*start, *finish, e)); });
    tween->SetTarget(target, lifetime);
    return Tweens::Add(tween);
}

// t is not clamped, so overshoot and incremental loops carry through: from 0 to 360 at 1.5 gives
// 540.
float LerpF(const float& a, const float& b, float t) { return a + (b - a) * t; }
Vector3 LerpV(const Vector3& a, const Vector3& b, float t) { return Vector3::Lerp(a, b, t); }
Color LerpC(const Color& a, const Color& b, float t) { return Color::Lerp(a, b, t); }

// Position tween on go's transform (local or world) towards end(start).
TweenPtr MovePosition(GameObject* go, bool local, float duration, std::function<Vector3(const Vector3&)> end) {
    // go must not be null. It is also passed as the lifetime, which stops the tween before the
    // transform of a destroyed object is touched.
    Transform* t = &go->GetTransform();
    std::function<Vector3()> get = [t, local] { return local ? t->LocalPosition() : t->Position(); };
    std::function<void(const Vector3&)> set = [t, local](const Vector3& p) {
        if (local)
            t->SetLocalPosition(p);
        else
            t->SetPosition(p);
    };
    return Make<Vector3>(duration, go, go, get, set, std::move(end), LerpV);
}

TweenPtr MoveAxis(GameObject* go, bool local, int axis, float to, float duration) {
    return MovePosition(go, local, duration, [axis, to](const Vector3& s) {
        Vector3 e = s;
        (axis == 0 ? e.X : e.Y) = to;
        return e;
    });
}

TweenPtr MoveTo(GameObject* go, bool local, const Vector3& to, float duration) {
    return MovePosition(go, local, duration, [to](const Vector3&) { return to; });
}

TweenPtr RotateTo(GameObject* go, bool local, float degrees, float duration, RotateMode mode) {
    Transform* t = &go->GetTransform();
    std::function<float()> get = [t, local] { return local ? t->LocalRotation() : t->Rotation(); };
    std::function<void(const float&)> set = [t, local](const float& r) {
        if (local)
            t->SetLocalRotation(r);
        else
            t->SetRotation(r);
    };
    // The default takes the shortest turn: remainder lies within -180 to 180, so from 350 to 10 it
    // is 20 and the end is 370. FastBeyond360 uses the angle as given, so 0 to 720 makes two
    // turns.
    std::function<float(const float&)> end = [degrees, mode](const float& s) {
        if (mode == RotateMode::FastBeyond360) return degrees;
        return s + std::remainder(degrees - s, 360.0f);
    };
    return Make<float>(duration, go, go, get, set, end, LerpF);
}

}  // namespace

// During Update a new tween lands past the counted part of the list and waits for the next update.
// Null is returned without being listed.
TweenPtr Tweens::Add(TweenPtr tween) {
    EnsureSystem();
    if (tween) Active().push_back(tween);
    return tween;
}

TweenPtr Tweens::Move(GameObject* o, const Vector3& to, float d) { return MoveTo(o, false, to, d); }
TweenPtr Tweens::LocalMove(GameObject* o, const Vector3& to, float d) { return MoveTo(o, true, to, d); }
TweenPtr Tweens::MoveX(GameObject* o, float to, float d) { return MoveAxis(o, false, 0, to, d); }
TweenPtr Tweens::MoveY(GameObject* o, float to, float d) { return MoveAxis(o, false, 1, to, d); }
TweenPtr Tweens::LocalMoveX(GameObject* o, float to, float d) { return MoveAxis(o, true, 0, to, d); }
TweenPtr Tweens::LocalMoveY(GameObject* o, float to, float d) { return MoveAxis(o, true, 1, to, d); }

TweenPtr Tweens::Scale(GameObject* go, const Vector3& to, float duration) {
    Transform* t = &go->GetTransform();
    return Make<Vector3>(
        duration, go, go, [t] { return t->LocalScale(); }, [t](const Vector3& s) { t->SetLocalScale(s); },
        [to](const Vector3&) { return to; }, LerpV);
}

TweenPtr Tweens::Scale(GameObject* go, float to, float duration) { return Scale(go, Vector3{to, to, to}, duration); }

TweenPtr Tweens::Rotate(GameObject* o, float deg, float d, RotateMode m) { return RotateTo(o, false, deg, d, m); }
TweenPtr Tweens::LocalRotate(GameObject* o, float deg, float d, RotateMode m) { return RotateTo(o, true, deg, d, m); }

// Moves the local position in straight segments between random points around the start, then back
// to it. Start and the points are taken when the tween begins, so after a delay it shakes around
// the place held then.
TweenPtr Tweens::ShakePosition(GameObject* go, float duration, float strength, int vibrato, float randomness,
                               bool snapping, bool fadeOut) {
    struct State {
        Vector3 Start;
        std::vector<Vector3> Points;  // offsets reached at the end of each segment; the last is 0
    };
    auto state = std::make_shared<State>();
    Transform* t = &go->GetTransform();
    // vibrato counts segments per second: 10 over 0.5 s gives 5. The minimum of 2 leaves one
    // displaced point before the return.
    int segments = std::max(2, static_cast<int>(static_cast<float>(std::max(vibrato, 0)) * std::max(duration, 0.0f)));
    auto begin = [state, t, segments, strength, randomness, fadeOut] {
        state->Start = t->LocalPosition();
        state->Points.clear();
        // One draw seeds a local generator, so the number of segments does not change how many
        // draws the shared one makes.
        Random rng(Random::Shared().Next());
        float angle = rng.Range(0.0f, 360.0f);
        for (int i = 0; i < segments - 1; ++i) {
            // Turns to the opposite side, give or take randomness degrees; with 0 the shake stays
            // on one line.
            if (i > 0) angle = angle - 180.0f + rng.Range(-randomness, randomness);
            // With 5 segments and strength 1, fading gives 1, 0.8, 0.6 and 0.4 before the final
            // zero.
            float s = fadeOut ? strength * static_cast<float>(segments - i) / static_cast<float>(segments) : strength;
            state->Points.push_back({std::cos(angle * DegToRad) * s, std::sin(angle * DegToRad) * s, 0});
        }
        state->Points.push_back({});
    };
    auto apply = [state, t, snapping](float e) {
        if (state->Points.empty()) return;
        float n = static_cast<float>(state->Points.size());
        // With 5 points, e = 0.5 gives pos 2.5, halfway from Points[1] to Points[2]. At e = 1 pos
        // is 5, so index is held at 4.
        float pos = std::clamp(e, 0.0f, 1.0f) * n;
        int index = std::min(static_cast<int>(pos), static_cast<int>(state->Points.size()) - 1);
        Vector3 from = index == 0 ? Vector3{} : state->Points[index - 1];
        Vector3 offset = Vector3::Lerp(from, state->Points[index], pos - static_cast<float>(index));
        if (e >= 1.0f) offset = {};
        Vector3 p = state->Start + offset;
        if (snapping) p = {std::round(p.X), std::round(p.Y), std::round(p.Z)};
        t->SetLocalPosition(p);
    };
    auto tween = std::make_shared<FunctionTween>(duration, begin, apply);
    // Gives the segments equal time; the default ease would rush the first ones.
    tween->SetEase(Ease::Linear);
    tween->SetTarget(go, go);
    return Add(tween);
}

TweenPtr Tweens::ColorTo(Object* target, std::function<Color()> get, std::function<void(const Color&)> set,
                         const Color& to, float duration) {
    return Make<Color>(
        duration, target, target, std::move(get), std::move(set), [to](const Color&) { return to; }, LerpC);
}

TweenPtr Tweens::FadeTo(Object* target, std::function<Color()> get, std::function<void(const Color&)> set, float alpha,
                        float duration) {
    return Make<Color>(
        duration, target, target, std::move(get), std::move(set),
        [alpha](const Color& s) {
            // Red, green and blue stay as they were at the start.
            return Color{s.R, s.G, s.B, alpha};
        },
        LerpC);
}

TweenPtr Tweens::ColorTo(SkeletonAnimation& skeleton, const Color& to, float duration) {
    SkeletonAnimation* s = &skeleton;
    return ColorTo(
        s, [s] { return s->Tint; }, [s](const Color& c) { s->Tint = c; }, to, duration);
}

TweenPtr Tweens::FadeTo(SkeletonAnimation& skeleton, float alpha, float duration) {
    SkeletonAnimation* s = &skeleton;
    return FadeTo(
        s, [s] { return s->Tint; }, [s](const Color& c) { s->Tint = c; }, alpha, duration);
}

TweenPtr Tweens::ColorTo(SpriteRenderer& sprite, const Color& to, float duration) {
    SpriteRenderer* s = &sprite;
    return ColorTo(
        s, [s] { return s->GetColor(); }, [s](const Color& c) { s->SetColor(c); }, to, duration);
}

TweenPtr Tweens::FadeTo(SpriteRenderer& sprite, float alpha, float duration) {
    SpriteRenderer* s = &sprite;
    return FadeTo(
        s, [s] { return s->GetColor(); }, [s](const Color& c) { s->SetColor(c); }, alpha, duration);
}

TweenPtr Tweens::ColorTo(WorldText& text, const Color& to, float duration) {
    WorldText* t = &text;
    return ColorTo(
        t, [t] { return t->GetColor(); }, [t](const Color& c) { t->SetColor(c); }, to, duration);
}

TweenPtr Tweens::FadeTo(WorldText& text, float alpha, float duration) {
    WorldText* t = &text;
    return FadeTo(
        t, [t] { return t->GetColor(); }, [t](const Color& c) { t->SetColor(c); }, alpha, duration);
}

// Both ends are known, so there is no begin function. No target or link is set, so calls by target
// miss this tween unless the caller adds one.
TweenPtr Tweens::Value(float from, float to, float duration, std::function<void(float)> onStep) {
    auto tween = std::make_shared<FunctionTween>(duration, nullptr, [from, to, onStep](float e) {
        if (onStep) onStep(from + (to - from) * e);
    });
    return Add(tween);
}

// get is called when the delay is over, not here. No link is set, so what get and set refer to
// must outlive the tween unless the caller adds one.
TweenPtr Tweens::To(std::function<float()> get, std::function<void(float)> set, float to, float duration) {
    std::function<void(const float&)> setter = [set](const float& v) { set(v); };
    return Make<float>(
        duration, nullptr, nullptr, std::move(get), setter, [to](const float&) { return to; }, LerpF);
}

TweenPtr Tweens::To(std::function<Vector3()> get, std::function<void(const Vector3&)> set, const Vector3& to,
                    float duration) {
    return Make<Vector3>(
        duration, nullptr, nullptr, std::move(get), std::move(set), [to](const Vector3&) { return to; }, LerpV);
}

// Listed while still empty: children have to be added before its first step, after which Adopt
// refuses them. Made inside a frame, it takes that step in the next one.
SequencePtr Tweens::NewSequence() {
    auto sequence = std::make_shared<Sequence>();
    sequence->SetEase(Ease::Linear);
    Add(sequence);
    return sequence;
}

// TweensOf returns a separate list, so kill callbacks may start or kill tweens during the loop.
// The count is of those found at the start.
int Tweens::Kill(TweenTarget target, bool complete) {
    int count = 0;
    for (auto& t : TweensOf(target)) {
        t->Kill(complete);
        ++count;
    }
    return count;
}

int Tweens::Complete(TweenTarget target) {
    int count = 0;
    for (auto& t : TweensOf(target)) {
        // Endless tweens have no end to jump to, so they run on and are not counted.
        if (t->Loops() < 0) continue;
        t->Complete();
        ++count;
    }
    return count;
}

void Tweens::Pause(TweenTarget target) {
    for (auto& t : TweensOf(target)) t->Pause();
}

void Tweens::Play(TweenTarget target) {
    for (auto& t : TweensOf(target)) t->Play();
}

bool Tweens::IsTweening(TweenTarget target) { return !TweensOf(target).empty(); }

// Children of a sequence are left out, as the sequence governs them. An empty target finds
// nothing; without that test it would match the tweens that have no target.
std::vector<TweenPtr> Tweens::TweensOf(TweenTarget target) {
    std::vector<TweenPtr> found;
    if (target.Empty()) return found;
    for (auto& t : Active())
        if (t->IsActive() && !t->IsNested() && t->Target() == target) found.push_back(t);
    return found;
}

void Tweens::KillAll(bool complete) {
    // Works on a copy, so tweens started by kill callbacks survive. Children are killed through
    // their sequence.
    auto all = Active();
    for (auto& t : all)
        if (!t->IsNested()) t->Kill(complete);
    // Update is walking the list and removes the dead entries when it ends.
    if (g_updating) return;
    auto& active = Active();
    active.erase(std::remove_if(active.begin(), active.end(), [](const TweenPtr& t) { return !t->IsActive(); }),
                 active.end());
}

int Tweens::ActiveCount() {
    int count = 0;
    for (auto& t : Active())
        if (t->IsActive() && !t->IsNested()) ++count;
    return count;
}

void Tweens::Update(float scaledSeconds, float unscaledSeconds) {
    int64_t frame = Time::FrameCount();
    // The wait for the next frame applies while a frame is running; a call from outside steps new
    // tweens at once.
    bool inFrame = Engine::InFrame();
    auto& active = Active();
    // A callback may call Update again; the inner call steps tweens but leaves the flag and the
    // removals to the outermost.
    const bool outer = !g_updating;
    g_updating = true;
    const size_t count = active.size();  // ones added meanwhile wait for the next update
    for (size_t i = 0; i < count && i < active.size() && !g_dropAll; ++i) {
        // Appending may move the list's storage but not the tween itself, and its entry stays
        // until the walk ends.
        Tween* t = active[i].get();
        if (!t->IsActive() || t->IsNested()) continue;
        if (inFrame && t->_frameMade == frame) continue;  // made this frame: first step next frame
        t->Advance(t->IsUnscaled() ? unscaledSeconds : scaledSeconds);
    }
    if (!outer) return;
    g_updating = false;
    if (g_dropAll) {
        g_dropAll = false;
        active.clear();
        return;
    }
    // Nested tweens leave the list here too: their sequence holds them and steps them.
    active.erase(
        std::remove_if(active.begin(), active.end(), [](const TweenPtr& t) { return !t->IsActive() || t->IsNested(); }),
        active.end());
}

}  // namespace eng
