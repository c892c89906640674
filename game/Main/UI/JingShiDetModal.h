#pragma once
// The detail of one crystal: the crystal detail block found among the modal's children; a tap anywhere
// on the modal closes it.
#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"

class JingShiInst;

namespace GM {

class JingShiDetModal : public Base::UI::BaseUi {
public:
    static constexpr const char* TemplatePath = "Prefabs/UIPanel/JingShiDetModal";
    static constexpr Base::UI::UiBinding Bindings[] = {
        {"", Base::UI::UiKind::Image},
        {"Content/JingShiDet", Base::UI::UiKind::Image},
    };

    // Opens the modal over the current screens with the crystal; null (logged) when it cannot.
    static JingShiDetModal* Show(const JingShiInst& inst);
    void Set(const JingShiInst& inst);

protected:
    void Awake() override;
};

}  // namespace GM
