/*
 * Shows one device with its values and affixes, and mounts, unmounts or levels it. Both Show
 * overloads end in Set, which stores the shared device and the show type and calls Refresh;
 * Refresh draws everything from the device's present state and hands the affix rows to
 * RefreshSkills. The show type decides what is offered: only Normal leaves the action buttons
 * visible, and Reward hides the affixes. Equip, UnEquip and LevelUp check their conditions again
 * before they act, while reset, re-roll and replace open further dialogs that get the same shared
 * device.
 */
#include "Main/UI/HouseEquipDetModal.h"

#include <string>
#include <vector>

#include "Base/UI/CanvasUi.h"
#include "Base/UI/UIEventListener.h"
#include "Base/UI/UiSound.h"
#include "Base/Util/FloatNumeric.h"
#include "Base/Util/MyUtil.h"
#include "Base/Util/TablesUtil.h"
#include "Base/Util/TipHook.h"
#include "Base/i18n/I18NTextMeshProUGUI.h"
#include "Base/i18n/I18NTranslation.h"
#include "Gen/CfgHouseEquip.h"
#include "Gen/CfgHouseEquipSkill.h"
#include "Main/Common/GameUtils.h"
#include "Main/UI/BuyJinBiModal.h"
#include "Main/UI/Common/HouseEquipItem.h"
#include "Main/UI/Common/MaterialCost.h"
#include "Main/UI/Common/ScreenTexts.h"
#include "Main/UI/HouseEquipReplaceModal.h"
#include "Main/UI/HouseEquipResetModal.h"
#include "Main/UI/HouseEquipResetSkillModal.h"
#include "Main/UI/HouseParts.h"
#include "Main/UI/WuPinDetModal.h"
#include "Save/GameRuntimeData.h"
#include "engine/core/GameObject.h"
#include "engine/io/Settings.h"
#include "engine/log/Log.h"
#include "engine/res/Template.h"
#include "engine/ui/Image.h"

