#pragma once
// A change event: callbacks run synchronously in subscription order, only when at least one is set.
#include <functional>
#include <utility>
#include <vector>

template <typename... Args>
class SaveEvent {
public:
    using Callback = std::function<void(Args...)>;

    // Subscribes; returns an id for Remove.
    int Add(Callback callback) {
        _items.emplace_back(++_nextId, std::move(callback));
        return _nextId;
    }
    void Remove(int id) {
        std::erase_if(_items, [id](const auto& item) { return item.first == id; });
    }
    void Clear() { _items.clear(); }
    bool HasSubscribers() const { return !_items.empty(); }

    // Calls every subscriber; a subscriber added or removed during the call takes effect next time.
    void Invoke(Args... args) const {
        if (_items.empty()) return;
        auto items = _items;
        for (const auto& item : items) item.second(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    std::vector<std::pair<int, Callback>> _items;
    int _nextId = 0;
};
