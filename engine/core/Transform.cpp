/*
 * Maintains the transform tree and the cached world placement of each node. Setters change local
 * values and mark the subtree stale; the next world read recomputes the node after refreshing its
 * parent, so a fresh node has fresh ancestors. World setters work backwards, turning the wanted
 * world value into a local one through the parent. Nodes without a parent are listed by their
 * scene, so linking and unlinking go through World for them. A static revision counter rises with
 * tree changes so that scene-wide caches can notice them.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace eng {

namespace {
constexpr float DegToRad = std::numbers::pi_v<float> / 180.0f;

Vector3 Rotate(const Vector3& v, float degrees) {
    if (degrees == 0) return v;
    float r = degrees * DegToRad, c = std::cos(r), s = std::sin(r);
    return {v.X * c - v.Y * s, v.X * s + v.Y * c, v.Z};
}

// An axis scaled to 0 cannot be inverted, so it yields 0 instead of infinity or NaN.
float SafeDiv(float a, float b) { return b != 0 ? a / b : 0.0f; }
}  // namespace

// Leaves the node in neither a child list nor the root list; SetParent must link it again straight
// after.
void Transform::Detach() {
    if (_parent) {
        std::erase(_parent->_children, this);
        _parent = nullptr;
    } else {
        World::RemoveRoot(_gameObject);
    }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Setting the current parent again changes nothing, not even the place among the siblings.
    if (parent == _parent) return;
    ++s_treeRevision;
    // Checked before detaching, so a refusal leaves the links intact. A cycle would make upward
    // walks such as Root endless.
    for (Transform* p = parent; p; p = p->_parent)
        if (p == this) {
            Log::Error("SetParent: " + _gameObject->Name() + " cannot be placed under itself or its own child");
            return;
        }
    // World values must be read before Detach, while the old parent still defines them. The read
    // also clears the stale flag, so MarkChanged below really reaches the subtree and its
    // listeners.
    Vector3 pos = Position();
    float rot = Rotation();
    Vector3 scale = LossyScale();
    bool wasActive = _gameObject->ActiveInHierarchy();
    Detach();
    if (parent) {
        _parent = parent;
        parent->_children.push_back(this);
        World::SetSceneOfTree(_gameObject, parent->_gameObject->GetScene());
    } else {
        World::AddRoot(_gameObject);
    }
    MarkChanged();
    if (worldPositionStays) {
        // Scale is restored first, then rotation, then position. World scale 2 under a parent of
        // scale 4 becomes local 0.5.
        Vector3 ps = parent ? parent->LossyScale() : Vector3::One();
        _localScale = {SafeDiv(scale.X, ps.X), SafeDiv(scale.Y, ps.Y), SafeDiv(scale.Z, ps.Z)};
        SetRotation(rot);
        SetPosition(pos);
    }
    // Activity also depends on the ancestors, so moving between active and inactive parents can
    // switch the whole subtree.
    if (wasActive != _gameObject->ActiveInHierarchy()) World::SyncTree(_gameObject);
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) {
        Log::Error("GetChild: index " + std::to_string(index) + " out of range under " + _gameObject->Name());
        return nullptr;
    }
    return _children[static_cast<size_t>(index)];
}

Transform* Transform::FindImpl(std::string_view path) const {
    const Transform* current = this;
    while (true) {
        auto slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        // Takes the first live match and never backtracks: for "A/B", if the first A has no B, a
        // second A is not tried.
        for (Transform* child : current->_children)
            if (child->_gameObject->Name() == name && child->_gameObject->LifeToken()->Alive) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        if (slash == std::string_view::npos) return const_cast<Transform*>(next);
        current = next;
        path = path.substr(slash + 1);
    }
}

Transform* Transform::TryFind(std::string_view path) const { return path.empty() ? nullptr : FindImpl(path); }

Transform* Transform::Find(std::string_view path) const {
    Transform* t = TryFind(path);
    if (!t) Log::Warning("Find: no child \"" + std::string(path) + "\" under " + _gameObject->Name());
    return t;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == ancestor) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (_parent) {
        auto it = std::find(_parent->_children.begin(), _parent->_children.end(), this);
        return static_cast<int>(it - _parent->_children.begin());
    }
    auto& roots = _gameObject->GetScene()->GetRootGameObjects();
    auto it = std::find(roots.begin(), roots.end(), _gameObject);
    return static_cast<int>(it - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
    ++s_treeRevision;
    // The index counts positions after the item is taken out: moving A to 1 in A, B, C gives B, A,
    // C. Out-of-range values are clamped to the ends.
    auto move = [index](auto& list, auto item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) return;
        list.erase(it);
        int i = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + i, item);
    };
    if (_parent)
        move(_parent->_children, this);
    else
        move(const_cast<std::vector<GameObject*>&>(_gameObject->GetScene()->GetRootGameObjects()), _gameObject);
}

void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }
// Any index beyond the list is clamped to its end.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// The link is stored in the listener itself, so a listener can be in only one transform's list at
// a time. The newest is told first.
void Transform::AddListener(TransformListener* listener) {
    listener->_nextListener = _listeners;
    _listeners = listener;
}

void Transform::RemoveListener(TransformListener* listener) {
    for (TransformListener** l = &_listeners; *l; l = &(*l)->_nextListener)
        if (*l == listener) {
            *l = listener->_nextListener;
            listener->_nextListener = nullptr;
            return;
        }
}

void Transform::NotifyListeners() {
    for (TransformListener* l = _listeners; l; l = l->_nextListener) l->OnTransformChanged();
}

void Transform::MarkSubtree() {
    // Set before the listeners run, so one that reads the placement gets a recomputed value.
    _stale = true;
    ++_changeCount;
    ++s_treeRevision;
    NotifyListeners();
    // Children already stale are skipped with their subtrees, which keeps repeated changes between
    // reads cheap.
    for (Transform* child : _children) child->MarkChanged();
}

// Same arithmetic, in the same order, as composing the chain on every read.
void Transform::Recompute() const {
    if (_parent) {
        _parent->Refresh();
        Vector3 s = _localScale;
        // Multiplies from this node upward instead of using the parent's cached product, because
        // float rounding depends on the order.
        for (const Transform* p = _parent; p; p = p->_parent) s = Vector3::Scale(s, p->_localScale);
        _lossyScale = s;
        const Vector3& ps = _parent->_lossyScale;
        // One negative axis, but not two, flips the turning direction: under a parent rotated 30
        // with scale (-1, 1), local 10 gives world 20.
        bool mirrored = ps.X * ps.Y < 0;
        _worldRotation = _parent->_worldRotation + (mirrored ? -_localRotation : _localRotation);
        _worldPosition = _parent->_worldPosition + _parent->RotateByWorld(Vector3::Scale(ps, _localPosition));
    } else {
        _lossyScale = _localScale;
        _worldRotation = _localRotation;
        _worldPosition = _localPosition;
    }
    if (_worldRotation != 0) {
        float r = _worldRotation * DegToRad;
        _cos = std::cos(r);
        _sin = std::sin(r);
    } else {
        _cos = 1;
        _sin = 0;
    }
    _stale = false;
}

// Inverts the rule in Recompute: world 20 under that mirrored parent at 30 gives -10, negated to
// local 10.
void Transform::SetRotation(float degrees) {
    if (!_parent) {
        _localRotation = degrees;
    } else {
        Vector3 ps = _parent->LossyScale();
        bool mirrored = ps.X * ps.Y < 0;
        float local = degrees - _parent->Rotation();
        _localRotation = mirrored ? -local : local;
    }
    MarkChanged();
}

void Transform::SetPosition(const Vector3& world) {
    _localPosition = _parent ? _parent->InverseTransformPoint(world) : world;
    MarkChanged();
}

// Undoes TransformPoint in reverse order: offset, rotation, then scale. With this node at (5, 0),
// rotated 90 and scaled by 2, world (5, 2) becomes (0, 2), then (2, 0), then local (1, 0).
Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    Refresh();
    Vector3 d = Rotate(world - _worldPosition, -_worldRotation);
    Vector3 s = _lossyScale;
    return {SafeDiv(d.X, s.X), SafeDiv(d.Y, s.Y), SafeDiv(d.Z, s.Z)};
}

}  // namespace eng
