#pragma once
// A reward tile: the material's icon fitted to 95 units ("Icon") and "x" + its count ("Num"); a click
// may open the material's detail.
#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"

namespace GM {

class RewardItem : public Base::UI::BaseUi {
public:
    static constexpr Base::UI::UiBinding Bindings[] = {{"Icon", Base::UI::UiKind::Image},
                                                       {"Num", Base::UI::UiKind::Text}};
    static constexpr float IconFit = 95;

    // canClick: one listener (any earlier one removed) opens the detail when TbMaterial has the id.
    void Set(int materialId, int num, bool canClick, int numDigit);
};

// Fits image's native size into a square of side units, keeping its proportions.
void FitNativeSize(eng::GameObject& image, float side);

}  // namespace GM
