#pragma once
// House-device tiles.
//   HouseEquipItem: a slot, own picture "Equip/bg" + quality and "Icon"; empty: "Equip/bg1", no icon.
//   HouseEquipItemSmall: own picture "Material/bg" + quality, "Icon", the type icon "Type" and the
//   new mark "New".
#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"

class HouseEquipInst;

namespace GM {

class HouseEquipItem : public Base::UI::BaseUi {
public:
    static constexpr Base::UI::UiBinding Bindings[] = {{"", Base::UI::UiKind::Image},
                                                       {"Icon", Base::UI::UiKind::Image}};
    // inst may be null: an empty slot.
    void Set(const HouseEquipInst* inst);
};

class HouseEquipItemSmall : public Base::UI::BaseUi {
public:
    static constexpr Base::UI::UiBinding Bindings[] = {{"", Base::UI::UiKind::Image},
                                                       {"Icon", Base::UI::UiKind::Image},
                                                       {"Type", Base::UI::UiKind::Image},
                                                       {"New", Base::UI::UiKind::Object}};
    void Set(const HouseEquipInst& inst);
};

}  // namespace GM
