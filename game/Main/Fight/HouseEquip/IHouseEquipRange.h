#pragma once
// A device with a reach the range circle shows while it is pressed (world units).
namespace GM {

class IHouseEquipRange {
public:
    virtual ~IHouseEquipRange() = default;
    virtual float Range() const { return 1; }
};

}  // namespace GM
