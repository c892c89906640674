/*
 * Hands work from other threads to the main thread. The enqueue methods wrap their argument as an
 * item that Push stores under the lock, and Update takes the whole queue and runs it in order of
 * arrival. The queue is static, so items still waiting when a dispatcher is destroyed stay for the
 * next one that updates.
 */
#include "Base/Util/MainThreadDispatcher.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"

namespace Base::Util {

std::mutex MainThreadDispatcher::_lock;
std::vector<MainThreadDispatcher::Item> MainThreadDispatcher::_executionQueue;
std::atomic<MainThreadDispatcher*> MainThreadDispatcher::_instance{nullptr};

MainThreadDispatcher& MainThreadDispatcher::Instance() {
    MainThreadDispatcher* instance = _instance.load();
    if (instance == nullptr) {
        throw std::runtime_error(
            "No MainThreadDispatcher in the scene: add one to a game object (the application object creates "
            "\"MainThreadDispather\" when it starts).");
    }
    return *instance;
}

bool MainThreadDispatcher::Exists() { return _instance != nullptr; }

void MainThreadDispatcher::Push(Item item) {
    std::lock_guard<std::mutex> guard(_lock);
    _executionQueue.push_back(std::move(item));
}

size_t MainThreadDispatcher::PendingCount() {
    std::lock_guard<std::mutex> guard(_lock);
    return _executionQueue.size();
}

void MainThreadDispatcher::Enqueue(eng::Routine routine) {
    // std::function needs a copyable callable, and the shared pointer keeps the lambda copyable
    // whatever Routine allows. The routine is moved out when the item runs, so an item is good for
    // one run.
    auto shared = std::make_shared<eng::Routine>(std::move(routine));
    Push([shared](MainThreadDispatcher& dispatcher) { dispatcher.StartCoroutine(std::move(*shared)); });
}

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
    Push([action = std::move(action)](MainThreadDispatcher& dispatcher) mutable {
        dispatcher.StartCoroutine(ActionWrapper(std::move(action)));
    });
}

std::future<bool> MainThreadDispatcher::EnqueueAsync(std::function<void()> action) {
    // A promise cannot be copied, so the item holds it through a shared pointer. Waiting on the
    // future from the main thread would block the Update that fulfils it.
    auto promise = std::make_shared<std::promise<bool>>();
    std::future<bool> future = promise->get_future();
    Push([promise, action = std::move(action)](MainThreadDispatcher&) {
        try {
            action();
            promise->set_value(true);
        } catch (...) {
            // Caught here, the exception reaches the holder of the future instead of SafeCall in
            // Update.
            promise->set_exception(std::current_exception());
        }
    });
    return future;
}

// The action is taken by value so that the coroutine frame owns it.
eng::Routine MainThreadDispatcher::ActionWrapper(std::function<void()> action) {
    eng::Engine::SafeCall(action, "MainThreadDispatcher action");
    co_await eng::WaitFrame{};
}

void MainThreadDispatcher::Awake() {
    MainThreadDispatcher* expected = nullptr;
    // The first dispatcher to wake takes the slot and survives scene loads; one that finds it
    // taken changes nothing.
    if (_instance.compare_exchange_strong(expected, this)) {
        eng::SceneManager::DontDestroyOnLoad(GetGameObject());
    }
}

void MainThreadDispatcher::Update() {
    std::vector<Item> batch;
    {
        std::lock_guard<std::mutex> guard(_lock);
        batch.swap(_executionQueue);
    }
    for (Item& item : batch) {
        eng::Engine::SafeCall([&] { item(*this); }, "MainThreadDispatcher");
    }
}

void MainThreadDispatcher::OnDestroy() {
    MainThreadDispatcher* self = this;
    // Clears the slot only when it holds this object, so destroying a spare dispatcher leaves the
    // registered one in place.
    _instance.compare_exchange_strong(self, nullptr);
}

}  // namespace Base::Util
