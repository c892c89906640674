#pragma once
// Resets a house device to level 0 for 50 diamonds plus 10 per ten levels, and refunds the gold and
// device drawings its levels cost (granted and saved at once). Quality and affixes stay. Too few
// diamonds open the diamond store and change nothing.
#include <vector>

#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"
#include "Save/HouseEquipInst.h"
#include "Save/MaterialInst.h"

namespace GM {

class HouseEquipResetModal : public Base::UI::BaseUi {
public:
    static constexpr const char* TemplatePath = "Prefabs/UIPanel/HouseEquipResetModal";
    static constexpr Base::UI::UiBinding Bindings[] = {
        {"Content/OkBtn", Base::UI::UiKind::Button},
        {"Content/OkBtn/Cost/Value", Base::UI::UiKind::Text},
        {"Content/Equip", Base::UI::UiKind::Image},
        {"Content/Equip/Icon", Base::UI::UiKind::Image},
        {"Content/Equip/Num", Base::UI::UiKind::Text},
        {"Content/ReturnList/1", Base::UI::UiKind::Image},
        {"Content/ReturnList/1/Icon", Base::UI::UiKind::Image},
        {"Content/ReturnList/1/Num", Base::UI::UiKind::Text},
        {"Content/ReturnList/2", Base::UI::UiKind::Image},
        {"Content/ReturnList/3", Base::UI::UiKind::Image},
    };

    void Set(HouseEquipInstPtr houseEquipInst);
    void Refresh();
    // The screen manager's message when this is the top modal again.
    void OnActiveModal();
    // The OK button's action.
    void Ok();
    // What a reset of the device refunds now: gold and device drawings, each left out when 0.
    static std::vector<MaterialInst> RefundList(const HouseEquipInst& device);

protected:
    void Awake() override;

private:
    void SetDevice(const char* path, const std::string& levelText);
    HouseEquipInstPtr _houseEquipInst;
};

}  // namespace GM
