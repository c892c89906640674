/*
 * Shows one mercenary record and carries out its unlock, stage-up and level-up. Set stores the
 * record and Refresh redraws the whole modal from it, choosing between the owned and the not-owned
 * controls. Each action checks its conditions, takes the cost, changes the record, saves and then
 * calls Refresh. The record held may be a temporary one, so unlocking, by shards or by advert,
 * replaces it with the player's own.
 */
#include "Main/UI/YongBingDetModal.h"

#include <string>
#include <vector>

#include "Base/UI/CanvasUi.h"
#include "Base/UI/UIEventListener.h"
#include "Base/UI/UiSound.h"
#include "Base/Util/MyUtil.h"
#include "Base/Util/TablesUtil.h"
#include "Base/Util/TipHook.h"
#include "Base/i18n/I18NTextMeshProUGUI.h"
#include "Base/i18n/I18NTranslation.h"
#include "Gen/CfgYongBing.h"
#include "Gen/NumberText.h"
#include "Gen/Tables.h"
#include "Main/Common/GameUtils.h"
#include "Main/UI/Common/AdProgressBtn.h"
#include "Main/UI/Common/MaterialCost.h"
#include "Main/UI/Common/ScreenTexts.h"
#include "Main/UI/Common/YongBingItem.h"
#include "Main/UI/HouseParts.h"
#include "Main/UI/WuPinDetModal.h"
#include "Save/GameRuntimeData.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"

