#pragma once
// A mercenary tile: own picture "JingShi/yb" + quality, the name, "Lv." + level, the quality text with
// its star suffix coloured by quality, and the mercenary's skeleton on "Icon".
#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"

class YongBingInst;

namespace GM {

class YongBingItem : public Base::UI::BaseUi {
public:
    static constexpr const char* TemplatePath = "Prefabs/UIMain/YongBing/YongBingItem";
    static constexpr Base::UI::UiBinding Bindings[] = {{"", Base::UI::UiKind::Image},
                                                       {"Name", Base::UI::UiKind::Text},
                                                       {"Level", Base::UI::UiKind::Text},
                                                       {"Quality", Base::UI::UiKind::Text},
                                                       {"Icon", Base::UI::UiKind::Skeleton}};

    void Set(const YongBingInst& inst);
};

}  // namespace GM
