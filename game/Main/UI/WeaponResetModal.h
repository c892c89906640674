#pragma once
// Resets a weapon to its starting state (level 0, the row's quality and attack, no stars) for diamonds
// by its level, and refunds the gold, drawings and forging stones its levels and steps cost. Socketed
// crystals stay. Too few diamonds open the diamond store and change nothing.
#include <memory>
#include <string>
#include <vector>

#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"
#include "Save/MaterialInst.h"

class WeaponInst;

namespace GM {

class WeaponResetModal : public Base::UI::BaseUi {
public:
    static constexpr const char* TemplatePath = "Prefabs/UIPanel/WeaponResetModal";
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
        {"Content/ReturnList/4", Base::UI::UiKind::Image},
    };
    static constexpr float IconFit = 120;
    static constexpr int WeaponTuZhiId = 6;

    void Set(std::shared_ptr<WeaponInst> weaponInst);
    void Refresh();
    // The screen manager's message when this is the top modal again.
    void OnActiveModal();
    // The OK button's action.
    void Ok();
    // What a reset of the weapon refunds now: gold, drawings, forging stones, each left out when 0.
    static std::vector<MaterialInst> RefundList(const WeaponInst& weapon);

protected:
    void Awake() override;

private:
    void SetWeaponIcon(const char* path, int quality, const std::string& levelText);
    std::shared_ptr<WeaponInst> _weaponInst;
};

}  // namespace GM
