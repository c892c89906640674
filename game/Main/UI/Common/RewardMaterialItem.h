#pragma once
// A reward tile for a material, a weapon (ids from 100000), a crystal or a house device: quality
// background ("Bg"), icon ("Icon") and count ("Num"); a click opens the item's detail.
#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"
#include "Save/MaterialInst.h"

class JingShiReward;
class JingShiInst;
class HouseEquipInst;

namespace GM {

class RewardMaterialItem : public Base::UI::BaseUi {
public:
    static constexpr Base::UI::UiBinding Bindings[] = {
        {"Bg", Base::UI::UiKind::Image}, {"Icon", Base::UI::UiKind::Image}, {"Num", Base::UI::UiKind::Text}};

    // bCanClick adds a click listener on every call (two calls: one click opens the detail twice).
    void Set(const MaterialInst& materialInst, bool bCanClick, bool bNumX);
    void SetJingShi(const JingShiReward& r);
    void SetJingShi(const JingShiInst& inst, int num);
    void SetHouseEquip(const HouseEquipInst& inst);

private:
    void SetBg(const std::string& path);
};

}  // namespace GM
