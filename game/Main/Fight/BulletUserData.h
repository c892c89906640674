#pragma once
// What a weapon skill marks a gun bullet with; the bullet copies it into each of its hits. A marker is a
// number (the weapon ids 5, 12 and 13, the big bullet's 100003) or an object of a weapon skill's own.
#include <memory>

namespace Main::Fight {

class BulletUserData {
public:
    virtual ~BulletUserData() = default;
};

using BulletUserDataPtr = std::shared_ptr<BulletUserData>;

// A marker number.
class BulletMarker final : public BulletUserData {
public:
    explicit BulletMarker(int value) : Value(value) {}
    static BulletUserDataPtr Make(int value) { return std::make_shared<BulletMarker>(value); }
    const int Value;
};

// True when data is the marker number value.
inline bool IsBulletMarker(const BulletUserDataPtr& data, int value) {
    auto* marker = dynamic_cast<const BulletMarker*>(data.get());
    return marker && marker->Value == value;
}

// The marker object of type T, or null.
template <class T>
std::shared_ptr<T> BulletUserDataAs(const BulletUserDataPtr& data) {
    return std::dynamic_pointer_cast<T>(data);
}

}  // namespace Main::Fight
