#pragma once
// Buys stamina or building material, for diamonds or by a rewarded video, each within the record's
// daily limits; stays open after a purchase and shows the new limits.
#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"

namespace GM {

class Buy2Modal : public Base::UI::BaseUi {
public:
    static constexpr const char* TemplatePath = "Prefabs/UIPanel/Buy2Modal";
    static constexpr Base::UI::UiBinding Bindings[] = {
        {"Content/Title", Base::UI::UiKind::Text},
        {"Content/Left/Image/1", Base::UI::UiKind::Image},
        {"Content/Left/Image/2", Base::UI::UiKind::Image},
        {"Content/Left/Image/3", Base::UI::UiKind::Image},
        {"Content/Right/Image/1", Base::UI::UiKind::Image},
        {"Content/Left/Num", Base::UI::UiKind::Text},
        {"Content/Right/Num", Base::UI::UiKind::Text},
        {"Content/Left/PriceBtn", Base::UI::UiKind::Button},
        {"Content/Left/PriceBtn/Disable", Base::UI::UiKind::Object},
        {"Content/Right/AdFreeBtn", Base::UI::UiKind::Button},
        {"Content/Left/RemainTip", Base::UI::UiKind::Text},
        {"Content/Right/RemainTip", Base::UI::UiKind::Text},
    };
    static constexpr int PriceZuanShi = 100;  // per diamond purchase
    static constexpr const char* TiLiTitleId = "1246";
    static constexpr const char* LimitTipId = "1116";

    // Stamina: 15 for 100 diamonds, 5 per video.
    static Buy2Modal* ShowBuyTiLi();
    // Building material: 200 for 100 diamonds, 100 per video.
    static Buy2Modal* ShowBuyBuild();

    void Set(int materialId, int zuanshiBuyNum, int adBuyNum);
    void Refresh();
    // The two purchases, as the buttons run them.
    void BuyWithZuanShi();
    void BuyWithAd();

    int MaterialId() const { return _materialId; }

protected:
    void Awake() override;

private:
    static Buy2Modal* Open();
    void SetTip(const char* path, int remain);

    int _materialId = 0;
    int _zuanshiBuyNum = 0;
    int _adBuyNum = 0;
};

}  // namespace GM
