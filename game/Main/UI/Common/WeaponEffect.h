#pragma once
// The large weapon picture of the weapon detail and forging screens, bobbing 20 units up and down,
// and the weapon's name with its star suffix, coloured by quality.
#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"

namespace cfg {
class CfgWeapon;
}
namespace eng {
class Text;
}

namespace GM {

class WeaponEffect : public Base::UI::BaseUi {
public:
    static constexpr Base::UI::UiBinding Bindings[] = {{"Icon", Base::UI::UiKind::Image},
                                                       {"Name", Base::UI::UiKind::Text}};
    static constexpr float BobDepth = -20;
    static constexpr float BobSeconds = 1;

    // Restarts the bobbing from y 0.
    void Set(const cfg::CfgWeapon& weapon, int quality, int qualityStar);
    // " +" and the stars when above 0, else nothing.
    static std::string StarSuffix(int stars);
};

// Colours a quality text: the quality's colour, and the quality's font material.
void ColorQualityText(eng::Text& text, int quality);

}  // namespace GM
