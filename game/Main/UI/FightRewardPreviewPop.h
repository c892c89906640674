#pragma once
// The reward preview popup of a level card's chest: one reward tile per material under its own object.
#include <vector>

#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"
#include "Save/MaterialInst.h"

namespace GM {

class FightRewardPreviewPop : public Base::UI::BaseUi {
public:
    static constexpr const char* TemplatePath = "Prefabs/UIMain/Fight/RewardPreviewPop";
    static constexpr const char* ItemPath = "Prefabs/UIMain/LevelDet/RewardItem";
    static constexpr Base::UI::UiBinding Bindings[] = {{"", Base::UI::UiKind::Rect}};

    // Replaces the tiles by one clickable tile per reward, in order.
    void Set(const std::vector<MaterialInst>& rewards);
};

}  // namespace GM
