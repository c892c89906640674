#pragma once
// Buys a fixed amount of one material for a fixed diamond price.
#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"

namespace GM {

class BuyModal : public Base::UI::BaseUi {
public:
    static constexpr const char* TemplatePath = "Prefabs/UIPanel/BuyModal";
    static constexpr Base::UI::UiBinding Bindings[] = {
        {"Content/Icon", Base::UI::UiKind::Image},
        {"Content/Icon/Num", Base::UI::UiKind::Text},
        {"Content/OkBtn", Base::UI::UiKind::Button},
        {"Content/OkBtn/Text", Base::UI::UiKind::Text},
    };
    static constexpr float IconWidth = 180;
    static constexpr const char* PriceOk = "#FFFFFF";
    static constexpr const char* PriceShort = "#FF0000";

    static BuyModal* Show(int materialId, int num, int costZuanShi);
    void Set(int materialId, int num, int costZuanShi);
    void Refresh();
    // The screen manager's message when this is the top modal again.
    void OnActiveModal();
    void Buy();

protected:
    void Awake() override;

private:
    int _materialId = 0;
    int _num = 0;
    int _costZuanShi = 0;
};

}  // namespace GM
