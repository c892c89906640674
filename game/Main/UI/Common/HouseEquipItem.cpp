/*
 * Builds sprite paths from a device's quality, id and type and puts them on a full or a small
 * tile, through two shared helpers.
 */
#include "Main/UI/Common/HouseEquipItem.h"

#include <string>

#include "Base/Util/TablesUtil.h"
#include "Gen/CfgHouseEquip.h"
#include "Save/HouseEquipInst.h"
#include "engine/ui/Image.h"

namespace GM {

namespace {
void SetOwn(eng::Component& c, const std::string& path) {
    if (auto* img = c.GetGameObject()->GetComponent<eng::Image>()) img->SetSprite(path);
}
void SetIcon(Base::UI::BaseUi& ui, int dataId) {
    if (auto* icon = ui.ChildComponent<eng::Image>("Icon")) {
        // An empty slot hides the icon, so a reused tile has to turn it on again.
        icon->GetGameObject()->SetActive(true);
        icon->SetSprite("IconHE/" + std::to_string(dataId));
        // Comes after the sprite is set, since the size is taken from the picture.
        icon->SetNativeSize();
    }
}
}  // namespace

void HouseEquipItem::Set(const HouseEquipInst* inst) {
    if (!inst) {
        SetOwn(*this, "Equip/bg1");
        if (eng::GameObject* icon = Child("Icon")) icon->SetActive(false);
        return;
    }
    SetOwn(*this, "Equip/bg" + std::to_string(inst->Quality));
    SetIcon(*this, inst->DataId);
}

void HouseEquipItemSmall::Set(const HouseEquipInst& inst) {
    if (auto* type = ChildComponent<eng::Image>("Type")) {
        // A device without a config row falls back to type 0.
        const auto* row = Base::Util::TablesUtil::Tables().TbHouseEquip().GetOrDefault(inst.DataId);
        type->SetSprite("IconHE/type" + std::to_string(row ? row->Type : 0));
    }
    // Set in both directions, so a reused tile loses an old mark.
    if (eng::GameObject* mark = Child("New")) mark->SetActive(inst.isNew);
    SetOwn(*this, "Material/bg" + std::to_string(inst.Quality));
    SetIcon(*this, inst.DataId);
}

}  // namespace GM
