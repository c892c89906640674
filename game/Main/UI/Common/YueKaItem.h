#pragma once
// One month card of the store: the month card "yk1" or the privilege card "yk2", running (time left) or
// not (its advert progress button), the privilege card with its level and its perks.
#include <string>

#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"

namespace GM {

class YueKaItem : public Base::UI::BaseUi {
public:
    static constexpr Base::UI::UiBinding Bindings[] = {
        {"TimeBg", Base::UI::UiKind::Image},     {"TimeBg/Text", Base::UI::UiKind::Text},
        {"Buyed", Base::UI::UiKind::Object},     {"NoBuy", Base::UI::UiKind::Object},
        {"BuyedImage", Base::UI::UiKind::Image}, {"AdProgressBtn", Base::UI::UiKind::Image},
        {"Tip", Base::UI::UiKind::Text},
    };
    static constexpr Base::UI::UiBinding PrivilegeBindings[] = {
        {"Android", Base::UI::UiKind::Object},        {"IOS", Base::UI::UiKind::Object},
        {"Android/Tip2", Base::UI::UiKind::Text},     {"Android/Tip3", Base::UI::UiKind::Text},
        {"Android/TipFree1", Base::UI::UiKind::Text}, {"Android/TipFree2", Base::UI::UiKind::Text},
    };
    static constexpr int64_t CardSeconds = 2592000;

    // Shows the card of key id ("yk1" or "yk2").
    void Set(const std::string& id);
    // The time left as "{0}d {1}h".
    static std::string TimeLeft(int64_t seconds);
};

}  // namespace GM
