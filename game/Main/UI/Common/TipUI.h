#pragma once
// A popup at a point above the current screen, inside its own full-canvas transparent mask
// "TipUIMask"; a touch on the mask (anywhere outside the popup) closes both.
#include <memory>

#include "Base/UI/BaseUi.h"
#include "engine/core/Vector.h"

namespace GM {

class TipUI : public Base::UI::BaseUi {
public:
    static constexpr const char* MaskName = "TipUIMask";

    // The popup at a world position, offsetY units above it; null (logged) without a canvas or template.
    static TipUI* ShowOnPosition(const std::shared_ptr<const eng::Template>& prefab, const eng::Vector3& position,
                                 float offsetY);
    // The popup at the pointer.
    static TipUI* ShowOnClickPos(const std::shared_ptr<const eng::Template>& prefab);
    // Cancels a pending timed close; with delayHide > 0 closes after that many seconds (scaled time).
    TipUI* SetDelayHide(float delayHide);
    // Destroys the mask and so the popup.
    void HideInfoTip();
    eng::GameObject* Mask() const;

protected:
    void Start() override;
};

}  // namespace GM
