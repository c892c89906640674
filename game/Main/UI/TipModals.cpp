/*
 * Opens the small prompts and fills them from table rows. Each Show goes through the shared Open
 * helper, and the unlock prompts then pass the row to Set, which writes the picture and, for
 * devices and weapons, the tap handler. The other prompts wire their controls in Awake.
 * OpenExitPrompt picks a prompt by its template path and reports whether it opened.
 */
#include "Main/UI/TipModals.h"

#include <memory>
#include <string>

#include "Base/UI/CanvasUi.h"
#include "Base/UI/UIEventListener.h"
#include "Base/Util/MyUtil.h"
#include "Base/Util/TablesUtil.h"
#include "Gen/Tables.h"
#include "Main/UI/Common/ScreenOpeners.h"
#include "Main/UI/Common/WebPages.h"
#include "SDK/TapTapManager.h"
#include "Save/HouseEquipInst.h"
#include "engine/core/GameObject.h"
#include "engine/io/Settings.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace GM {

namespace {

// Null when there is no canvas, when the modal does not open, or when the opened object carries no
// T. Only the first case is logged here.
template <class T>
T* Open(const char* path) {
    Base::UI::CanvasUi* canvas = Base::UI::CanvasUi::Instance();
    if (!canvas) {
        eng::Log::Error(std::string("no screen manager to open ") + path);
        return nullptr;
    }
    eng::GameObject* go = canvas->ShowModal(path);
    return go ? go->GetComponent<T>() : nullptr;
}

eng::Image* IconAt(const Base::UI::BaseUi& ui, const char* path) {
    auto* image = ui.ChildComponent<eng::Image>(path);
    if (!image) eng::Log::Error(std::string("prompt: no image at \"") + path + "\"");
    return image;
}

}  // namespace

// ---- The unlock prompts ----

TipUnlockHouseEquipModal* TipUnlockHouseEquipModal::Show(const cfg::CfgHouseEquip& houseEquip) {
    auto* modal = Open<TipUnlockHouseEquipModal>(TemplatePath);
    if (modal) modal->Set(houseEquip);
    return modal;
}

void TipUnlockHouseEquipModal::Set(const cfg::CfgHouseEquip& houseEquip) {
    // Stored before the icon check, so the id is kept even when the template has no icon.
    _id = houseEquip.Id;
    eng::Image* icon = IconAt(*this, "Content/IconBg/Icon");
    if (!icon) return;
    icon->SetSprite("IconHE/" + std::to_string(houseEquip.Id));
    MyUtil::ImageFitParent(*icon, IconWidth);
    // The handler captures a copy of the id, so it depends neither on this modal nor on the table
    // row reference.
    const int id = _id;
    // Set can run more than once on the same modal. Without the removal, each earlier listener
    // would stay and one tap would open several details.
    GetOrAddEventListener(icon->GetGameObject())->OnClick.RemoveAllListeners();
    GetOrAddEventListener(icon->GetGameObject())->OnClick.AddListener([id](eng::GameObject*, eng::PointerEventData&) {
        // Shown only: a new quality-1 record that nothing keeps.
        HouseEquipDetModal::Show(std::make_shared<HouseEquipInst>(id, 1), ShowType::Reward);
    });
}

TipUnlockWeaponModal* TipUnlockWeaponModal::Show(const cfg::CfgWeapon& weapon) {
    auto* modal = Open<TipUnlockWeaponModal>(TemplatePath);
    if (modal) modal->Set(weapon);
    return modal;
}

void TipUnlockWeaponModal::Set(const cfg::CfgWeapon& weapon) {
    _id = weapon.Id;
    eng::Image* icon = IconAt(*this, "Content/Icon");
    if (!icon) return;
    // The large picture has a name of its own: weapon 7 uses "Weapon/7big".
    icon->SetSprite("Weapon/" + std::to_string(weapon.Id) + "big");
    // Must follow SetSprite, because the native size is taken from the sprite currently set.
    icon->SetNativeSize();
    const int id = _id;
    GetOrAddEventListener(icon->GetGameObject())->OnClick.RemoveAllListeners();
    GetOrAddEventListener(icon->GetGameObject())->OnClick.AddListener([id](eng::GameObject*, eng::PointerEventData&) {
        // Goes through the overload by id, which looks the row up again and logs an id that is not
        // in the table.
        WeaponDetModal::Show(id);
    });
}

