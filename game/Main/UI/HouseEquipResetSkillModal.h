#pragma once
// Re-rolls one affix of a house device for 50 diamonds: a random affix allowed for its quality and type
// (possibly the same one again). Nothing is spent when no affix is allowed; too few diamonds open the store.
#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"
#include "Save/HouseEquipInst.h"

namespace GM {

class HouseEquipResetSkillModal : public Base::UI::BaseUi {
public:
    static constexpr const char* TemplatePath = "Prefabs/UIPanel/HouseEquipResetSkillModal";
    static constexpr Base::UI::UiBinding Bindings[] = {{"Content/OkBtn", Base::UI::UiKind::Button}};
    static constexpr int Cost = 50;

    void Set(HouseEquipInstPtr equipInst, int skillIndex);
    // The OK button's action.
    void Ok();

protected:
    void Awake() override;

private:
    HouseEquipInstPtr _equipInst;
    int _skillIndex = 0;
};

}  // namespace GM
