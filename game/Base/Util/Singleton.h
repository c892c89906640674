#pragma once
// A lazily created instance per type. Main thread only (no lock).
#include <memory>

template <class T>
class Singleton {
public:
    // The instance, created with T's parameterless constructor on first use.
    static T& Instance() {
        if (!_instance) _instance = std::make_unique<T>();
        return *_instance;
    }

protected:
    Singleton() = default;

private:
    static inline std::unique_ptr<T> _instance;
};
