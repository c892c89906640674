#pragma once
// On a touchable child of a mercenary: the unit's child "Range" shows while the finger rests on it.
#include "Main/Fight/IFightPointer.h"
#include "engine/core/Component.h"

namespace Main::Fight {

class YongBingClick : public eng::Component, public IFightPointer {
public:
    static constexpr const char* RangeChild = "Range";
    void OnPointerDown(eng::PointerEventData& e) override;
    void OnPointerUp(eng::PointerEventData& e) override;

private:
    void ShowRange(bool show);
};

}  // namespace Main::Fight
