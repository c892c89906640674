#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace eng {

namespace {

struct Contact {
    uint64_t A, B;         // creation orders, A < B
    Collider2D* CA;
    Collider2D* CB;
    bool Trigger;
    bool Announced;        // enter sent (exits are sent only for announced pairs)
};

bool PairLess(const Contact& x, const Contact& y) { return x.A != y.A ? x.A < y.A : x.B < y.B; }
bool SamePair(const Contact& x, const Contact& y) { return x.A == y.A && x.B == y.B && x.Trigger == y.Trigger; }

enum class EventKind { TriggerEnter, TriggerExit, CollisionEnter };

struct Event {
    EventKind Kind;
    Contact Pair;
};

struct State {
    std::vector<Collider2D*> colliders;   // registered, by creation order
    std::vector<Contact> contacts;        // by pair order
    std::array<uint32_t, Layers::Count> ignore{};
    bool installed = false;
    // Scratch reused by every step.
    std::vector<Collider2D*> active;
    std::vector<uint32_t> order;
    std::vector<Contact> next;
    std::vector<Event> events;
    WorldShape query;
};

State& S() {
    static State s;
    return s;
}

void EnsureInstalled() {
    State& s = S();
    if (s.installed) return;
    s.installed = true;
    Engine::AddSystem(StepStage::FixedStep, [] { Physics2D::Step(); });
    Engine::AddResetHandler([] { Physics2D::Reset(); });
}

// Destroying an object marks its whole subtree and their components.
bool GoingAway(const Collider2D& c) { return c.IsDestroying(); }

void Deliver(Collider2D& self, Collider2D& other, EventKind kind) {
    GameObject* go = self.GetGameObject();
    if (!go) return;
    std::vector<IContactHandler2D*> handlers;
    for (const auto& c : go->Components()) {
        if (c->IsDestroying()) continue;
        if (auto* h = dynamic_cast<IContactHandler2D*>(c.get())) handlers.push_back(h);
    }
    for (IContactHandler2D* h : handlers) {
        switch (kind) {
            case EventKind::TriggerEnter:
                Engine::SafeCall([&] { h->OnTriggerEnter2D(other); }, "OnTriggerEnter2D");
                break;
            case EventKind::TriggerExit:
                Engine::SafeCall([&] { h->OnTriggerExit2D(other); }, "OnTriggerExit2D");
                break;
            case EventKind::CollisionEnter:
                Engine::SafeCall([&] { h->OnCollisionEnter2D(other); }, "OnCollisionEnter2D");
                break;
        }
    }
}

// The current contact equal to pair, or null.
Contact* FindContact(const Contact& pair) {
    auto& list = S().contacts;
    auto it = std::lower_bound(list.begin(), list.end(), pair, PairLess);
    for (; it != list.end() && it->A == pair.A && it->B == pair.B; ++it)
        if (it->Trigger == pair.Trigger) return &*it;
    return nullptr;
}

void DeliverEnter(const Event& e) {
    Contact* c = FindContact(e.Pair);
    if (!c || c->Announced) return;
    c->Announced = true;
    EventKind kind = e.Pair.Trigger ? EventKind::TriggerEnter : EventKind::CollisionEnter;
    Deliver(*e.Pair.CA, *e.Pair.CB, kind);
    // A handler may have ended the pair already.
    if (FindContact(e.Pair)) Deliver(*e.Pair.CB, *e.Pair.CA, kind);
}

void DeliverExit(const Contact& pair) {
    Deliver(*pair.CA, *pair.CB, EventKind::TriggerExit);
    Deliver(*pair.CB, *pair.CA, EventKind::TriggerExit);
}

// Queries: each registered collider in the mask, in creation order, with its shape as placed now;
// visit returns false to stop.
template <class F>
void ForEachQueried(LayerMask mask, F visit) {
    State& s = S();
    for (Collider2D* c : s.colliders) {
        if (!Layers::Contains(mask, c->Layer())) continue;
        c->ComputeWorldShape(s.query);
        if (!visit(c, s.query)) return;
    }
}

// The colliders whose shape passes test, into results; returns how many were written.
template <class F>
int Collect(LayerMask mask, std::span<Collider2D*> results, F test) {
    int count = 0;
    if (results.empty()) return 0;
    ForEachQueried(mask, [&](Collider2D* c, const WorldShape& w) {
        if (test(w)) results[count++] = c;
        return count < static_cast<int>(results.size());
    });
    return count;
}

}  // namespace

