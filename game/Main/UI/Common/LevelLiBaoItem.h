#pragma once
// The level gift pack shown in the store: its goods, and its price once its level is passed; bought once.
#include <vector>

#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"
#include "Save/MaterialInst.h"

namespace cfg {
class CfgLiBao;
}

namespace GM {

class LevelLiBaoItem : public Base::UI::BaseUi {
public:
    static constexpr Base::UI::UiBinding Bindings[] = {
        {"Name", Base::UI::UiKind::Text},       {"PriceBtn", Base::UI::UiKind::Button},
        {"Buyed", Base::UI::UiKind::Object},    {"UnlockTip", Base::UI::UiKind::Text},
        {"RewardList", Base::UI::UiKind::Rect}, {"LeftBtn", Base::UI::UiKind::Button},
        {"RightBtn", Base::UI::UiKind::Button},
    };
    static constexpr const char* UnlockTipId = "1483";
    static constexpr const char* RewardItemPath = "Prefabs/UIMain/LevelDet/RewardItem";
    static constexpr const char* DeviceItemPath = "Prefabs/UIMain/House/EquipItemSmall";
    static constexpr int DeviceQuality = 4;

    void Set(const cfg::CfgLiBao& liBao);
    const cfg::CfgLiBao* LiBao() const { return _liBao; }
    static bool IsBought(int id);
    // The pack's material lists of at least two numbers, as (id, number).
    static std::vector<MaterialInst> Materials(const cfg::CfgLiBao& liBao);
    void ClickPrice();

protected:
    void Awake() override;

private:
    const cfg::CfgLiBao* _liBao = nullptr;
};

}  // namespace GM
