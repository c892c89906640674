#pragma once
// The wash of a crystal: for wash material 45 its kind is drawn again among the kinds of its quality
// that fit the same item type (its own kind among them); the modal stays open for further washes.
#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"
#include "Save/JingShiInst.h"

namespace GM {

class JingShiXiLianModal : public Base::UI::BaseUi {
public:
    static constexpr const char* TemplatePath = "Prefabs/UIPanel/JingShiXiLianModal";
    static constexpr Base::UI::UiBinding Bindings[] = {
        {"Content/OkBtn", Base::UI::UiKind::Button},    {"Content/Cost", Base::UI::UiKind::Rect},
        {"Content/Cost/Num", Base::UI::UiKind::Text},   {"Content/Icon", Base::UI::UiKind::Image},
        {"Content/Icon/Type", Base::UI::UiKind::Image}, {"Content/Icon/New", Base::UI::UiKind::Object},
        {"Content/Desc", Base::UI::UiKind::Text},
    };
    static constexpr const char* ShortTip = "777";
    static constexpr const char* WashSound = "升级和进阶音效";

    void Set(const JingShiInstPtr& jingShiInst);
    void Refresh();
    const JingShiInstPtr& Crystal() const { return _jingShiInst; }
    // The OK button: true when the crystal was washed.
    bool Wash();

protected:
    void Awake() override;

private:
    JingShiInstPtr _jingShiInst;
};

}  // namespace GM
