#pragma once
// What a tween belongs to, for killing, completing and pausing by target. Engine objects are keyed by
// their whole object, whatever base or interface pointer names them, and by kind: the tweens of a game
// object (its placement; a Transform names its object), of one component, or of a plain value (Key).
// Killing by one never reaches another: an object's tweens are not its components'.
#include <cstddef>
#include <functional>

namespace eng {

class Object;
class Transform;

class TweenTarget {
public:
    enum class Kind { None, GameObject, Component, Key };

    TweenTarget() = default;
    TweenTarget(std::nullptr_t) {}
    TweenTarget(const Object* object);
    TweenTarget(const Transform* transform);
    // Any other address (a value the caller owns); never equal to an engine object's target.
    static TweenTarget Key(const void* key) {
        TweenTarget t;
        t._kind = key ? Kind::Key : Kind::None;
        t._address = key;
        return t;
    }

    Kind GetKind() const { return _kind; }
    const void* Address() const { return _address; }
    bool Empty() const { return _kind == Kind::None; }
    bool operator==(const TweenTarget&) const = default;

private:
    Kind _kind = Kind::None;
    const void* _address = nullptr;
};

}  // namespace eng
