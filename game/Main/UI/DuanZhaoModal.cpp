/*
 * Shows an item's next forging step and carries it out. Set stores the item and its starting
 * values, Refresh redraws the shared parts and branches to the weapon or equipment parts, and Ok
 * pays, upgrades, saves and opens the success display. The item is shared with the caller, so an
 * upgrade made here is visible there too.
 */
#include "Main/UI/DuanZhaoModal.h"

#include "Base/UI/CanvasUi.h"
#include "Base/UI/UIEventListener.h"
#include "Gen/CfgEquip.h"
#include "Main/Common/GameHelper.h"
#include "Main/Common/GameUtils.h"
#include "Main/UI/BuyModal.h"
#include "Main/UI/Common/MaterialCost.h"
#include "Main/UI/Common/ScreenTexts.h"
#include "Main/UI/Common/WeaponEffect.h"
#include "Main/UI/DuanZhaoSuccessModal.h"
#include "Save/GameRuntimeData.h"
#include "Save/WeaponInst.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace GM {

namespace st = ScreenTexts;

void DuanZhaoModal::Awake() {
    Bind("OnActiveModal", [this] { OnActiveModal(); });
    AddEventListener("Content/OkBtn")
        ->SetIgnoreButtonStatus()
        ->OnClick.AddListener([this](eng::GameObject*, eng::PointerEventData&) { Ok(); });
}

void DuanZhaoModal::Set(std::shared_ptr<EquipInst> equipInst) {
    _equipInst = std::move(equipInst);
    if (!_equipInst) return;
    // Taken here and not renewed by Refresh or Ok. With a maximum level of 20 at this point, steps
    // to 30 and then 40 open displays reading 20 to 30 and then 20 to 40.
    _oldMaxLevel = _equipInst->MaxLevel();
    _oldAttack = _equipInst->Attack;
    Refresh();
}

void DuanZhaoModal::OnActiveModal() {
    // The stone count may have changed while another modal lay on top, so it is read again.
    if (_equipInst) Refresh();
}

void DuanZhaoModal::Refresh() {
    if (!_equipInst) return;
    const EquipInst& e = *_equipInst;
    const bool top = e.IsQualityAndStarMax();
    // The disabled look does not stop a press by itself; Ok repeats the test before it spends
    // anything.
    st::Show(Child("Content/OkBtn/Disable"), top);
    st::SetId(Child("Content/OkBtn/Text"), top ? MaxCaption : OkCaption);
    if (e.Type == EquipTypeEnum::Weapon)
        RefreshWeapon();
    else
        RefreshEquip();
    if (eng::GameObject* stones = Child("Content/DuanZhaoShi"))
        if (auto* cost = stones->GetComponent<MaterialCost>())
            cost->SetCost(e.LevelUpQualityDuanZaoShi(),
                          GameRuntimeData::Instance().MaterialNum(MaterialInst::ID_DuanZhaoShi));
    const std::string row = "Content/LevelUpList/Viewport/Content/";
    st::SetText(Child(row + "1/Value1"), std::to_string(e.MaxLevel()));
    st::SetText(Child(row + "1/Value2"), std::to_string(e.NextMaxLevel()));
    st::SetText(Child(row + "2/Value1"), std::to_string(e.Attack));
    // The second value is a preview: attack 120 with a gain of 15 shows 120 and 135, while the
    // item stays unchanged.
    st::SetText(Child(row + "2/Value2"), std::to_string(e.Attack + e.LevelUpQualityAttackAdd()));
}

void DuanZhaoModal::RefreshWeapon() {
    // If the item is typed as a weapon but is not a WeaponInst, the weapon parts stay as they are.
    auto* weapon = dynamic_cast<WeaponInst*>(_equipInst.get());
    if (!weapon) return;
    const cfg::CfgWeapon& row = weapon->Weapon();
    if (eng::GameObject* list = Child("Content/JingHeList")) list->SetActive(true);
    eng::GameObject* content = Child("Content/JingHeList/Viewport/Content");
    // Emptied first, because each Refresh fills this list again and entries of the earlier pass
    // must not linger.
    if (content) ClearChild(content);
    auto banner = [this](const char* path) {
        eng::GameObject* go = Child(path);
        return go ? go->GetComponent<WeaponEffect>() : nullptr;
    };
    if (WeaponEffect* now = banner("Content/WeaponEffect1")) now->Set(row, weapon->Quality, weapon->QualityStar);
    if (WeaponEffect* next = banner("Content/WeaponEffect2"))
        next->Set(row, weapon->NextQuality(), weapon->NextQualityStar());
    if (content) GameUtils::SetWeaponJingHe(*weapon, content->GetTransform());
}

void DuanZhaoModal::RefreshEquip() {
    SetEquipIcon("Content/IconLeft", _equipInst->Quality, _equipInst->QualityStar);
    SetEquipIcon("Content/IconRight", _equipInst->NextQuality(), _equipInst->NextQualityStar());
}

// Draws one side of the comparison; path is its root, and the picture and name are found below it.
// Both sides show the same item picture, so only background, stars and name colour tell them
// apart. Quality 3 loads "Equip/bg3".
void DuanZhaoModal::SetEquipIcon(const char* path, int quality, int star) {
    const std::string base(path);
    if (auto* bg = ChildComponent<eng::Image>(base)) bg->SetSprite("Equip/bg" + std::to_string(quality));
    if (auto* image = ChildComponent<eng::Image>(base + "/Image")) {
        image->SetSprite("Equip/" + std::to_string(_equipInst->DataId));
        image->SetNativeSize();
    }
    eng::GameObject* name = Child(base + "/Name");
    st::SetId(name, _equipInst->Equip().Name);
    st::SetSuffix(name, WeaponEffect::StarSuffix(star));
    if (auto* text = name ? name->GetComponent<eng::Text>() : nullptr) GameHelper::SetQualityColor(*text, quality);
}

void DuanZhaoModal::Ok() {
    if (!_equipInst || _equipInst->IsQualityAndStarMax()) return;
    EquipInst& e = *_equipInst;
    GameRuntimeData& record = GameRuntimeData::Instance();
    const int cost = e.LevelUpQualityDuanZaoShi();
    // Payment comes before the upgrade, so a refusal leaves the item as it was.
    if (!record.CostMaterial(MaterialInst::ID_DuanZhaoShi, cost)) {
        // Offers just the shortfall: a cost of 10 with 4 stones held gives 6 missing, priced at 6
        // * 30 = 180.
        const int missing = cost - record.MaterialNum(MaterialInst::ID_DuanZhaoShi);
        BuyModal::Show(MaterialInst::ID_DuanZhaoShi, missing, missing * StonePriceZuanShi);
        return;
    }
    e.LevelUpQuality(true);
    // Saved before the display opens, so the paid step is kept even if the display cannot be
    // shown.
    record.OpSave();
    Base::UI::CanvasUi* canvas = Base::UI::CanvasUi::Instance();
    eng::GameObject* go = canvas ? canvas->ShowModal(SuccessPath) : nullptr;
    if (auto* success = go ? go->GetComponent<DuanZhaoSuccessModal>() : nullptr)
        success->Set(_equipInst, _oldMaxLevel, e.MaxLevel(), _oldAttack, e.Attack);
    else
        eng::Log::Error(std::string("DuanZhaoModal: ") + SuccessPath + " cannot be opened");
    // Runs whether or not the display opened, so that the modal moves on to the cost and preview
    // of the following step.
    Refresh();
}

}  // namespace GM
