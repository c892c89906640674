#pragma once
// Asks which placed mercenary makes way for another: the two placed ones as figures; a press on one
// gives its side to the newcomer (saved with the record's next save); a press elsewhere closes.
#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"
#include "Save/YongBingInst.h"

namespace GM {

class YongBingReplaceModal : public Base::UI::BaseUi {
public:
    using UiKind = Base::UI::UiKind;
    static constexpr const char* TemplatePath = "Prefabs/UIPanel/YongBingReplaceModal";
    static constexpr Base::UI::UiBinding Bindings[] = {
        {"", UiKind::Image},
        {"Content/Left", UiKind::Image},
        {"Content/Left/Skin", UiKind::Skeleton},
        {"Content/Right", UiKind::Image},
        {"Content/Right/Skin", UiKind::Skeleton},
    };

    static YongBingReplaceModal* Show(YongBingInstPtr yongBingInst);
    // yongBingInst is the mercenary to place.
    void Set(YongBingInstPtr yongBingInst);
    // inst, placed, makes way for replace, which takes its side.
    void Replace(YongBingInst& inst, YongBingInst& replace);

protected:
    void Awake() override;
};

}  // namespace GM
