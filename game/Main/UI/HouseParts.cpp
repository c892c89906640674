/*
 * Finds the record's part slots and builds texts for the house screens. Both lookups scan
 * HousePartInsts, skip null entries and return a plain pointer to a slot the record owns, so
 * callers must not delete it.
 */
#include "Main/UI/HouseParts.h"

#include "Base/Util/TipHook.h"
#include "Base/i18n/I18NTranslation.h"
#include "Save/GameRuntimeData.h"

namespace GM::HouseParts {

const char* Name(HousePartEnum part) {
    switch (part) {
        case HousePartEnum::LeftPaoTa: return "LeftPaoTa";
        case HousePartEnum::RightPaoTa: return "RightPaoTa";
        case HousePartEnum::HeXin: return "HeXin";
        case HousePartEnum::JiGuan: return "JiGuan";
    }
    return "";
}

bool IsPart(int value) { return value >= 0 && value < static_cast<int>(All.size()); }

HousePartInst* Slot(HousePartEnum part) {
    for (const auto& slot : GameRuntimeData::Instance().HousePartInsts)
        if (slot && slot->Part == part) return slot.get();
    return nullptr;
}

// Compares addresses, not ids: a copy of the device with the same data finds no slot.
HousePartInst* SlotOf(const HouseEquipInst& device) {
    for (const auto& slot : GameRuntimeData::Instance().HousePartInsts)
        if (slot && slot->EquipInst.get() == &device) return slot.get();
    return nullptr;
}

// Only the first "{}" is replaced: "Level {}" with 20 gives "Level 20". A text without "{}" comes
// back unchanged.
std::string WithValue(const std::string& id, int value) {
    std::string text = Base::Util::i18n::I18NTranslation::FormatText(id);
    if (auto at = text.find("{}"); at != std::string::npos) text.replace(at, 2, std::to_string(value));
    return text;
}

void ShowLockedTip(HousePartEnum part) {
    Base::Util::TipHook::ShowTip(WithValue("1768", HouseInst::UnlockHousePartLevel(part)));
}

}  // namespace GM::HouseParts
