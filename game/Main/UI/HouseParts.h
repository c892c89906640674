#pragma once
// What the house screens share about the house's four parts: their names in the layouts, the record's
// slot of a part, and the tip of a part that is not unlocked yet.
#include <array>
#include <string>

#include "Save/HousePartInst.h"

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

}  // namespace GM::HouseParts
