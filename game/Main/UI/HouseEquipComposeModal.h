#pragma once
// Merges every triple of owned devices of one data id and quality (below 7): the first of the three with
// the highest level rises one quality with new affixes, the other two go, and the gold and drawings spent
// levelling them come back as gold and building material. Granted and saved at once, then shown.
#include <vector>

#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"
#include "Save/HouseEquipInst.h"

namespace GM {

class HouseEquipComposeModal : public Base::UI::BaseUi {
public:
    static constexpr const char* TemplatePath = "Prefabs/UIPanel/HouseEquipComposeModal";
    static constexpr const char* TilePath = "Prefabs/UIMain/House/EquipItemSmall";
    static constexpr const char* ListPath = "Content/List/Viewport/Content";
    static constexpr Base::UI::UiBinding Bindings[] = {{ListPath, Base::UI::UiKind::Rect},
                                                       {"Content/OkBtn", Base::UI::UiKind::Button},
                                                       {"Content/CancelBtn", Base::UI::UiKind::Button}};
    static constexpr int RefundMaterialId = 49;  // the drawings come back as building material

    // Opens the modal with the compose list, or shows the tip "1089" when it is empty; true when it opened.
    static bool Show();
    // The owned devices that compose, in consecutive triples.
    static std::vector<HouseEquipInstPtr> CalCanComposeHouseEquipInsts();

    void Set(const std::vector<HouseEquipInstPtr>& canComposeInsts);
    // The OK button's action.
    void Compose();
    const std::vector<HouseEquipInstPtr>& CanComposeInsts() const { return _canComposeInsts; }

protected:
    void Awake() override;

private:
    std::vector<HouseEquipInstPtr> _canComposeInsts;
};

}  // namespace GM
