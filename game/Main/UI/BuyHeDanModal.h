#pragma once
// Buys one fortress bomb for diamonds during a battle, holding the battle under a pause source of its
// own while it is open.
#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"

namespace GM {

class BuyHeDanModal : public Base::UI::BaseUi {
public:
    static constexpr const char* TemplatePath = "Prefabs/UIPanel/BuyHeDanModal";
    static constexpr const char* PauseSource = "BuyHeDan";
    static constexpr Base::UI::UiBinding Bindings[] = {
        {"Content/OkBtn", Base::UI::UiKind::Button},
        {"Content/OkBtn/Text", Base::UI::UiKind::Text},
    };

    static BuyHeDanModal* Show();
    // The bomb price plus the speed-up price of its 8 hours: 296.
    static int BuyCost();
    // Collects a finished bomb of the workshop first, then shows the price.
    void Refresh();
    void Buy();
    // This dialog holds the running battle.
    bool HoldsBattle() const { return _paused; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool _paused = false;
};

}  // namespace GM