TipUnlockSkillModal* TipUnlockSkillModal::Show(const cfg::CfgSkill& skill) {
    auto* modal = Open<TipUnlockSkillModal>(TemplatePath);
    if (modal) modal->Set(skill);
    return modal;
}

void TipUnlockSkillModal::Set(const cfg::CfgSkill& skill) {
    // This prompt has no tap handler, so a missing icon is logged and nothing else is left to do.
    if (eng::Image* icon = IconAt(*this, "Content/Icon")) icon->SetSprite("Skill/" + std::to_string(skill.Id));
}

// ---- The review request ----

TipPingLunModal* TipPingLunModal::Show() { return Open<TipPingLunModal>(TemplatePath); }

void TipPingLunModal::Awake() {
    AddEventListener("Content/OkBtn")->OnClick.AddListener([](eng::GameObject*, eng::PointerEventData&) {
        // The acceptance is stored before the review page is opened, so it is recorded whatever
        // happens on that page.
        eng::Settings::SetInt(SettingKey, 1);
        Base::Util::TapTapManager::Sdk().OpenReviewPage();
        if (Base::UI::CanvasUi* canvas = Base::UI::CanvasUi::Instance()) canvas->CloseModal();
    });
}

void TipPingLunModal::Start() {
    // Hides the reward block whatever state the template gives it.
    if (eng::GameObject* reward = Child("Content/Reward")) reward->SetActive(false);
}

// ---- Get stronger, and the self-opening text ----

TipBianQiangModal* TipBianQiangModal::Show() { return Open<TipBianQiangModal>(TemplatePath); }

void TipBianQiangModal::Awake() {
    AddEventListener("Content/List/DescTap2")->OnClick.AddListener([](eng::GameObject*, eng::PointerEventData&) {
        WebPages::Open(WebPages::CommunityKey);
    });
}

void TipTapBuyModal::Awake() {
    // The handler needs the modal itself to read the text, so it holds a handle and does nothing
    // once the modal is gone.
    eng::Handle<TipTapBuyModal> self(this);
    AddEventListener("Content/Desc/Text2")->OnClick.AddListener([self](eng::GameObject*, eng::PointerEventData&) {
        TipTapBuyModal* modal = self.Get();
        // The address is the label's own text, read at the moment of the tap, so a text changed
        // after Awake is the one that opens.
        auto* text = modal ? modal->ChildComponent<eng::Text>("Content/Desc/Text2") : nullptr;
        // Only http and https addresses open, without a shell.
        if (text && !eng::Application::OpenURL(text->GetText()))
            eng::Log::Warning("TipTapBuyModal: \"" + text->GetText() + "\" is not a web address");
    });
}

// ---- The battle's exit prompts ----

bool OpenExitPrompt(const std::string& path, int rowId) {
    const auto& tables = Base::Util::TablesUtil::Tables();
    if (path == TipUnlockHouseEquipModal::TemplatePath) {
        const cfg::CfgHouseEquip* row = tables.TbHouseEquip().GetOrDefault(rowId);
        // False covers both a missing row and a prompt that did not open; the missing row is not
        // logged here.
        return row && TipUnlockHouseEquipModal::Show(*row);
    }
    if (path == TipUnlockWeaponModal::TemplatePath) {
        const cfg::CfgWeapon* row = tables.TbWeapon().GetOrDefault(rowId);
        return row && TipUnlockWeaponModal::Show(*row);
    }
    // The review request has no table row, so rowId is ignored.
    if (path == TipPingLunModal::TemplatePath) return TipPingLunModal::Show() != nullptr;
    // Reached by every other path, including those of the skill prompt and the hint prompts in
    // this module, which are not exit prompts.
    eng::Log::Error("no exit prompt \"" + path + "\"");
    return false;
}

}  // namespace GM
