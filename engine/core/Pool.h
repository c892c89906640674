#pragma once
// Object pool with create, take, release and destroy actions. T is usually a handle
// (eng::Handle<GameObject>) so that an idle object destroyed elsewhere is never touched.
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/log/Log.h"

namespace eng {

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
                        bool collectionCheck = true, int defaultCapacity = DefaultCapacity, int maxSize = DefaultMaxSize)
        : _create(std::move(create)), _onTake(std::move(onTake)), _onRelease(std::move(onRelease)),
          _onDestroy(std::move(onDestroy)), _collectionCheck(collectionCheck), _maxSize(std::max(1, maxSize)) {
        _idle.reserve(static_cast<size_t>(std::max(0, defaultCapacity)));
    }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;
    ~ObjectPool() = default;  // idle items are not destroyed; call Clear for that

    // The most recently released idle item, else a new one; onTake runs on it.
    T Get() {
        T item;
        if (_idle.empty()) {
            item = _create();
            ++_countAll;
        } else {
            item = std::move(_idle.back());
            _idle.pop_back();
        }
        if (_onTake) _onTake(item);
        return item;
    }

    // Gives item back: onRelease, then kept idle, or destroyed when maxSize items are already idle.
    void Release(T item) {
        if (_collectionCheck && std::find(_idle.begin(), _idle.end(), item) != _idle.end()) {
            Log::Error("ObjectPool: trying to release an object that has already been released to the pool");
            return;
        }
        if (_onRelease) _onRelease(item);
        if (static_cast<int>(_idle.size()) < _maxSize) {
            _idle.push_back(std::move(item));
        } else {
            if (_onDestroy) _onDestroy(item);
            --_countAll;
        }
    }

    // Destroys every idle item.
    void Clear() {
        for (T& item : _idle)
            if (_onDestroy) _onDestroy(item);
        _countAll -= static_cast<int>(_idle.size());
        _idle.clear();
    }

    // Items handed out and not yet released.
    int CountActive() const { return _countAll - CountInactive(); }
    int CountInactive() const { return static_cast<int>(_idle.size()); }
    // Items alive (handed out or idle).
    int CountAll() const { return _countAll; }
    int MaxSize() const { return _maxSize; }

private:
    Create _create;
    Action _onTake, _onRelease, _onDestroy;
    bool _collectionCheck;
    int _maxSize;
    int _countAll = 0;
    std::vector<T> _idle;
};

}  // namespace eng
