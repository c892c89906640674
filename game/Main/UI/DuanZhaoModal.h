#pragma once
// Forging: one quality step of an item (the next star, or the next quality) for forging stones, showing
// the current and next look and the maximum level and attack before and after. The same component sits
// on the weapon and the equipment template. Every success display it opens compares with the maximum
// level and attack the item had when this modal was set.
#include <memory>

#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"

class EquipInst;

namespace GM {

class DuanZhaoModal : public Base::UI::BaseUi {
public:
    static constexpr Base::UI::UiBinding SharedBindings[] = {
        {"Content/OkBtn", Base::UI::UiKind::Button},
        {"Content/OkBtn/Disable", Base::UI::UiKind::Object},
        {"Content/OkBtn/Text", Base::UI::UiKind::Text},
        {"Content/DuanZhaoShi", Base::UI::UiKind::Rect},
        {"Content/DuanZhaoShi/Num", Base::UI::UiKind::Text},
        {"Content/LevelUpList/Viewport/Content/1/Value1", Base::UI::UiKind::Text},
        {"Content/LevelUpList/Viewport/Content/1/Value2", Base::UI::UiKind::Text},
        {"Content/LevelUpList/Viewport/Content/2/Value1", Base::UI::UiKind::Text},
        {"Content/LevelUpList/Viewport/Content/2/Value2", Base::UI::UiKind::Text},
    };
    static constexpr Base::UI::UiBinding WeaponBindings[] = {
        {"Content/JingHeList", Base::UI::UiKind::ScrollRect},
        {"Content/JingHeList/Viewport/Content", Base::UI::UiKind::Rect},
        {"Content/WeaponEffect1/Icon", Base::UI::UiKind::Image},
        {"Content/WeaponEffect1/Name", Base::UI::UiKind::Text},
        {"Content/WeaponEffect2/Icon", Base::UI::UiKind::Image},
        {"Content/WeaponEffect2/Name", Base::UI::UiKind::Text},
    };
    static constexpr Base::UI::UiBinding EquipBindings[] = {
        {"Content/IconLeft", Base::UI::UiKind::Image},        {"Content/IconLeft/Image", Base::UI::UiKind::Image},
        {"Content/IconLeft/Name", Base::UI::UiKind::Text},    {"Content/IconRight", Base::UI::UiKind::Image},
        {"Content/IconRight/Image", Base::UI::UiKind::Image}, {"Content/IconRight/Name", Base::UI::UiKind::Text},
    };
    static constexpr const char* SuccessPath = "Prefabs/UIPanel/DuanZhaoSuccessModal";
    static constexpr const char* OkCaption = "648";
    static constexpr const char* MaxCaption = "1023";
    static constexpr int StonePriceZuanShi = 30;

    void Set(std::shared_ptr<EquipInst> equipInst);
    void Refresh();
    // The screen manager's message when this is the top modal again.
    void OnActiveModal();
    // The OK button's action.
    void Ok();
    const std::shared_ptr<EquipInst>& Item() const { return _equipInst; }
    int OldMaxLevel() const { return _oldMaxLevel; }
    int OldAttack() const { return _oldAttack; }

protected:
    void Awake() override;

private:
    void RefreshWeapon();
    void RefreshEquip();
    void SetEquipIcon(const char* path, int quality, int star);

    std::shared_ptr<EquipInst> _equipInst;
    int _oldMaxLevel = 0;
    int _oldAttack = 0;
};

}  // namespace GM
