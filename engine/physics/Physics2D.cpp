#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace eng {

namespace {

struct Contact {
    uint64_t A, B;  // creation orders, A < B
    Collider2D* CA;
    Collider2D* CB;
    bool Trigger;
    bool Announced;  // enter sent (exits are sent only for announced pairs)
};

bool PairLess(const Contact& x, const Contact& y) { return x.A != y.A ? x.A < y.A : x.B < y.B; }
bool SamePair(const Contact& x, const Contact& y) { return x.A == y.A && x.B == y.B && x.Trigger == y.Trigger; }

enum class EventKind { TriggerEnter, TriggerExit, CollisionEnter };

struct Event {
    EventKind Kind;
    Contact Pair;
};

// Broad phase: a grid of square cells that repeats every GridX by GridY cells (so any field fits; a
// far-away collider may share a cell and is only a spare candidate). A collider sits in every cell its
// bounds touch; one spanning too many cells, or with bounds that are not finite, is a candidate of
// every query instead. Candidates are visited in creation order, so results match a plain scan.
constexpr float InvCellSize = 1.0f;  // cells of one world unit
constexpr int GridX = 16;
constexpr int GridY = 32;
constexpr int MaxCells = 64;
// Query boxes grow by this much (plus a relative share) so that rounding never hides a shape.
constexpr float QueryPad = 1e-3f;

struct CellRange {
    int X0, Y0, X1, Y1;
};

constexpr int Slots = Layers::Count + 1;
constexpr int OtherSlot = Layers::Count;

// A cell's entry: the collider, which of its cells this is (its k-th, row by row over its range), the
// first cell of its range and its creation order (read without touching the collider).
struct CellEntry {
    Collider2D* C;
    uint32_t K;
    int X0, Y0;
    uint64_t Serial;
};

// A slot's colliders: each small one in the cells of its bounds and in `small`, each other one in
// `large` (both lists in no order).
struct LayerGrid {
    std::vector<CellEntry> cells[GridX * GridY];
    std::vector<Collider2D*> small;
    std::vector<Collider2D*> large;
};

int SlotOf(int layer) { return layer >= 0 && layer < Layers::Count ? layer : OtherSlot; }
// The mask bit of a slot's layer (none for the last slot).
[[gnu::always_inline]] inline LayerMask SlotBit(int slot) { return slot < Layers::Count ? LayerMask{1} << slot : 0; }

struct State {
    std::vector<Collider2D*> colliders;  // registered, by creation order
    std::vector<Contact> contacts;       // by pair order
    std::array<uint32_t, Layers::Count> ignore{};
    bool installed = false;
    // Scratch reused by every step.
    std::vector<Collider2D*> active;
    std::vector<uint32_t> order;
    std::vector<Contact> next;
    std::vector<Event> events;
    // Grid, one per layer (queries and pairs skip layers they cannot meet); the last slot holds
    // colliders whose object's layer is out of range.
    std::array<std::unique_ptr<LayerGrid>, Slots> grids;
    uint64_t usedSlots = 0;
    std::array<int, Slots> includers{};  // colliders with an include set, per slot
    uint64_t includingSlots = 0;
    std::vector<Collider2D*> moved;  // waiting to be placed again
    std::vector<std::pair<uint64_t, Collider2D*>> candidates;
    std::vector<uint32_t> buckets;  // pair ordering by the older side's place in `colliders`
    std::vector<Contact> found;
};

[[gnu::always_inline]] inline State& S() {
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

}  // namespace

// The contact handlers among a collider's object's components, found again only when that list of
// components changed (ids are never reused, so the same ids mean the same components).
struct ContactHandlers {
    static void Of(Collider2D& self, std::vector<IContactHandler2D*>& out) {
        const auto& comps = self.GetGameObject()->Components();
        bool same = self._handlerIds.size() == comps.size();
        for (size_t i = 0; same && i < comps.size(); ++i) same = self._handlerIds[i] == comps[i]->InstanceId();
        if (!same) {
            self._handlerIds.clear();
            self._handlers.clear();
            for (const auto& c : comps) {
                self._handlerIds.push_back(c->InstanceId());
                if (auto* h = dynamic_cast<IContactHandler2D*>(c.get())) self._handlers.push_back({c.get(), h});
            }
        }
        for (auto& [c, h] : self._handlers)
            if (!c->IsDestroying()) out.push_back(h);
    }
};

namespace {

void Deliver(Collider2D& self, Collider2D& other, EventKind kind) {
    GameObject* go = self.GetGameObject();
    if (!go) return;
    std::vector<IContactHandler2D*> handlers;
    ContactHandlers::Of(self, handlers);
    for (IContactHandler2D* h : handlers) {
        switch (kind) {
            case EventKind::TriggerEnter:
                Engine::SafeCall([&] { h->OnTriggerEnter2D(other); }, "OnTriggerEnter2D");
                break;
            case EventKind::TriggerExit: Engine::SafeCall([&] { h->OnTriggerExit2D(other); }, "OnTriggerExit2D"); break;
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

// Cells touched by [min, max]; false when that is not a small, finite range. Inlined: every moved
// collider asks it.
[[gnu::always_inline]] inline bool Range(Vector2 min, Vector2 max, CellRange& r) {
    constexpr float Limit = 1e9f;
    float x0 = min.X * InvCellSize, y0 = min.Y * InvCellSize, x1 = max.X * InvCellSize, y1 = max.Y * InvCellSize;
    if (!(x0 >= -Limit && y0 >= -Limit && x1 <= Limit && y1 <= Limit && x0 <= x1 && y0 <= y1)) return false;
    auto floorInt = [](float v) {
        int i = static_cast<int>(v);
        return static_cast<float>(i) > v ? i - 1 : i;
    };
    r = {floorInt(x0), floorInt(y0), floorInt(x1), floorInt(y1)};
    return r.X1 - r.X0 < GridX && r.Y1 - r.Y0 < GridY;
}

bool BoxesOverlap(const WorldShape& a, const WorldShape& b) {
    return a.Min.X <= b.Max.X && b.Min.X <= a.Max.X && a.Min.Y <= b.Max.Y && b.Min.Y <= a.Max.Y;
}

static_assert((GridX & (GridX - 1)) == 0 && (GridY & (GridY - 1)) == 0, "grid sides are powers of two");
// v modulo n for a power of two n, negative v included.
int Wrap(int v, int n) { return static_cast<int>(static_cast<unsigned>(v) & static_cast<unsigned>(n - 1)); }

template <class F>
void ForEachCell(LayerGrid& grid, const CellRange& r, F f) {
    for (int y = r.Y0; y <= r.Y1; ++y) {
        int row = Wrap(y, GridY) * GridX;
        for (int x = r.X0; x <= r.X1; ++x) f(grid.cells[row + Wrap(x, GridX)]);
    }
}

}  // namespace

struct PhysicsGrid {
    // Takes c out of its slot's lists (small: its cells and the small list; else the large list).
    static void Leave(LayerGrid& grid, Collider2D* c) {
        if (c->_inCells) {
            LeaveCells(grid, c);
            Collider2D* last = grid.small.back();
            grid.small[c->_memberAt] = last;
            last->_memberAt = c->_memberAt;
            grid.small.pop_back();
        } else if (c->_inLarge) {
            Collider2D* last = grid.large.back();
            grid.large[c->_memberAt] = last;
            last->_memberAt = c->_memberAt;
            grid.large.pop_back();
        }
        c->_inCells = c->_inLarge = false;
    }

    // Puts c in its slot's lists: in the cells of r when small, else in the large list.
    static void Join(LayerGrid& grid, Collider2D* c, bool small, const CellRange& r) {
        if (small) {
            c->_memberAt = static_cast<uint32_t>(grid.small.size());
            grid.small.push_back(c);
            c->_inCells = true;
            EnterCells(grid, c, r);
        } else {
            c->_memberAt = static_cast<uint32_t>(grid.large.size());
            grid.large.push_back(c);
            c->_inLarge = true;
        }
    }

    static void LeaveCells(LayerGrid& grid, Collider2D* c) {
        uint32_t k = 0;
        ForEachCell(grid, {c->_cellX0, c->_cellY0, c->_cellX1, c->_cellY1}, [&](std::vector<CellEntry>& list) {
            uint32_t at = c->_cellSlots[k++];
            CellEntry last = list.back();
            list[at] = last;
            last.C->_cellSlots[last.K] = at;
            list.pop_back();
        });
    }

    static void EnterCells(LayerGrid& grid, Collider2D* c, const CellRange& r) {
        c->_cellX0 = r.X0, c->_cellY0 = r.Y0, c->_cellX1 = r.X1, c->_cellY1 = r.Y1;
        c->_cellSlots.resize(static_cast<size_t>((r.X1 - r.X0 + 1) * (r.Y1 - r.Y0 + 1)));
        uint32_t k = 0;
        ForEachCell(grid, r, [&](std::vector<CellEntry>& list) {
            c->_cellSlots[k] = static_cast<uint32_t>(list.size());
            list.push_back({c, k++, r.X0, r.Y0, c->_serial});
        });
    }

    static void Remove(Collider2D* c) {
        if (c->_gridSlot < 0) return;
        State& s = S();
        LayerGrid& grid = *s.grids[static_cast<size_t>(c->_gridSlot)];
        Leave(grid, c);
        if (grid.small.empty() && grid.large.empty()) s.usedSlots &= ~(uint64_t{1} << c->_gridSlot);
        if (c->_gridIncludes) --s.includers[static_cast<size_t>(c->_gridSlot)];
        c->_gridIncludes = false;
        c->_gridSlot = -1;
    }

    static void Place(Collider2D* c) {
        const WorldShape& w = c->WorldShapeNow();
        CellRange r{};
        bool small = Range(w.Min, w.Max, r) && (r.X1 - r.X0 + 1) * (r.Y1 - r.Y0 + 1) <= MaxCells;
        int slot = SlotOf(c->Layer());
        bool includes = c->_includeLayers != 0;
        State& s = S();
        if (slot == c->_gridSlot && includes == c->_gridIncludes) {
            // Same slot: only its cells, or which list it is in, change.
            LayerGrid& grid = *s.grids[static_cast<size_t>(slot)];
            if (small && c->_inCells) {
                if (r.X0 == c->_cellX0 && r.Y0 == c->_cellY0 && r.X1 == c->_cellX1 && r.Y1 == c->_cellY1) return;
                LeaveCells(grid, c);
                EnterCells(grid, c, r);
                return;
            }
            if (!small && c->_inLarge) return;
            Leave(grid, c);
            Join(grid, c, small, r);
            return;
        }
        Remove(c);
        auto& owned = s.grids[static_cast<size_t>(slot)];
        if (!owned) owned = std::make_unique<LayerGrid>();
        LayerGrid& grid = *owned;
        s.usedSlots |= uint64_t{1} << slot;
        c->_gridSlot = slot;
        c->_gridIncludes = includes;
        if (includes) ++s.includers[static_cast<size_t>(slot)];
        Join(grid, c, small, r);
    }

    // Places every collider that moved since the last query or step. Afterwards every registered
    // collider's cached shape and grid place are current: a collider hears the first change after its
    // shape was taken (its transform was clean then), and every layer or include-set change, and stays
    // queued until this runs.
    static void Settle() {
        auto& moved = S().moved;
        for (size_t i = 0; i < moved.size(); ++i) {
            moved[i]->_moveQueued = false;
            Place(moved[i]);
        }
        moved.clear();
    }

    // Registered colliders of the slots in slots, in the cells of r, that pass first (creation order and
    // slot) and keep, into candidates (in no order). A collider in several of those cells is taken only
    // in the first cell of its range within r.
    template <class First, class Keep>
    static void Gather(uint64_t slots, const CellRange& r, First first, Keep keep, bool withLarge) {
        State& s = S();
        s.candidates.clear();
        const size_t cellsInRange = static_cast<size_t>(r.X1 - r.X0 + 1) * static_cast<size_t>(r.Y1 - r.Y0 + 1);
        for (slots &= s.usedSlots; slots; slots &= slots - 1) {
            const int slot = std::countr_zero(slots);
            LayerGrid& grid = *s.grids[static_cast<size_t>(slot)];
            // Fewer small colliders than the range has cells are cheaper to walk whole: keep's box test
            // takes the same ones.
            if (grid.small.size() <= cellsInRange) {
                for (Collider2D* c : grid.small)
                    if (first(c->_serial, slot) && keep(c)) s.candidates.emplace_back(c->_serial, c);
            } else {
                for (int y = r.Y0; y <= r.Y1; ++y) {
                    const int row = Wrap(y, GridY) * GridX;
                    for (int x = r.X0; x <= r.X1; ++x)
                        for (const CellEntry& e : grid.cells[row + Wrap(x, GridX)]) {
                            if (x != std::max(r.X0, e.X0) || y != std::max(r.Y0, e.Y0)) continue;
                            if (first(e.Serial, slot) && keep(e.C)) s.candidates.emplace_back(e.Serial, e.C);
                        }
                }
            }
            if (withLarge)
                for (Collider2D* c : grid.large)
                    if (first(c->_serial, slot) && keep(c)) s.candidates.emplace_back(c->_serial, c);
        }
    }

    // Slots whose colliders a may touch (a superset: the exact rule is checked per pair).
    static uint64_t SlotsMet(const Collider2D& a) {
        State& s = S();
        if (a._gridSlot == OtherSlot) return ~uint64_t{0};
        uint32_t ignored = s.ignore[static_cast<size_t>(a._gridSlot)] & ~a._includeLayers;
        return (uint64_t{1} << OtherSlot) | (~ignored & 0xFFFFFFFFu) | s.includingSlots;
    }

    // Slots holding a collider with an include set.
    static void CountIncluders() {
        State& s = S();
        s.includingSlots = 0;
        for (int lb = 0; lb < Layers::Count; ++lb)
            if (s.includers[static_cast<size_t>(lb)] > 0) s.includingSlots |= uint64_t{1} << lb;
    }

    // Queries: each registered collider in the mask that may touch [min, max], in creation order, with
    // its shape as placed now; visit returns false to stop.
    template <class F>
    static void ForEachQueried(Vector2 min, Vector2 max, LayerMask mask, F visit) {
        Settle();
        State& s = S();
        float pad =
            QueryPad + 1e-5f * std::max({std::fabs(min.X), std::fabs(min.Y), std::fabs(max.X), std::fabs(max.Y)});
        Vector2 lo{min.X - pad, min.Y - pad}, hi{max.X + pad, max.Y + pad};
        CellRange r{};
        if (!Range(lo, hi, r)) {
            for (Collider2D* c : s.colliders) {
                if (!Layers::Contains(mask, c->Layer())) continue;
                if (!visit(c, c->_shape)) return;
            }
            return;
        }
        // A mask names only in-range layers; each collider sits in its layer's slot.
        Gather(
            mask, r, [](uint64_t, int) { return true; },
            [&](Collider2D* c) {
                const WorldShape& w = c->_shape;
                return w.Min.X <= hi.X && lo.X <= w.Max.X && w.Min.Y <= hi.Y && lo.Y <= w.Max.Y;
            },
            true);
        std::sort(s.candidates.begin(), s.candidates.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& [serial, c] : s.candidates)
            if (!visit(c, c->_shape)) return;
    }
};

namespace {

template <class F>
void ForEachQueried(Vector2 min, Vector2 max, LayerMask mask, F visit) {
    PhysicsGrid::ForEachQueried(min, max, mask, visit);
}

// The colliders whose shape passes test, into results; returns how many were written.
template <class F>
int Collect(Vector2 min, Vector2 max, LayerMask mask, std::span<Collider2D*> results, F test) {
    int count = 0;
    if (results.empty()) return 0;
    ForEachQueried(min, max, mask, [&](Collider2D* c, const WorldShape& w) {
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
    collider->_shapeStale = true;
    collider->GetTransform().AddListener(collider);
    PhysicsGrid::Place(collider);
}

void Physics2D::Moved(Collider2D* collider) {
    if (collider->_moveQueued || !collider->_registered) return;
    collider->_moveQueued = true;
    S().moved.push_back(collider);
}

void Physics2D::Unregister(Collider2D* collider, bool sendExits) {
    if (!collider->_registered) return;
    State& s = S();
    collider->_registered = false;
    collider->GetTransform().RemoveListener(collider);
    if (collider->_moveQueued) {
        collider->_moveQueued = false;
        std::erase(s.moved, collider);
    }
    PhysicsGrid::Remove(collider);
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
    PhysicsGrid::Settle();
    PhysicsGrid::CountIncluders();
    // Each pair is found once: a pair with a large collider from the large side (from the lower slot, or
    // the older side, when both are large), which visits the cells of its bounds (every member when they
    // span the whole grid) in the slots it may meet; any other pair from the side in the lower layer slot
    // (the older side within one slot), which looks only at slots from its own up. Then the pairs are put
    // in pair order.
    for (size_t i = 0; i < s.colliders.size(); ++i) s.colliders[i]->_stepIndex = static_cast<uint32_t>(i);
    // Slots with small colliders: the only ones a small collider looks into.
    uint64_t smallSlots = 0;
    for (uint64_t slots = s.usedSlots; slots; slots &= slots - 1) {
        const int slot = std::countr_zero(slots);
        if (!s.grids[static_cast<size_t>(slot)]->small.empty()) smallSlots |= uint64_t{1} << slot;
    }
    s.found.clear();
    for (size_t i = 0; i < s.colliders.size(); ++i) {
        Collider2D* a = s.colliders[i];
        if (GoingAway(*a)) continue;
        const WorldShape& sa = a->_shape;
        const int slot = a->_gridSlot;
        const uint64_t serial = a->_serial;
        auto mine = [slot, serial](uint64_t bSerial, int bSlot) {
            return bSlot > slot || (bSlot == slot && bSerial > serial);
        };
        // MayTouch with a's side read once: after Settle each slot is its collider's layer (the last
        // slot, whose layers have no mask bit, meets whatever its masks allow).
        const LayerMask bitA = SlotBit(slot);
        const LayerMask ignoredByA = slot < Layers::Count ? s.ignore[static_cast<size_t>(slot)] : 0;
        const LayerMask includeA = a->_includeLayers, excludeA = a->_excludeLayers;
        const GameObject* objectA = a->GetGameObject();
        auto pair = [&](Collider2D* b) {
            const LayerMask bitB = SlotBit(b->_gridSlot);
            if (objectA == b->GetGameObject() || (excludeA & bitB) || (b->_excludeLayers & bitA)) return;
            if ((ignoredByA & bitB) && !(includeA & bitB) && !(b->_includeLayers & bitA)) return;
            const WorldShape& sb = b->_shape;
            // Two circles (most pairs) tested here as geometry::Overlap tests them; their boxes met already.
            if (sa.Type == WorldShape::Kind::Circle && sb.Type == WorldShape::Kind::Circle) {
                const float r = sa.Radius + sb.Radius;
                if (!((sa.Center - sb.Center).SqrMagnitude() <= r * r)) return;
            } else if (!geometry::Overlap(sa, sb)) {
                return;
            }
            bool trigger = a->IsTrigger() || b->IsTrigger();
            if (a->_serial < b->_serial)
                s.found.push_back({a->_serial, b->_serial, a, b, trigger, false});
            else
                s.found.push_back({b->_serial, a->_serial, b, a, trigger, false});
        };
        auto consider = [&](Collider2D* b) {
            if (BoxesOverlap(sa, b->_shape) && !GoingAway(*b)) pair(b);
        };
        if (a->_inLarge) {
            CellRange r{};
            const bool inCells = Range(sa.Min, sa.Max, r);
            const size_t cellsInRange =
                inCells ? static_cast<size_t>(r.X1 - r.X0 + 1) * static_cast<size_t>(r.Y1 - r.Y0 + 1) : 0;
            for (uint64_t slots = PhysicsGrid::SlotsMet(*a) & s.usedSlots; slots; slots &= slots - 1) {
                const int bSlot = std::countr_zero(slots);
                LayerGrid& grid = *s.grids[static_cast<size_t>(bSlot)];
                if (inCells && cellsInRange < grid.small.size()) {
                    for (int y = r.Y0; y <= r.Y1; ++y) {
                        const int row = Wrap(y, GridY) * GridX;
                        for (int x = r.X0; x <= r.X1; ++x)
                            for (const CellEntry& e : grid.cells[row + Wrap(x, GridX)])
                                if (x == std::max(r.X0, e.X0) && y == std::max(r.Y0, e.Y0)) consider(e.C);
                    }
                } else {
                    for (Collider2D* b : grid.small) consider(b);
                }
                for (Collider2D* b : grid.large)
                    if (b != a && mine(b->_serial, bSlot)) consider(b);
            }
            continue;
        }
        const uint64_t upward = ~((uint64_t{1} << slot) - 1);
        PhysicsGrid::Gather(
            PhysicsGrid::SlotsMet(*a) & upward & smallSlots, {a->_cellX0, a->_cellY0, a->_cellX1, a->_cellY1}, mine,
            [&](Collider2D* b) { return BoxesOverlap(sa, b->_shape) && !GoingAway(*b); }, false);
        for (auto& [bs, b] : s.candidates) pair(b);
    }
    // Pair order, bucketed by the older side's place in the creation-ordered list, then by the newer side
    // within a bucket: a counting sort, far cheaper than sorting every pair again each step.
    s.buckets.assign(s.colliders.size() + 1, 0);
    for (const Contact& c : s.found) ++s.buckets[c.CA->_stepIndex + 1];
    for (size_t k = 1; k < s.buckets.size(); ++k) s.buckets[k] += s.buckets[k - 1];
    s.next.resize(s.found.size());
    for (const Contact& c : s.found) s.next[s.buckets[c.CA->_stepIndex]++] = c;
    for (size_t begin = 0; begin < s.next.size();) {
        size_t end = begin + 1;
        while (end < s.next.size() && s.next[end].A == s.next[begin].A) ++end;
        if (end - begin > 1)
            std::sort(s.next.begin() + static_cast<std::ptrdiff_t>(begin),
                      s.next.begin() + static_cast<std::ptrdiff_t>(end), PairLess);
        begin = end;
    }

    // Compare with the last step, in pair order.
    s.events.clear();
    size_t i = 0, j = 0;
    while (i < s.contacts.size() || j < s.next.size()) {
        if (j < s.next.size() && i < s.contacts.size() && SamePair(s.contacts[i], s.next[j])) {
            s.next[j].Announced = s.contacts[i].Announced;
            if (!s.next[j].Announced)
                s.events.push_back(
                    {s.next[j].Trigger ? EventKind::TriggerEnter : EventKind::CollisionEnter, s.next[j]});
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
    Vector2 min{center.X - radius, center.Y - radius}, max{center.X + radius, center.Y + radius};
    return Collect(min, max, mask, results,
                   [&](const WorldShape& w) { return geometry::OverlapsCircle(w, center, radius); });
}

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, LayerMask mask) {
    Collider2D* first = nullptr;
    OverlapCircle(center, radius, std::span<Collider2D*>(&first, 1), mask);
    return first;
}

int Physics2D::OverlapPoint(Vector2 point, std::span<Collider2D*> results, LayerMask mask) {
    return Collect(point, point, mask, results, [&](const WorldShape& w) { return geometry::ContainsPoint(w, point); });
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, LayerMask mask) {
    Collider2D* first = nullptr;
    OverlapPoint(point, std::span<Collider2D*>(&first, 1), mask);
    return first;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, LayerMask mask) {
    std::vector<Collider2D*> out;
    ForEachQueried(point, point, mask, [&](Collider2D* c, const WorldShape& w) {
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
    Vector2 end = still ? origin : origin + dir * distance;
    Vector2 min{std::min(origin.X, end.X), std::min(origin.Y, end.Y)};
    Vector2 max{std::max(origin.X, end.X), std::max(origin.Y, end.Y)};
    ForEachQueried(min, max, mask, [&](Collider2D* c, const WorldShape& w) {
        float d = 0;
        Vector2 point = origin, normal;
        bool hit =
            still ? geometry::ContainsPoint(w, origin) : geometry::Raycast(w, origin, dir, distance, d, point, normal);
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
