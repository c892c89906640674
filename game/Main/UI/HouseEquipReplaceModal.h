#pragma once
// Asks which mounted turret a turret device replaces: the devices of the left and right turret parts,
// a press on one mounts the new device there (the old one goes back to the bag); a press elsewhere closes.
#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"
#include "Save/HouseEquipInst.h"

class HousePartInst;

namespace GM {

class HouseEquipReplaceModal : public Base::UI::BaseUi {
public:
    static constexpr const char* TemplatePath = "Prefabs/UIPanel/HouseEquipReplaceModal";
    static constexpr Base::UI::UiBinding Bindings[] = {{"", Base::UI::UiKind::Image},
                                                       {"Content/Left", Base::UI::UiKind::Image},
                                                       {"Content/Right", Base::UI::UiKind::Image}};

    void Set(HouseEquipInstPtr equipInst);
    // Mounts the device on that part and closes.
    void Equip(HousePartInst& partInst, const HouseEquipInstPtr& equipInst);

protected:
    void Awake() override;
};

}  // namespace GM
