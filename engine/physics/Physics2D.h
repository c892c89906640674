#pragma once
// The collision world: overlap only (no forces, no response). Every fixed step, after the FixedUpdates,
// it places all colliders from their transforms, finds the overlapping pairs (grid broad phase over
// world shapes cached until they move) and sends trigger enter/exit and collision enter, once per pair
// per step, in pair order (older collider first; each pair's older side is called first).
//
// Rules:
//  - Two colliders may touch when the layer matrix lets their layers touch, or either one's include set
//    holds the other's layer; and neither one's exclude set holds the other's layer. Colliders on the
//    same object never touch.
//  - A pair with a trigger gets OnTriggerEnter2D / OnTriggerExit2D; two solid colliders get
//    OnCollisionEnter2D. Staying inside sends nothing.
//  - Disabling a collider or its object, or destroying it, sends the exits of its trigger pairs at once.
//    A collider whose object is being destroyed this frame makes no new contacts; its pairs end at the
//    next step.
//  - Queries read the transforms as they are now, include triggers, skip disabled colliders, and give
//    colliders in creation order.
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Layers.h"

namespace eng {

struct RaycastHit2D {
    Collider2D* Collider = nullptr;  // null: no hit
    Vector2 Point;                   // world point of the hit (the origin when it starts inside)
    Vector2 Normal;                  // surface normal at the hit
    float Distance = 0;              // world units from the origin
    explicit operator bool() const { return Collider != nullptr; }
};

class Physics2D {
public:
    // Runs one step of contacts now (the frame loop calls it after every fixed step's FixedUpdates).
    static void Step();

    // Layer matrix (all layers touch by default).
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    // Whether a and b may touch under the rules above, as they are now.
    static bool MayTouch(const Collider2D& a, const Collider2D& b);

    // Colliders overlapping the circle, in creation order, into results; returns how many were written
    // (at most results.size(); later ones are left out).
    static int OverlapCircle(Vector2 center, float radius, std::span<Collider2D*> results,
                             LayerMask mask = Layers::AllMask);
    // The first collider (creation order) overlapping the circle, or null.
    static Collider2D* OverlapCircle(Vector2 center, float radius, LayerMask mask = Layers::AllMask);
    // Colliders holding the point, in creation order, into results; returns the count written.
    static int OverlapPoint(Vector2 point, std::span<Collider2D*> results, LayerMask mask = Layers::AllMask);
    static Collider2D* OverlapPoint(Vector2 point, LayerMask mask = Layers::AllMask);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, LayerMask mask = Layers::AllMask);
    // Nearest collider along the ray (direction need not be unit; zero direction hits only a collider
    // holding the origin). A ray starting inside a collider hits it at distance 0. Ties: older first.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                                float distance = std::numeric_limits<float>::infinity(),
                                LayerMask mask = Layers::AllMask);

    // Colliders now taking part, in creation order.
    static const std::vector<Collider2D*>& Colliders();
    // Pairs in contact after the last step.
    static int ContactCount();
    // Clears the layer matrix and the contact list (registered colliders stay). Engine::Reset calls it.
    static void Reset();

private:
    friend class Collider2D;
    static void Register(Collider2D* collider);
    static void Unregister(Collider2D* collider, bool sendExits);
    // The collider's transform or shape changed: re-placed in the grid before the next query or step.
    static void Moved(Collider2D* collider);
};

}  // namespace eng