namespace GM {

namespace st = ScreenTexts;

namespace {

// Null when the table has no row for the device; callers must test for it.
const cfg::CfgHouseEquip* RowOf(const HouseEquipInst& device) {
    return Base::Util::TablesUtil::Tables().TbHouseEquip().GetOrDefault(device.DataId);
}

// The player's own record of a device with that id, in the bag or mounted.
HouseEquipInstPtr Owned(const std::string& id) {
    // Devices without an id must not be taken for one another, so an empty id matches nothing.
    if (id.empty()) return nullptr;
    GameRuntimeData& record = GameRuntimeData::Instance();
    for (const auto& d : record.HouseEquipInsts)
        if (d && d->Id == id) return d;
    for (const auto& slot : record.HousePartInsts)
        if (slot && slot->EquipInst && slot->EquipInst->Id == id) return slot->EquipInst;
    return nullptr;
}

}  // namespace

HouseEquipDetModal* HouseEquipDetModal::Show(const HouseEquipInst& inst) {
    // An owned device is shown through the player's own object, so the buttons act on the real
    // record. Any other is copied, so the modal does not depend on the caller's object, and is
    // shown as a reward without buttons.
    if (HouseEquipInstPtr own = Owned(inst.Id)) return Show(own, ShowType::Normal);
    return Show(std::make_shared<HouseEquipInst>(inst), ShowType::Reward);
}

HouseEquipDetModal* HouseEquipDetModal::Show(HouseEquipInstPtr inst, ShowType showType) {
    auto* modal = HouseParts::ShowModal<HouseEquipDetModal>(TemplatePath);
    if (modal) modal->Set(std::move(inst), showType);
    return modal;
}

// Affixes 5 to 7 have plain numbers as values; all others are shown as percentages.
bool HouseEquipDetModal::IsSkillNumberShow(int skillId) { return skillId >= 5 && skillId <= 7; }

std::string HouseEquipDetModal::SkillValueText(int skillId, float value) {
    // Halves go to the even neighbour: 2.5 gives "2" and 3.5 gives "4".
    if (IsSkillNumberShow(skillId)) return std::to_string(Base::Util::RoundHalfEven(static_cast<double>(value)));
    return MyUtil::ToPercentShow(value);
}

void HouseEquipDetModal::Awake() {
    // The reset and re-roll dialogs work on the same device, so the numbers drawn here can be out
    // of date when the modal becomes active again; the handler draws them anew.
    Bind("OnActiveModal", [this] { OnActiveModal(); });
    // The last argument keeps or drops the listener's own sound. Equip, UnEquip and LevelUp play
    // theirs according to the outcome; OpenReset plays none and keeps the listener's.
    auto on = [this](const char* path, void (HouseEquipDetModal::*action)(), bool sound) {
        AddEventListener(path)->SetPlayAudioEffect(sound)->OnClick.AddListener(
            [this, action](eng::GameObject*, eng::PointerEventData&) { (this->*action)(); });
    };
    on("Content/UpBtn", &HouseEquipDetModal::Equip, false);
    on("Content/DownBtn", &HouseEquipDetModal::UnEquip, false);
    on("Content/LevelUpBtn", &HouseEquipDetModal::LevelUp, false);
    on("Content/Reset", &HouseEquipDetModal::OpenReset, true);
    AddEventListener("Content/HaoCai")->OnClick.AddListener([](eng::GameObject*, eng::PointerEventData&) {
        WuPinDetModal::Show(HouseEquipInst::ZuJianMaterialId);
    });
}

void HouseEquipDetModal::Start() {
    if (eng::Settings::GetInt(HelpKey) == 0) st::Show(Child("Help"), true);
}

void HouseEquipDetModal::Set(HouseEquipInstPtr inst, ShowType showType) {
    _equipInst = std::move(inst);
    _showType = showType;
    // A null device is stored as well, which is why the other methods test _equipInst before they
    // use it.
    if (!_equipInst) return;
    // The name depends only on the table row and does not change with level or affixes, so it is
    // set once here and not in Refresh.
    if (const auto* row = RowOf(*_equipInst)) st::SetId(Child("Content/Name"), row->Name);
    Refresh();
}

void HouseEquipDetModal::OnActiveModal() {
    if (_equipInst) Refresh();
}

void HouseEquipDetModal::Refresh() {
    if (!_equipInst) return;
    HouseEquipInst& d = *_equipInst;
    auto* tile = Child("Content/EquipItem") ? Child("Content/EquipItem")->GetComponent<HouseEquipItem>() : nullptr;
    if (tile) tile->Set(&d);
    const cfg::CfgHouseEquip* row = RowOf(d);
    if (!row) {
        // The record repairs such entries on load; until then only the frame shows.
        eng::Log::Error("HouseEquipDetModal: device " + std::to_string(d.DataId) + " has no table row");
        st::Show(Child("Content/EquipItem/Icon"), false);
        for (const char* path :
             {"Content/Health", "Content/Attack", "Content/RealAttack", "Content/Desc", "Content/SkillList/NoTip",
              "Content/UpBtn", "Content/DownBtn", "Content/LevelUpBtn", "Content/HaoCai", "Content/Reset"})
            st::Show(Child(path), false);
        if (eng::GameObject* list = Child(SkillListPath)) ClearChild(list);
        return;
    }
    const bool mounted = HouseParts::SlotOf(d) != nullptr;
    st::SetSuffix(Child("Content/Level"), " " + std::to_string(d.Level));
    // Type 3 is the kind that MountTarget puts on HeXin. It shows health, and all other types show
    // the two attack values, so one set of fields is hidden.
    const bool core = row->Type == 3;
    st::Show(Child("Content/Health"), core);
    st::Show(Child("Content/Attack"), !core);
    st::Show(Child("Content/RealAttack"), !core);
    if (core) {
        st::SetSuffix(Child("Content/Health"), " " + std::to_string(d.Health));
    } else {
        st::SetSuffix(Child("Content/Attack"), " " + std::to_string(d.Attack));
        st::SetSuffix(Child("Content/RealAttack"), " " + MyUtil::ToPercentShow(d.InheritAttackPct()));
    }
    if (auto* desc = st::Translated(Child("Content/Desc"))) {
        // The parameters are set before the text id, so they are already in place when the id
        // selects the text they belong to.
        desc->SetParamArr(d.ParamsShow());
        desc->SetID(row->Desc);
    }
    // The hint for a device without affixes would be wrong for a reward, whose affixes are hidden
    // behind placeholder rows.
    st::Show(Child("Content/SkillList/NoTip"), _showType == ShowType::Normal && d.SkillIds.empty());
    RefreshSkills(*row);
    // The two buttons exclude each other: a mounted device can only be taken down, any other only
    // put up.
    st::Show(Child("Content/UpBtn"), !mounted);
    st::Show(Child("Content/DownBtn"), mounted);

    // A level without a row has no costs: the button stays covered.
    const bool hasCosts = HouseEquipInst::LevelUpInfo(d.Level) != nullptr;
    GameRuntimeData& record = GameRuntimeData::Instance();
    if (auto* cost = Child("Content/HaoCai") ? Child("Content/HaoCai")->GetComponent<MaterialCost>() : nullptr)
        cost->SetCost(hasCosts ? d.LevelUpTuZhi() : 0, record.MaterialNum(HouseEquipInst::ZuJianMaterialId));
    // Without a cost row there is no price to ask for, so a dash stands in its place.
    st::SetText(Child("Content/LevelUpBtn/JinBi/Num"), hasCosts ? std::to_string(d.LevelUpJingBi()) : "-");
    st::Show(Child("Content/LevelUpBtn/Disable"), !hasCosts || !d.IsLevelUpMaterialEnough());

    // Must stay after the lines that show the mount buttons, or those would turn them on again for
    // a reward or a device opened from the compose list.
    if (_showType != ShowType::Normal)
        for (const char* path :
             {"Content/DownBtn", "Content/UpBtn", "Content/LevelUpBtn", "Content/HaoCai", "Content/Reset"})
            st::Show(Child(path), false);
}

void HouseEquipDetModal::RefreshSkills(const cfg::CfgHouseEquip& row) {
    eng::GameObject* list = Child(SkillListPath);
    if (!list) {
        eng::Log::Error(std::string("HouseEquipDetModal: no \"") + SkillListPath + "\"");
        return;
    }
    // The method runs on every Refresh, so the rows of the last run are removed first or they
    // would pile up.
    ClearChild(list);
    auto prefab = LoadPrefab(SkillItemPath);
    if (!prefab) return;
    auto at = [](eng::GameObject* item, const char* path) {
        eng::Transform* t = item->GetTransform().TryFind(path);
        return t ? t->GetGameObject() : nullptr;
    };
    // A reward gets a fixed number of rows whatever its SkillIds hold, so the rows give away
    // neither the affixes nor their count.
    if (_showType == ShowType::Reward) {
        for (int i = 0; i < RewardRows; ++i) {
            eng::GameObject* item = prefab->Instantiate(&list->GetTransform());
            if (!item) continue;
            if (auto* desc = st::Translated(at(item, "Desc"))) {
                desc->SetPrefix("?");
                desc->SetID("");
            }
            st::Show(at(item, "ResetBtn"), false);
        }
        return;
    }
    // Refresh, which calls this, has already made sure that the device is set.
    const HouseEquipInst& d = *_equipInst;
    for (int i = 0; i < static_cast<int>(d.SkillIds.size()); ++i) {
        const int id = d.SkillIds[i];
        eng::GameObject* item = prefab->Instantiate(&list->GetTransform());
        if (!item) continue;
        if (eng::GameObject* icon = at(item, "Icon"))
            if (auto* image = icon->GetComponent<eng::Image>()) {
                image->SetSprite("IconHE/skillType" + std::to_string(row.Type));
                image->SetNativeSize();
            }
        // An affix without a row is logged and its text left as the prefab has it, and the
        // remaining affixes are still drawn.
        const auto* skill = Base::Util::TablesUtil::Tables().TbHouseEquipSkill().GetOrDefault(id);
        if (auto* desc = st::Translated(at(item, "Desc"))) {
            if (skill) {
                desc->SetParamArr({SkillValueText(id, d.SkillParam(id))});
                desc->SetID(skill->Desc);
            } else {
                eng::Log::Error("HouseEquipDetModal: affix " + std::to_string(id) + " has no table row");
            }
        }
        // The button carries the position in SkillIds and not the affix id, because that is what
        // the re-roll dialog is given. Refresh rebuilds the rows, so position and row stay in
        // step.
        AddEventListener(at(item, "ResetBtn"))
            ->OnClick.AddListener([this, i](eng::GameObject*, eng::PointerEventData&) { OpenResetSkill(i); });
    }
}

void HouseEquipDetModal::Close() {
    if (Base::UI::CanvasUi* canvas = Base::UI::CanvasUi::Instance()) canvas->CloseModal(GetGameObject());
}

// ---- mounting ----

HousePartInst* HouseEquipDetModal::MountTarget(int type) {
    // Types 1 and 3 each have a single place, JiGuan and HeXin. The slot is returned even when it
    // holds a device, so HousePartInst::Equip also gets called on an occupied slot.
    if (type == 1 || type == 3) {
        const HousePartEnum part = type == 1 ? HousePartEnum::JiGuan : HousePartEnum::HeXin;
        HousePartInst* slot = HouseParts::Slot(part);
        if (!slot) HouseParts::ShowLockedTip(part);
        return slot;
    }
    // All other types go on one of the two PaoTa places. With both unlocked the left is filled
    // first, then the right; with both full the replace dialog takes over. With one unlocked that
    // one is returned, occupied or not, and with none the tip for the left one shows.
    HousePartInst* left = HouseParts::Slot(HousePartEnum::LeftPaoTa);
    HousePartInst* right = HouseParts::Slot(HousePartEnum::RightPaoTa);
    if (left && right) {
        if (!left->HasEquip()) return left;
        if (!right->HasEquip()) return right;
        if (auto* replace = HouseParts::ShowModal<HouseEquipReplaceModal>(HouseEquipReplaceModal::TemplatePath))
            replace->Set(_equipInst);
        // Null tells Equip to stop without a word of its own, because the dialog or the tip is
        // already on screen.
        return nullptr;
    }
    if (left) return left;
    if (right) return right;
    HouseParts::ShowLockedTip(HousePartEnum::LeftPaoTa);
    return nullptr;
}

void HouseEquipDetModal::Equip() {
    if (!_equipInst || _showType != ShowType::Normal) return;
    const cfg::CfgHouseEquip* row = RowOf(*_equipInst);
    if (!row) return;
    GameRuntimeData& record = GameRuntimeData::Instance();
    // Tested before the help is marked as done, so a device whose level is not passed yet leaves
    // the help for a later press.
    if (!record.IsLevelPass(row->UnlockLevel)) {
        Base::Util::TipHook::ShowTip(HouseParts::WithValue("1128", row->UnlockLevel));
        return;
    }
    // The same key makes Start show the help, so the help does not come back after the first press
    // that gets this far, even if no place is found for the device.
    if (eng::Settings::GetInt(HelpKey) == 0) {
        eng::Settings::SetInt(HelpKey, 1);
        GameUtils::PlayRandomDfy();
    }
    st::Show(Child("Help"), false);
    HousePartInst* target = MountTarget(row->Type);
    // The modal stays open when there is no target, and only a real mounting plays the sound and
    // closes it.
    if (!target) return;
    Base::UI::UiSound::Play(EquipSound, false);
    target->Equip(_equipInst);
    Close();
}

void HouseEquipDetModal::UnEquip() {
    if (!_equipInst || _showType != ShowType::Normal) return;
    // The slot is looked up at the moment of the press and not taken from what Refresh drew, so a
    // device that is no longer mounted leaves everything as it is.
    HousePartInst* slot = HouseParts::SlotOf(*_equipInst);
    if (!slot) return;
    Base::UI::UiSound::Play(EquipSound, false);
    slot->UnEquip();
    Close();
}

// ---- level-up, reset and re-roll ----

void HouseEquipDetModal::LevelUp() {
    if (!_equipInst || _showType != ShowType::Normal) return;
    HouseEquipInst& d = *_equipInst;
    // Both rows are needed: the one of the present level gives the price, and the one of the next
    // level must exist for the device to rise to it.
    if (d.Level >= HouseEquipInst::MaxLevelCap || !HouseEquipInst::LevelUpInfo(d.Level) ||
        !HouseEquipInst::LevelUpInfo(d.Level + 1)) {
        Base::UI::UiSound::Play(Base::UI::UiSound::Click, false);
        return;
    }
    GameRuntimeData& record = GameRuntimeData::Instance();
    // Material and gold are both tested before either is taken. Taking one first and then failing
    // on the other would cost the player something without a level.
    if (record.MaterialNum(HouseEquipInst::ZuJianMaterialId) < d.LevelUpTuZhi()) {
        Base::Util::TipHook::ShowTip(Base::Util::i18n::I18NTranslation::FormatText("777"));
        return;
    }
    // Too little gold opens the purchase dialog in place of a tip; the level-up has to be pressed
    // again afterwards.
    if (record.JinBi < d.LevelUpJingBi()) {
        BuyJinBiModal::Show();
        return;
    }
    Base::UI::UiSound::Play(LevelUpSound, false);
    // Both prices are read from the present level, so they must be paid before d.LevelUp() moves
    // the device on to the next price.
    record.CostJinBi(d.LevelUpJingBi());
    record.CostMaterial(HouseEquipInst::ZuJianMaterialId, d.LevelUpTuZhi());
    d.LevelUp();
    // One save after all three changes keeps payment and new level together in the stored record.
    record.OpSave();
    Refresh();
}

void HouseEquipDetModal::OpenReset() {
    if (!_equipInst) return;
    // The dialog gets the shared pointer and not a copy, so what it resets is the device shown
    // here.
    if (auto* reset = HouseParts::ShowModal<HouseEquipResetModal>(HouseEquipResetModal::TemplatePath))
        reset->Set(_equipInst);
}

// skillIndex is a position in SkillIds, counted from 0, and not an affix id.
void HouseEquipDetModal::OpenResetSkill(int skillIndex) {
    if (!_equipInst) return;
    if (auto* reroll = HouseParts::ShowModal<HouseEquipResetSkillModal>(HouseEquipResetSkillModal::TemplatePath))
        reroll->Set(_equipInst, skillIndex);
}

}  // namespace GM