void Physics2D::Register(Collider2D* collider) {
    EnsureInstalled();
    if (collider->_registered) return;
    auto& list = S().colliders;
    auto it = std::lower_bound(list.begin(), list.end(), collider,
                               [](Collider2D* a, Collider2D* b) { return a->_serial < b->_serial; });
    list.insert(it, collider);
    collider->_registered = true;
}

void Physics2D::Unregister(Collider2D* collider, bool sendExits) {
    if (!collider->_registered) return;
    State& s = S();
    collider->_registered = false;
    s.colliders.erase(std::remove(s.colliders.begin(), s.colliders.end(), collider), s.colliders.end());
    std::vector<Contact> ended;
    auto keep = std::remove_if(s.contacts.begin(), s.contacts.end(), [&](const Contact& c) {
        if (c.CA != collider && c.CB != collider) return false;
        ended.push_back(c);
        return true;
    });
    s.contacts.erase(keep, s.contacts.end());
    if (!sendExits) return;
    for (const Contact& c : ended)
        if (c.Trigger && c.Announced) DeliverExit(c);
}

bool Physics2D::MayTouch(const Collider2D& a, const Collider2D& b) {
    if (a.GetGameObject() == b.GetGameObject()) return false;
    int la = a.Layer(), lb = b.Layer();
    if (Layers::Contains(a.ExcludeLayers(), lb) || Layers::Contains(b.ExcludeLayers(), la)) return false;
    return !GetIgnoreLayerCollision(la, lb) || Layers::Contains(a.IncludeLayers(), lb) ||
           Layers::Contains(b.IncludeLayers(), la);
}

