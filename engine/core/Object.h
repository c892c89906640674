#pragma once
// Base of engine objects (game objects and components): identity, life token for handles, destruction.
#include <cstdint>
#include <memory>

namespace eng {

namespace detail {
// Shared with every handle to the object; Alive turns false when the object is freed.
struct Life {
    bool Alive = true;
};
}  // namespace detail

class Object {
public:
    Object();
    virtual ~Object();
    Object& operator=(const Object&) = delete;

    // Unique for the run (never reused).
    uint64_t InstanceId() const { return _instanceId; }
    // True from the end-of-frame destruction request until the object is freed.
    bool IsDestroying() const { return _destroying; }
    const std::shared_ptr<detail::Life>& LifeToken() const { return _life; }

    // Destroys the object (a game object with its children and components, or one component) at the
    // end of the current frame; with a delay, at the end of the frame in which delaySeconds of scaled
    // time have passed. Until then it is still found, counted and usable. Null is ignored.
    static void Destroy(Object* object, float delaySeconds = 0);

protected:
    // Copies get a fresh identity and life token (used by component Clone).
    Object(const Object&) : Object() {}
    // Turns every handle false; called just before the memory is freed.
    void Kill() { _life->Alive = false; }

private:
    friend class World;
    uint64_t _instanceId;
    bool _destroying = false;
    std::shared_ptr<detail::Life> _life;
};

}  // namespace eng
