#pragma once
// Weak handle to an engine object: tests false once the object has been freed (end-of-frame destroy),
// so holders never touch freed memory. Dereferencing a dead handle throws (logged by the frame loop).
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "engine/core/Object.h"

namespace eng {

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : _ptr(object) {
        if (object) _life = object->LifeToken();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : _ptr(other.Raw()), _life(other.Token()) {}

    // The object, or null when empty or freed.
    T* Get() const { return _life && _life->Alive ? _ptr : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    void Reset() {
        _ptr = nullptr;
        _life.reset();
    }

    // Same object (dead handles of different objects differ; two empty handles are equal).
    bool operator==(const Handle& other) const { return _life == other._life; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* object) const { return Get() == object; }

    // Handle to the same object as U, or an empty handle when it is not a U.
    template <class U>
    Handle<U> Cast() const {
        return Handle<U>(dynamic_cast<U*>(Get()));
    }

    // Pointer and token without the life check (for conversions).
    T* Raw() const { return _ptr; }
    const std::shared_ptr<detail::Life>& Token() const { return _life; }

private:
    T* Checked() const {
        T* p = Get();
        if (!p) throw std::runtime_error("Handle: the object has been destroyed");
        return p;
    }
    T* _ptr = nullptr;
    std::shared_ptr<detail::Life> _life;
};

}  // namespace eng
