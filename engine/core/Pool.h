#pragma once
// Object pool with create, take, release and destroy actions. T is copyable, usually a handle
// (eng::Handle<GameObject>) so that an object destroyed elsewhere is never touched: such an item
// (freed, or with its destruction requested) is dropped instead of handed out, and no count includes it.
#include <algorithm>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/log/Log.h"

namespace eng {

// False for an item that must not be handed out: an empty or freed handle, an object being destroyed,
// a null pointer. Items of other types are always live.
template <class T>
bool PoolItemLive(const T& item) {
    if constexpr (requires { item.Get()->IsDestroying(); }) {
        auto* p = item.Get();
        return p && !p->IsDestroying();
    } else if constexpr (std::is_pointer_v<T> || requires { item.get(); }) {
        return item != nullptr;
    } else {
        return true;
    }
}

template <class T>
class ObjectPool {
public:
    using Create = std::function<T()>;
    using Action = std::function<void(T&)>;

    static constexpr int DefaultCapacity = 10;
    static constexpr int DefaultMaxSize = 10000;

    // create makes a new item; onTake runs on every item handed out, onRelease on every item given
    // back, onDestroy on items dropped because maxSize idle items are already kept (or by Clear).
    // With collectionCheck, releasing an item that is already idle is an error (logged, ignored).
    explicit ObjectPool(Create create, Action onTake = {}, Action onRelease = {}, Action onDestroy = {},
                        bool collectionCheck = true, int defaultCapacity = DefaultCapacity,
                        int maxSize = DefaultMaxSize)
        : _create(std::move(create)),
          _onTake(std::move(onTake)),
          _onRelease(std::move(onRelease)),
          _onDestroy(std::move(onDestroy)),
          _collectionCheck(collectionCheck),
          _maxSize(std::max(1, maxSize)) {
        _idle.reserve(static_cast<size_t>(std::max(0, defaultCapacity)));
    }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;
    ~ObjectPool() = default;  // idle items are not destroyed; call Clear for that

    // The most recently released live idle item, else a new one; onTake runs on it. Idle items
    // destroyed meanwhile are dropped (onDestroy sees them dead).
    T Get() {
        T item;
        bool found = false;
        while (!_idle.empty()) {
            item = std::move(_idle.back());
            _idle.pop_back();
            if (PoolItemLive(item)) {
                found = true;
                break;
            }
            if (_onDestroy) _onDestroy(item);
        }
        if (!found) item = _create();
        std::erase_if(_taken, [](const T& t) { return !PoolItemLive(t); });
        _taken.push_back(item);
        if (_onTake) _onTake(item);
        return item;
    }

    // Gives item back: onRelease, then kept idle, or destroyed when maxSize items are already idle.
    void Release(T item) {
        if (_collectionCheck && std::find(_idle.begin(), _idle.end(), item) != _idle.end()) {
            Log::Error("ObjectPool: trying to release an object that has already been released to the pool");
            return;
        }
        if (auto it = std::find(_taken.begin(), _taken.end(), item); it != _taken.end()) _taken.erase(it);
        if (_onRelease) _onRelease(item);
        if (static_cast<int>(_idle.size()) < _maxSize) {
            _idle.push_back(std::move(item));
        } else if (_onDestroy) {
            _onDestroy(item);
        }
    }

    // Destroys every idle item (onDestroy also sees those already dead).
    void Clear() {
        for (T& item : _idle)
            if (_onDestroy) _onDestroy(item);
        _idle.clear();
    }

    // Live items handed out and not yet released.
    int CountActive() const { return CountLive(_taken); }
    // Live idle items.
    int CountInactive() const { return CountLive(_idle); }
    // Live items (handed out or idle).
    int CountAll() const { return CountActive() + CountInactive(); }
    int MaxSize() const { return _maxSize; }

private:
    Create _create;
    Action _onTake, _onRelease, _onDestroy;
    bool _collectionCheck;
    int _maxSize;
    std::vector<T> _idle;
    std::vector<T> _taken;  // handed out, not yet released (dead ones dropped by Get)

    int CountLive(const std::vector<T>& items) const {
        return static_cast<int>(std::count_if(items.begin(), items.end(), [](const T& i) { return PoolItemLive(i); }));
    }
};

}  // namespace eng
