#pragma once
// The house devices' part of the registries: the device and affix classes by id (SkillFactory::Init) and
// the device component kinds templates name (with the battle's other kinds), and the one way a battle
// mounts a device.
#include <string>

class HouseEquipInst;
class HousePartInst;

namespace eng {
class Transform;
}

namespace GM {

class HouseEquipRegistry {
public:
    // Devices 1-15 and 19-23, affixes 1, 2 and 4-7 (affix 3 stays the empty affix).
    static void RegisterRows();
    static void RegisterComponents();

    // Why the device's parameter text at its quality does not give what its class reads, or empty.
    static std::string ParamProblem(const HouseEquipInst& equip);
    // Mounts the slot's device in a battle; false (one logged error naming the device and the text) when
    // its parameters do not parse or its mounting fails: the device then stays unmounted.
    static bool Mount(HousePartInst& partInst, eng::Transform* parent);
};

}  // namespace GM