void Physics2D::Step() {
    State& s = S();
    s.active.clear();
    for (Collider2D* c : s.colliders) {
        if (GoingAway(*c)) continue;
        c->ComputeWorldShape(c->_stepShape);
        s.active.push_back(c);
    }
    // Sort and sweep along x.
    s.order.resize(s.active.size());
    for (uint32_t i = 0; i < s.order.size(); ++i) s.order[i] = i;
    std::sort(s.order.begin(), s.order.end(), [&](uint32_t a, uint32_t b) {
        float ma = s.active[a]->_stepShape.Min.X, mb = s.active[b]->_stepShape.Min.X;
        return ma != mb ? ma < mb : a < b;
    });
    s.next.clear();
    for (size_t i = 0; i < s.order.size(); ++i) {
        Collider2D* a = s.active[s.order[i]];
        const WorldShape& sa = a->_stepShape;
        for (size_t j = i + 1; j < s.order.size(); ++j) {
            Collider2D* b = s.active[s.order[j]];
            const WorldShape& sb = b->_stepShape;
            if (sb.Min.X > sa.Max.X) break;
            if (sb.Min.Y > sa.Max.Y || sa.Min.Y > sb.Max.Y) continue;
            if (!MayTouch(*a, *b) || !geometry::Overlap(sa, sb)) continue;
            bool trigger = a->IsTrigger() || b->IsTrigger();
            if (a->_serial < b->_serial)
                s.next.push_back({a->_serial, b->_serial, a, b, trigger, false});
            else
                s.next.push_back({b->_serial, a->_serial, b, a, trigger, false});
        }
    }
    std::sort(s.next.begin(), s.next.end(), PairLess);

    // Compare with the last step, in pair order.
    s.events.clear();
    size_t i = 0, j = 0;
    while (i < s.contacts.size() || j < s.next.size()) {
        if (j < s.next.size() && i < s.contacts.size() && SamePair(s.contacts[i], s.next[j])) {
            s.next[j].Announced = s.contacts[i].Announced;
            if (!s.next[j].Announced) s.events.push_back({s.next[j].Trigger ? EventKind::TriggerEnter : EventKind::CollisionEnter, s.next[j]});
            ++i, ++j;
        } else if (j >= s.next.size() || (i < s.contacts.size() && !PairLess(s.next[j], s.contacts[i]))) {
            const Contact& old = s.contacts[i++];
            if (old.Trigger && old.Announced) s.events.push_back({EventKind::TriggerExit, old});
        } else {
            const Contact& fresh = s.next[j++];
            s.events.push_back({fresh.Trigger ? EventKind::TriggerEnter : EventKind::CollisionEnter, fresh});
        }
    }
    s.contacts.swap(s.next);

    // Handlers may enable, disable or create colliders; the event list is a copy.
    std::vector<Event> events;
    events.swap(s.events);
    for (const Event& e : events) {
        if (e.Kind == EventKind::TriggerExit)
            DeliverExit(e.Pair);
        else
            DeliverEnter(e);
    }
    events.clear();
    if (s.events.empty()) s.events.swap(events);  // keep the capacity
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerA >= Layers::Count || layerB < 0 || layerB >= Layers::Count) return;
    auto& m = S().ignore;
    if (ignore) {
        m[layerA] |= Layers::MaskOf(layerB);
        m[layerB] |= Layers::MaskOf(layerA);
    } else {
        m[layerA] &= ~Layers::MaskOf(layerB);
        m[layerB] &= ~Layers::MaskOf(layerA);
    }
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    if (layerA < 0 || layerA >= Layers::Count) return false;
    return Layers::Contains(S().ignore[layerA], layerB);
}

int Physics2D::OverlapCircle(Vector2 center, float radius, std::span<Collider2D*> results, LayerMask mask) {
    return Collect(mask, results, [&](const WorldShape& w) { return geometry::OverlapsCircle(w, center, radius); });
}

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, LayerMask mask) {
    Collider2D* first = nullptr;
    OverlapCircle(center, radius, std::span<Collider2D*>(&first, 1), mask);
    return first;
}

int Physics2D::OverlapPoint(Vector2 point, std::span<Collider2D*> results, LayerMask mask) {
    return Collect(mask, results, [&](const WorldShape& w) { return geometry::ContainsPoint(w, point); });
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, LayerMask mask) {
    Collider2D* first = nullptr;
    OverlapPoint(point, std::span<Collider2D*>(&first, 1), mask);
    return first;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, LayerMask mask) {
    std::vector<Collider2D*> out;
    ForEachQueried(mask, [&](Collider2D* c, const WorldShape& w) {
        if (geometry::ContainsPoint(w, point)) out.push_back(c);
        return true;
    });
    return out;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask mask) {
    RaycastHit2D best;
    Vector2 dir = direction.Normalized();
    bool still = dir.SqrMagnitude() == 0;
    if (!(distance >= 0)) distance = 0;
    ForEachQueried(mask, [&](Collider2D* c, const WorldShape& w) {
        float d = 0;
        Vector2 point = origin, normal;
        bool hit = still ? geometry::ContainsPoint(w, origin)
                         : geometry::Raycast(w, origin, dir, distance, d, point, normal);
        if (!hit || (best.Collider && d >= best.Distance)) return true;
        best = {c, point, normal, d};
        return d != 0;  // at 0 nothing older can be nearer
    });
    return best;
}

const std::vector<Collider2D*>& Physics2D::Colliders() { return S().colliders; }

int Physics2D::ContactCount() { return static_cast<int>(S().contacts.size()); }

void Physics2D::Reset() {
    State& s = S();
    s.contacts.clear();
    s.ignore.fill(0);
}

}  // namespace eng
