#pragma once
// The crystal detail block: frame by quality, crystal picture and the equipment type it fits, quality
// text, description, and one icon per effect skill under "EffectSkillList".
#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"

class JingShiInst;

namespace GM {

class JingShiDet : public Base::UI::BaseUi {
public:
    static constexpr const char* EffectSkillItem = "Prefabs/UIMain/JingHai/EffectSkillItem";
    static constexpr Base::UI::UiBinding Bindings[] = {{"", Base::UI::UiKind::Image},
                                                       {"JingShi", Base::UI::UiKind::Image},
                                                       {"JingShi/Type", Base::UI::UiKind::Image},
                                                       {"Quality", Base::UI::UiKind::Text},
                                                       {"Desc", Base::UI::UiKind::Text},
                                                       {"EffectSkillList", Base::UI::UiKind::Rect},
                                                       {"EffectSkillTip", Base::UI::UiKind::Object}};

    void Set(const JingShiInst& inst);
};

}  // namespace GM
