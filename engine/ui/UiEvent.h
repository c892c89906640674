#pragma once
// A list of handlers run in subscription order; a handler may add or remove handlers while it runs
// (the change applies from the next raise). Exceptions are logged and the others still run.
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"

namespace eng {

template <class... Args>
class UiEvent {
public:
    using Handler = std::function<void(Args...)>;
    // Returns an id for RemoveListener.
    int AddListener(Handler handler) {
        _handlers.emplace_back(++_nextId, std::move(handler));
        return _nextId;
    }
    void RemoveListener(int id) {
        std::erase_if(_handlers, [id](const auto& h) { return h.first == id; });
    }
    void RemoveAllListeners() { _handlers.clear(); }
    int Count() const { return static_cast<int>(_handlers.size()); }
    void Invoke(Args... args) const {
        auto copy = _handlers;
        for (auto& entry : copy) Engine::SafeCall([&] { entry.second(args...); }, "user-interface event");
    }

private:
    std::vector<std::pair<int, Handler>> _handlers;
    int _nextId = 0;
};

}  // namespace eng
