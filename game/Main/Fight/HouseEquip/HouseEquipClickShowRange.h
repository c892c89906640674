#pragma once
// Shows the range circle of the device it belongs to while the player presses it (the battle screen hands
// it the press and the release); nothing outside a battle or without a device reach above it.
#include "Main/Fight/IFightPointer.h"
#include "engine/core/Component.h"

namespace GM {

class HouseEquipClickShowRange : public eng::Component, public Main::Fight::IFightPointer {
public:
    void OnPointerDown(eng::PointerEventData& e) override;
    void OnPointerUp(eng::PointerEventData& e) override;
};

}  // namespace GM
