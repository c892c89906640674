#pragma once
// The seven-day sign-in: one card per day of the cycle with its normal and senior reward, the senior
// track unlocked by its advert button ("AdvancedSignIn"). A click on a day claims what is open of it
// (granted and saved at once, then shown); a reward tile with nothing to claim opens the item detail.
#include <vector>

#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"
#include "Save/MaterialInst.h"

namespace cfg {
class CfgSign;
}

namespace GM {

class SignModal : public Base::UI::BaseUi {
public:
    using UiKind = Base::UI::UiKind;
    static constexpr const char* TemplatePath = "Prefabs/UIPanel/SignModal";
    static constexpr const char* ListPath = "Content/List";
    static constexpr int Days = 7;
    static constexpr Base::UI::UiBinding Bindings[] = {
        {"Content/Close", UiKind::Rect},
        {"Content/UnLocked", UiKind::Rect},
        {"Content/AdProgressBtn", UiKind::Image},
        {ListPath, UiKind::Rect},
    };
    // Each card under "Content/List" (by child order).
    static constexpr Base::UI::UiBinding CardBindings[] = {
        {"", UiKind::Image},
        {"Name", UiKind::Text},
        {"Reward1", UiKind::Image},
        {"Reward2", UiKind::Image},
        {"Reward1/Received", UiKind::Rect},
        {"Reward2/Received", UiKind::Rect},
        {"Reward2/Lock", UiKind::Rect},
        {"Now", UiKind::Rect},
        {"Mark", UiKind::Rect},
        {"Image", UiKind::Rect},
    };

    static SignModal* Show();
    void Refresh();
    // Claims what is open of day dayIndex; true when something was granted.
    bool SignReceive(eng::GameObject* gb, const cfg::CfgSign& sign, int dayIndex);
    // Destroys the component when there is one.
    static void CheckDestoryComponent(eng::Component* component);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void RefreshCard(eng::GameObject& card, const cfg::CfgSign& row, int dayIndex);
    // Removes the listeners an earlier refresh bound on go and binds one new listener.
    void Rebind(eng::GameObject* go, int materialId, const cfg::CfgSign& row, int dayIndex, bool detail);
};

}  // namespace GM
