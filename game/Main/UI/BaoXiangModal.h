#pragma once
// The odds of one chest: its picture and name, and one line per quality it can draw (the weight as a
// percentage).
#include <string>

#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"

namespace GM {

class BaoXiangModal : public Base::UI::BaseUi {
public:
    static constexpr const char* TemplatePath = "Prefabs/UIPanel/BaoXiangModal";
    static constexpr const char* ItemPath = "Prefabs/UIMain/Store/BaoXiangDescItem";
    static constexpr Base::UI::UiBinding Bindings[] = {
        {"Content/Image1", Base::UI::UiKind::Image},  {"Content/Image2", Base::UI::UiKind::Image},
        {"Content/Image3", Base::UI::UiKind::Image},  {"Content/Title", Base::UI::UiKind::Text},
        {"Content/DescList", Base::UI::UiKind::Rect},
    };
    static constexpr Base::UI::UiBinding ItemBindings[] = {{"", Base::UI::UiKind::Text}};

    // Opens the modal on chest id; null (logged) when it cannot open.
    static BaoXiangModal* Show(int id);
    void Set(int id);
    // A weight as its line shows it: weight x 100 rounded half to even to two decimals, shortest form, "%".
    static std::string Percent(float weight);
};

}  // namespace GM
