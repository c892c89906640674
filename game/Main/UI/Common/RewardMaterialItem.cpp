/*
 * Fills one tile layout for several kinds of item, each setter choosing the background, icon,
 * count and detail screen for its kind. The setters show or hide the children they share, because
 * a tile may have held another kind before. Click handlers keep what they need by value or in a
 * shared copy, so they do not depend on the caller's object living on.
 */
#include "Main/UI/Common/RewardMaterialItem.h"

#include <memory>

#include "Base/UI/UIEventListener.h"
#include "Base/Util/TablesUtil.h"
#include "Gen/CfgMaterial.h"
#include "Gen/CfgWeapon.h"
#include "Main/Common/GameHelper.h"
#include "Main/Common/GameUtils.h"
#include "Main/Common/JingShiReward.h"
#include "Main/UI/Common/ScreenOpeners.h"
#include "Save/HouseEquipInst.h"
#include "Save/JingShiInst.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace GM {

namespace {
const cfg::Tables& T() { return Base::Util::TablesUtil::Tables(); }
}  // namespace

void RewardMaterialItem::SetBg(const std::string& path) {
    if (auto* bg = ChildComponent<eng::Image>("Bg")) bg->SetSprite(path);
}

void RewardMaterialItem::Set(const MaterialInst& materialInst, bool bCanClick, bool bNumX) {
    const int id = materialInst.DataId;
    // Weapons share the id range of materials, shifted by WeaponIDStart. With a start of 100000,
    // id 100007 is row 7 of the weapon table.
    const bool weapon = id >= MaterialInst::WeaponIDStart;
    eng::GameObject* num = Child("Num");
    if (weapon) {
        const auto* row = T().TbWeapon().GetOrDefault(id - MaterialInst::WeaponIDStart);
        // An id without a row still gets a background, that of quality 1.
        SetBg("Material/bg" + std::to_string(row ? row->Quality : 1));
        if (num) num->SetActive(false);
    } else {
        const auto* row = T().TbMaterial().GetOrDefault(id);
        SetBg("Material/bg" + std::to_string(row ? row->Quality : 1));
        if (auto* text = ChildComponent<eng::Text>("Num")) {
            // Num may have been hidden by an earlier weapon, crystal or device. It is not null
            // here, since its text was just found.
            num->SetActive(true);
            std::string label = bNumX ? "x" : "";
            label += GameHelper::FormatNum(materialInst.Num, 1);
            text->SetText(label);
        }
    }
    if (auto* icon = ChildComponent<eng::Image>("Icon")) {
        // SetJingShi hides the icon, so it has to be shown again.
        icon->GetGameObject()->SetActive(true);
        icon->SetSprite(GameUtils::MaterialSpritePath(id));
        icon->SetNativeSize();
        auto* rect = eng::RectTransform::Of(*icon->GetGameObject());
        // Only icons wider than 150 are reduced, to a width of 100 in proportion: 200 x 120
        // becomes 100 x 60, while a width of exactly 150 stays.
        if (rect && rect->SizeDelta().X > 150) {
            const eng::Vector2 s = rect->SizeDelta();
            rect->SetSizeDelta({100, s.Y * 100 / s.X});
        }
    }
    if (!bCanClick) return;
    // The row is looked up at the click; an id without one opens nothing.
    AddEventListener(GetGameObject())->OnClick.AddListener([id, weapon](eng::GameObject*, eng::PointerEventData&) {
        if (weapon) {
            if (const auto* row = T().TbWeapon().GetOrDefault(id - MaterialInst::WeaponIDStart))
                WeaponDetModal::Show(*row);
        } else if (const auto* row = T().TbMaterial().GetOrDefault(id)) {
            WuPinDetModal::Show(*row);
        }
    });
}

void RewardMaterialItem::SetJingShi(const JingShiReward& r) {
    // A reward without an instance leaves the tile as it was.
    if (r.Inst) SetJingShi(*r.Inst, r.Num);
}

void RewardMaterialItem::SetJingShi(const JingShiInst& inst, int num) {
    if (eng::GameObject* n = Child("Num")) {
        // A single crystal shows no count; the number appears from 2 up.
        n->SetActive(num > 1);
        if (auto* text = n->GetComponent<eng::Text>()) text->SetText(std::to_string(num));
    }
    if (eng::GameObject* icon = Child("Icon")) icon->SetActive(false);
    // The crystal's picture goes into the background, chosen by quality, which is why the icon is
    // hidden.
    if (auto* bg = ChildComponent<eng::Image>("Bg")) bg->SetSprite(GameUtils::JingShiIconPath(inst.Quality));
    // The copy keeps the crystal as it was at this call, so later changes to inst do not show in
    // the detail.
    auto shown = std::make_shared<JingShiInst>(inst);
    AddEventListener(GetGameObject())->OnClick.AddListener([shown](eng::GameObject*, eng::PointerEventData&) {
        JingShiDetModal::Show(*shown);
    });
}

void RewardMaterialItem::SetHouseEquip(const HouseEquipInst& inst) {
    if (eng::GameObject* n = Child("Num")) n->SetActive(false);
    if (auto* icon = ChildComponent<eng::Image>("Icon")) {
        icon->GetGameObject()->SetActive(true);
        // The icon path comes straight from the id, without a table lookup, and the icon keeps its
        // native size.
        icon->SetSprite("IconHE/" + std::to_string(inst.DataId));
        icon->SetNativeSize();
    }
    SetBg("Material/bg" + std::to_string(inst.Quality));
    auto shown = std::make_shared<HouseEquipInst>(inst);
    AddEventListener(GetGameObject())->OnClick.AddListener([shown](eng::GameObject*, eng::PointerEventData&) {
        HouseEquipDetModal::Show(*shown);
    });
}

}  // namespace GM
