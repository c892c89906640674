#pragma once
// The component kinds of the turrets 8 to 15 and their parts, for the templates.
namespace GM {

class HouseEquipTurrets {
public:
    static void RegisterComponents();
};

}  // namespace GM