namespace GM {

namespace st = ScreenTexts;
using Base::Util::i18n::I18NTranslation;
using ScreenTexts::Under;

namespace {

void Tip(const char* id) { Base::Util::TipHook::ShowTip(I18NTranslation::FormatText(id)); }

void SetSprite(eng::GameObject* go, const std::string& path) {
    if (auto* image = go ? go->GetComponent<eng::Image>() : nullptr) image->SetSprite(path);
}

void SetCost(eng::GameObject* go, int cost, int own) {
    if (auto* widget = go ? go->GetComponent<MaterialCost>() : nullptr) widget->SetCost(cost, own);
}

const cfg::CfgYongBing* RowOf(int id) { return Base::Util::TablesUtil::Tables().TbYongBing().GetOrDefault(id); }

// Looks a column up by its built name: i = 2 with "Name" reads "Skill2Name". A missing column
// gives the text id "0".
std::string SkillField(const cfg::CfgYongBing& row, int i, const char* what) {
    const std::string* text = row.StringField("Skill" + std::to_string(i) + what);
    return text ? *text : "0";
}

}  // namespace

// Returns null when the modal could not be shown; the record is then not used.
YongBingDetModal* YongBingDetModal::Show(YongBingInstPtr yongBingInst) {
    auto* modal = HouseParts::ShowModal<YongBingDetModal>(TemplatePath);
    if (modal) modal->Set(std::move(yongBingInst));
    return modal;
}

void YongBingDetModal::Awake() {
    auto on = [this](const char* path, void (YongBingDetModal::*action)()) {
        // The default press sound is off because each action plays its own, which differs between
        // success and refusal.
        AddEventListener(path)->SetPlayAudioEffect(false)->OnClick.AddListener(
            [this, action](eng::GameObject*, eng::PointerEventData&) { (this->*action)(); });
    };
    on("Content/UnlockBtn", &YongBingDetModal::Unlock);
    on("Content/StageUpBtn", &YongBingDetModal::StageUp);
    on("Content/LevelUpBtn", &YongBingDetModal::LevelUp);
    auto detail = [this](const char* path, bool levelMaterial) {
        AddEventListener(path)->OnClick.AddListener([this, levelMaterial](eng::GameObject*, eng::PointerEventData&) {
            if (!_yongBingInst) return;
            // The shard id is read at the press, since the listener is added once while the record
            // shown can change later.
            WuPinDetModal::Show(levelMaterial ? YongBingInst::LevelUpMaterialId
                                              : _yongBingInst->StageUpCostMaterialId());
        });
    };
    detail("Content/StageUpCost", false);
    detail("Content/UnlockCost", false);
    detail("Content/LevelUpCost", true);
    if (auto* ad = ChildComponent<AdProgressBtn>("Content/AdProgressBtn")) {
        // The callback is kept by the button, so it holds a handle rather than a bare pointer and
        // does nothing once the modal is gone.
        eng::Handle<YongBingDetModal> self(this);
        ad->Set([self] {
            YongBingDetModal* modal = self.Get();
            if (!modal || !modal->_yongBingInst) return;
            // Once the player has this mercenary, the temporary record gives way to the owned one;
            // otherwise Owned would stay false and the unlock controls would remain.
            if (YongBingInstPtr own = GameRuntimeData::Instance().YongBingInst(modal->_yongBingInst->Id))
                modal->_yongBingInst = own;
            modal->Refresh();
        });
    }
}

void YongBingDetModal::OnEnable() {
    if (Base::UI::CanvasUi* canvas = Base::UI::CanvasUi::Instance()) {
        eng::Handle<YongBingDetModal> self(this);
        // The id is kept so that OnDisable can remove exactly this listener; without that, each
        // reopening would add one more.
        _clickAnySubscription =
            canvas->OnClickAny.AddListener([self](eng::GameObject* gb, eng::PointerEventData& data) {
                if (YongBingDetModal* modal = self.Get()) modal->OnClickAny(gb, data);
            });
    }
}

void YongBingDetModal::OnDisable() {
    if (Base::UI::CanvasUi* canvas = Base::UI::CanvasUi::Instance())
        if (_clickAnySubscription >= 0) canvas->OnClickAny.RemoveListener(_clickAnySubscription);
    // -1 means not subscribed, so a second OnDisable removes nothing.
    _clickAnySubscription = -1;
}

void YongBingDetModal::OnClickAny(eng::GameObject*, eng::PointerEventData&) {
    st::Show(Child("Content/SkillDesc"), false);
}

void YongBingDetModal::Set(YongBingInstPtr yongBingInst) {
    _yongBingInst = std::move(yongBingInst);
    Refresh();
}

// Compares the record itself, not its id: a temporary record counts as not owned even if the
// player has a mercenary with the same id.
bool YongBingDetModal::Owned() const {
    if (!_yongBingInst) return false;
    const auto& list = GameRuntimeData::Instance().YongBingInsts;
    return std::find(list.begin(), list.end(), _yongBingInst) != list.end();
}

// With no record, or no table row for its id, it returns early and the widgets keep what they
// showed before.
void YongBingDetModal::Refresh() {
    if (!_yongBingInst) return;
    YongBingInst& y = *_yongBingInst;
    const cfg::CfgYongBing* row = RowOf(y.Id);
    if (!row) {
        eng::Log::Error("YongBingDetModal: mercenary " + std::to_string(y.Id) + " has no table row");
        return;
    }
    GameRuntimeData& record = GameRuntimeData::Instance();
    const bool owned = Owned();
    const int shardId = y.StageUpCostMaterialId();
    // The same shards pay for the unlock and for each stage-up, so one count serves both cost
    // widgets.
    const int shards = record.MaterialNum(shardId);
    for (const char* path : {"Content/StageUpBtn", "Content/LevelUpBtn", "Content/StageUpCost", "Content/LevelUpCost"})
        st::Show(Child(path), owned);
    st::Show(Child("Content/UnlockBtn"), !owned);
    st::Show(Child("Content/UnlockCost"), !owned);
    if (!owned) SetCost(Child("Content/UnlockCost"), row->CostSuipian, shards);
    // For mercenaries 1 and 2 the advert button replaces the shard unlock until they are owned;
    // mercenary 2 uses the goods id "yb2". The unlock controls were switched on above for any
    // mercenary not owned, so hiding them has to come after that.
    const bool advert = !owned && (y.Id == 1 || y.Id == 2);
    st::Show(Child("Content/AdProgressBtn"), advert);
    if (advert) {
        if (auto* ad = ChildComponent<AdProgressBtn>("Content/AdProgressBtn")) {
            ad->SetGoodsId("yb" + std::to_string(y.Id));
            ad->Refresh();
        }
        st::Show(Child("Content/UnlockBtn"), false);
        st::Show(Child("Content/UnlockCost"), false);
    }

    if (eng::GameObject* tile = Child("Content/YongBing"))
        if (auto* item = tile->GetComponent<YongBingItem>()) item->Set(y);
    st::SetSuffix(Child("Content/Level"), " " + std::to_string(y.Level));
    st::SetSuffix(Child("Content/Attack"), " " + std::to_string(y.Attack));
    st::SetSuffix(Child("Content/RealAttack"), " " + MyUtil::ToPercentShow(y.InheritAttackPct()));
    // The Disable overlays only show the state. LevelUp and StageUp check again for themselves
    // when pressed.
    st::Show(Child("Content/LevelUpBtn/Disable"), !y.CanLevelUp());
    st::Show(Child("Content/StageUpBtn/Disable"), y.IsStageUpMax());
    st::SetId(Child("Content/LevelUpBtn/Text"), y.Level < YongBingInst::MaxLevel ? "647" : "1023");
    if (auto* stage =
            Child("Content/StageUpBtn")
                ? Child("Content/StageUpBtn")->GetComponentInChildren<Base::Util::i18n::I18NTextMeshProUGUI>(true)
                : nullptr)
        stage->SetID(y.IsStageUpMax() ? "1023" : "648");

    const std::string shardSprite = GameUtils::MaterialSpritePath(shardId);
    SetSprite(Child("Content/StageUpCost/Icon"), shardSprite);
    SetSprite(Child("Content/UnlockCost/Icon"), shardSprite);
    if (owned) {
        // The top stage and level have no cost rows: their widgets show 0.
        SetCost(Child("Content/StageUpCost"), y.IsStageUpMax() ? 0 : y.StageUpCostMaterial(), shards);
        // At level 200 the cost lookups are skipped and both the material and the gold show 0.
        const bool top = y.Level >= YongBingInst::MaxLevel;
        SetCost(Child("Content/LevelUpCost"), top ? 0 : y.LevelUpCostMaterial(),
                record.MaterialNum(YongBingInst::LevelUpMaterialId));
        st::SetText(Child("Content/LevelUpBtn/JinBi/Num"), std::to_string(top ? 0 : y.LevelUpCostJinBi()));
    }
    RefreshSkills();
}

// The old items are cleared before the six are built again, because every Refresh comes through
// here and would otherwise append six more.
void YongBingDetModal::RefreshSkills() {
    eng::GameObject* list = Child("Content/SkillList");
    if (!list) return;
    ClearChild(list);
    auto prefab = LoadPrefab(SkillItemPath);
    if (!prefab) return;
    for (int i = 1; i <= SkillCount; ++i) {
        eng::GameObject* item = prefab->Instantiate(&list->GetTransform());
        if (!item) continue;
        SetSprite(item, "SkillYb/" + std::to_string(_yongBingInst->Id) + "_" + std::to_string(i));
        // Skill i opens at quality i: at quality 2, skills 1 and 2 are open and 3 to 6 show the
        // lock. A locked skill can still be pressed to read its description.
        st::Show(Under(*item, "Lock"), _yongBingInst->Quality < i);
        AddEventListener(item)->SetPlayAudioEffect(false)->OnClick.AddListener(
            [this, i](eng::GameObject*, eng::PointerEventData&) { ShowSkill(i); });
    }
}

// Fills the popup for a skill index from 1 to 6. Only skills 1 and 2 have a name and parameters
// here; from 3 on the name id is "0" and the parameter list stays empty, which also replaces the
// values of a skill shown earlier.
void YongBingDetModal::ShowSkill(int index) {
    if (!_yongBingInst) return;
    const cfg::CfgYongBing* row = RowOf(_yongBingInst->Id);
    if (!row) return;
    Base::UI::UiSound::Play(IconSound, false);
    eng::GameObject* popup = Child("Content/SkillDesc");
    st::Show(popup, true);
    SetSprite(Child("Content/SkillDesc/Icon"),
              "SkillYb/" + std::to_string(_yongBingInst->Id) + "_" + std::to_string(index));
    st::SetId(Child("Content/SkillDesc/Name"), index <= 2 ? SkillField(*row, index, "Name") : "0");
    std::vector<std::string> params;
    if (index == 1)
        params = {cfg::NumberText::Format(row->Skill1Cooldown), cfg::NumberText::Format(row->Skill1DamageFactor)};
    if (index == 2)
        params = {cfg::NumberText::Format(row->Skill2Param0), cfg::NumberText::Format(row->Skill2Param1),
                  cfg::NumberText::Format(row->Skill2Param2)};
    if (auto* desc = st::Translated(Child("Content/SkillDesc/Desc"))) {
        desc->SetParamArr(params);
        desc->SetID(SkillField(*row, index, "Desc"));
    }
}

// Pays the table's shard price and swaps the held record for the one the unlock returns.
void YongBingDetModal::Unlock() {
    if (!_yongBingInst || Owned()) return;
    GameRuntimeData& record = GameRuntimeData::Instance();
    // Owned only compares the record held, so this lookup by id also stops a temporary record from
    // paying for a mercenary the player already has.
    if (GameRuntimeData::Instance().YongBingInst(_yongBingInst->Id)) return;
    const cfg::CfgYongBing* row = RowOf(_yongBingInst->Id);
    if (!row) return;
    if (!record.CostMaterial(_yongBingInst->StageUpCostMaterialId(), row->CostSuipian)) {
        Base::UI::UiSound::Play(ClickSound, false);
        Tip(ShortTipId);
        return;
    }
    Base::UI::UiSound::Play(LevelUpSound, false);
    // The returned record must be kept: Refresh decides through Owned which controls to show, and
    // the temporary record would still count as not owned.
    _yongBingInst = record.YongBingUnlock(_yongBingInst->Id);
    record.OpSave();
    Refresh();
}

void YongBingDetModal::StageUp() {
    if (!_yongBingInst || !Owned()) return;
    YongBingInst& y = *_yongBingInst;
    // The top stage is refused before any cost is read, as it has no cost row.
    if (y.IsStageUpMax()) {
        Base::UI::UiSound::Play(ClickSound, false);
        Tip(TopStageTipId);
        return;
    }
    GameRuntimeData& record = GameRuntimeData::Instance();
    if (!record.CostMaterial(y.StageUpCostMaterialId(), y.StageUpCostMaterial())) {
        Base::UI::UiSound::Play(ClickSound, false);
        Tip(ShortTipId);
        return;
    }
    Base::UI::UiSound::Play(LevelUpSound, false);
    // The stage rises only after the shards are taken, and the save follows both, so it holds the
    // payment together with its result.
    y.StageUp(true);
    record.OpSave();
    GameRuntimeData::OnUpdateMainTabTip.Invoke();
    Refresh();
}

void YongBingDetModal::LevelUp() {
    if (!_yongBingInst || !Owned()) return;
    YongBingInst& y = *_yongBingInst;
    // The top level has no cost row, so it must be turned away before the two costs are read.
    if (y.Level >= YongBingInst::MaxLevel) {
        Base::UI::UiSound::Play(ClickSound, false);
        return;
    }
    GameRuntimeData& record = GameRuntimeData::Instance();
    const int gold = y.LevelUpCostJinBi();
    const int material = y.LevelUpCostMaterial();
    // Both stocks are checked before either is touched. With enough material but 500 gold against
    // a cost of 600, the tip appears and nothing is spent; charging one after the other would
    // already have taken the material.
    if (record.JinBi < gold || record.MaterialNum(YongBingInst::LevelUpMaterialId) < material) {
        Base::UI::UiSound::Play(ClickSound, false);
        Tip(ShortTipId);
        return;
    }
    // Uses the costs read before the level changes, so the player pays the price that was checked.
    if (!record.CostMaterial(YongBingInst::LevelUpMaterialId, material) || !record.CostJinBi(gold)) return;
    Base::UI::UiSound::Play(LevelUpSound, false);
    y.LevelUp(true);
    record.OpSave();
    // Announces the change to the listeners of the main tab's reminder, since spending and
    // levelling can alter what it should show.
    GameRuntimeData::OnUpdateMainTabTip.Invoke();
    Refresh();
}

}  // namespace GM
