#pragma once
// The detail of one of the hero's five equipment pieces.
#include "Main/UI/EquipDetBaseModal.h"

namespace GM {

class EquipDetModal : public EquipDetBaseModal {
public:
    static constexpr const char* TemplatePath = "Prefabs/UIPanel/EquipDetModal";
    static constexpr Base::UI::UiBinding Bindings[] = {
        {"Content/Icon", Base::UI::UiKind::Image},
        {"Content/Icon/Image", Base::UI::UiKind::Image},
        {"Content/Level", Base::UI::UiKind::Text},
    };

    // Opens the modal over the current screens with the piece; null (logged) when it cannot.
    static EquipDetModal* Show(std::shared_ptr<EquipInst> equipInst);
    void OnRefresh() override;

protected:
    const char* LevelTextPath() const override { return "Content/Level"; }
};

}  // namespace GM
