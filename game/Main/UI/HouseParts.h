#pragma once
// What the house screens share: the house's four parts (their names in the layouts, the record's slot
// of a part, the tip of a part that is not unlocked yet) and opening one of their modals.
#include <array>
#include <string>

#include "Base/UI/CanvasUi.h"
#include "Save/HousePartInst.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace GM::HouseParts {

constexpr std::array<HousePartEnum, 4> All = {HousePartEnum::LeftPaoTa, HousePartEnum::RightPaoTa, HousePartEnum::HeXin,
                                              HousePartEnum::JiGuan};
// "LeftPaoTa", "RightPaoTa", "HeXin", "JiGuan"; "" for a value outside the four.
const char* Name(HousePartEnum part);
bool IsPart(int value);
// The record's unlocked slot of that part, or null.
HousePartInst* Slot(HousePartEnum part);
// The slot that holds that very device, or null.
HousePartInst* SlotOf(const HouseEquipInst& device);
// Tip "1768" with the part's unlock level.
void ShowLockedTip(HousePartEnum part);
// The translated text of id with "{}" replaced by value.
std::string WithValue(const std::string& id, int value);

// Opens the modal template at path over the current screens; its screen T, or null (logged).
template <class T>
T* ShowModal(const char* path) {
    Base::UI::CanvasUi* canvas = Base::UI::CanvasUi::Instance();
    eng::GameObject* go = canvas ? canvas->ShowModal(path) : nullptr;
    T* modal = go ? go->GetComponent<T>() : nullptr;
    if (!modal) eng::Log::Error(std::string("the modal \"") + path + "\" cannot be opened");
    return modal;
}

}  // namespace GM::HouseParts
