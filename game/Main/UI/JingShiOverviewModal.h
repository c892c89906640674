#pragma once
// The merged effects of every crystal socketed under the active loadout: one line per crystal group,
// its summed parameters as "0.#" numbers or percentages. Built before its first frame.
#include <string>
#include <vector>

#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"

namespace Main::Fight {
class JingShiCombineInst;
}

namespace GM {

class JingShiOverviewModal : public Base::UI::BaseUi {
public:
    static constexpr const char* TemplatePath = "Prefabs/UIPanel/JingShiOverviewModal";
    static constexpr const char* ItemPath = "Prefabs/UIMain/JingHai/JingHaiItem";
    static constexpr const char* ListPath = "Content/List/Viewport/Content";
    static constexpr Base::UI::UiBinding Bindings[] = {
        {"Content/List", Base::UI::UiKind::ScrollRect},
        {ListPath, Base::UI::UiKind::Rect},
    };
    static constexpr Base::UI::UiBinding ItemBindings[] = {
        {"Empty", Base::UI::UiKind::Object},
        {"Desc", Base::UI::UiKind::Text},
    };

    // A group's parameters as shown: by its first crystal's IsNumber(i), the value to one decimal (half
    // to even, "0.#"), else as a percentage (the crit kinds' points as stored, with "%").
    static std::vector<std::string> ShowParams(const Main::Fight::JingShiCombineInst& group);
    void Build();

protected:
    void Start() override;
};

}  // namespace GM
