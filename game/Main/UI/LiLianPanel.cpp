/*
 * Fills the trial hall from the config table and decides what a click on a trial does. The list is
 * rebuilt when the panel is enabled and when the event for changed tries fires. A click goes
 * through TryStart, which starts the trial, opens the advert modal or shows a tip. The modal and
 * the hall do not know each other: a finished advert changes the counts in the player data, saves
 * and raises the event, and the hall redraws from those counts.
 */
#include "Main/UI/LiLianPanel.h"

#include "Base/UI/CanvasUi.h"
#include "Base/UI/UIEventListener.h"
#include "Base/Util/MyUtil.h"
#include "Base/Util/TablesUtil.h"
#include "Base/Util/TipHook.h"
#include "Base/i18n/I18NTextMeshProUGUI.h"
#include "Base/i18n/I18NTranslation.h"
#include "Gen/CfgLiLian.h"
#include "Gen/NumberText.h"
#include "Gen/Tables.h"
#include "Main/Common/GameUtils.h"
#include "Main/Fight/Mode/LiLianTrial.h"
#include "Main/UI/WuPinDetModal.h"
#include "SDK/AdManager.h"
#include "Save/GameRuntimeData.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/res/Template.h"
#include "engine/ui/Image.h"

namespace GM {

using Base::Util::i18n::I18NTextMeshProUGUI;
using Base::Util::i18n::I18NTranslation;
using Main::Fight::LiLianTrial;

namespace {

// A missing child gives null, and the callers then skip that part of the item.
eng::GameObject* ChildOf(eng::GameObject& item, const char* path) {
    eng::Transform* t = item.GetTransform().TryFind(path);
    return t ? t->GetGameObject() : nullptr;
}

I18NTextMeshProUGUI* TranslatedText(eng::GameObject& item, const char* path) {
    eng::GameObject* go = ChildOf(item, path);
    return go ? go->GetComponent<I18NTextMeshProUGUI>() : nullptr;
}

std::string Replaced(std::string text, const std::string& with) {
    if (auto at = text.find("{}"); at != std::string::npos) text.replace(at, 2, with);
    return text;
}

}  // namespace

// ---- The hall ----

void LiLianPanel::Awake() {
    eng::Handle<LiLianPanel> self(this);
    _subscription = GameRuntimeData::OnLiLianRemainNumChange.Add([self] {
        if (LiLianPanel* p = self.Get()) p->Refresh();
    });
    _subscribed = true;
}

void LiLianPanel::OnEnable() { Refresh(); }

void LiLianPanel::OnDestroy() {
    BaseUi::OnDestroy();
    // The event is static and outlives the panel, so the subscription is taken back here; the flag
    // tells whether Awake made one.
    if (_subscribed) GameRuntimeData::OnLiLianRemainNumChange.Remove(_subscription);
    _subscribed = false;
}

void LiLianPanel::Refresh() {
    eng::GameObject* list = Child(ListPath);
    if (!list) {
        eng::Log::Error(std::string("LiLianPanel: no child \"") + ListPath + "\"");
        return;
    }
    // Without the clearing, a Refresh after enabling or after an advert would add the items a
    // second time.
    ClearChild(list);
    for (const cfg::CfgLiLian& row : Base::Util::TablesUtil::Tables().TbLiLian().DataList())
        if (row.Id <= LiLianTrial::MaxId) AddItem(*list, row);
}

void LiLianPanel::AddItem(eng::GameObject& list, const cfg::CfgLiLian& row) {
    eng::GameObject* item = eng::Templates::Instantiate(ItemPath, &list.GetTransform());
    if (!item) return;
    // The click handlers keep this pointer after AddItem returns, so the table row has to stay in
    // place as long as the item can be clicked.
    const cfg::CfgLiLian* liLian = &row;
    if (auto* name = TranslatedText(*item, "Name")) name->SetID(row.Name);
    if (auto* desc = TranslatedText(*item, "Desc"))
        desc->SetSuffix(":" + std::to_string(LiLianTrial::RemainNum(row.Id)));
    if (eng::GameObject* image = ChildOf(*item, "Image"))
        if (auto* picture = image->GetComponent<eng::Image>())
            picture->SetSprite("IconLiLian/" + std::to_string(row.Id));
    if (eng::GameObject* rewards = ChildOf(*item, "RewardList")) {
        ClearChild(rewards);
        for (const int materialId : RewardIds(row.RewardMaterials)) {
            eng::GameObject* reward = eng::Templates::Instantiate(RewardItemPath, &rewards->GetTransform());
            if (!reward) continue;
            if (eng::GameObject* icon = ChildOf(*reward, "Icon"))
                if (auto* picture = icon->GetComponent<eng::Image>()) {
                    picture->SetSprite(GameUtils::LoadMaterialSprite(materialId));
                    MyUtil::ImageFitParent(*picture, RewardIconSize);
                }
            AddEventListener(reward)->OnClick.AddListener(
                [materialId](eng::GameObject*, eng::PointerEventData&) { WuPinDetModal::Show(materialId); });
        }
    }
    // An unlock level of 5 locks the item at player level 4 and opens it at 5. The level is tested
    // here alone: the item's click and TryStart look at the tries, so the lock object has to catch
    // the clicks on a locked item. The state is taken at build time and changes with the next
    // Refresh.
    const bool locked = GameRuntimeData::Instance().Level < row.UnlockLevel;
    if (eng::GameObject* lock = ChildOf(*item, "Lock")) {
        lock->SetActive(locked);
        const int level = row.UnlockLevel;
        AddEventListener(lock)->OnClick.AddListener([level](eng::GameObject*, eng::PointerEventData&) {
            Base::Util::TipHook::ShowTip(Replaced(I18NTranslation::FormatText(LockTextId), std::to_string(level)));
        });
    }
    if (eng::GameObject* help = ChildOf(*item, "Help"))
        AddEventListener(help)->OnClick.AddListener([liLian](eng::GameObject*, eng::PointerEventData&) {
            Base::UI::CanvasUi* canvas = Base::UI::CanvasUi::Instance();
            eng::GameObject* modal = canvas ? canvas->ShowModal(TipModalPath) : nullptr;
            if (!modal) return;
            if (auto* title = TranslatedText(*modal, "Content/Title")) title->SetID(liLian->Name);
            if (auto* desc = TranslatedText(*modal, "Content/Desc")) desc->SetID(liLian->Desc);
        });
    AddEventListener(item)->OnClick.AddListener(
        [liLian](eng::GameObject*, eng::PointerEventData&) { TryStart(*liLian); });
}

// "3,x,7" gives 3 and 7; a repeated id is kept and gets a second icon.
std::vector<int> LiLianPanel::RewardIds(const std::string& rewardMaterials) {
    std::vector<int> ids;
    for (auto part : cfg::NumberText::Split(rewardMaterials, ","))
        if (const auto id = cfg::NumberText::ParseInt(part)) ids.push_back(*id);
    return ids;
}

void LiLianPanel::TryStart(const cfg::CfgLiLian& liLian) {
    // Tries left are used before adverts come in. With 0 tries and 2 advert tries the modal opens;
    // with 0 and 0 the tip ends in ":0".
    if (LiLianTrial::RemainNum(liLian.Id) > 0) {
        LiLianTrial::Start(liLian);
        return;
    }
    if (LiLianTrial::AdRemainNum(liLian.Id) <= 0) {
        Base::Util::TipHook::ShowTip(I18NTranslation::FormatText(NoTryTextId) + ":0");
        return;
    }
    Base::UI::CanvasUi* canvas = Base::UI::CanvasUi::Instance();
    eng::GameObject* modal = canvas ? canvas->ShowModal(LiLianAdModal::TemplatePath) : nullptr;
    // Set has to follow the opening, as OnAdSuccess grants nothing until it has a trial.
    if (auto* ad = modal ? modal->GetComponent<LiLianAdModal>() : nullptr) ad->Set(liLian);
}

// ---- The advert try ----

void LiLianAdModal::Awake() {
    eng::Handle<LiLianAdModal> self(this);
    AddEventListener("Content/AdBtn")->OnClick.AddListener([self](eng::GameObject*, eng::PointerEventData&) {
        Base::Util::AdManager::Show(
            [self] {
                // The advert ends later, when the modal may be gone; then nothing is granted.
                if (LiLianAdModal* m = self.Get()) m->OnAdSuccess();
            },
            Base::Util::AdType::Level1);
    });
}

void LiLianAdModal::OnAdSuccess() {
    if (!_liLian) return;
    GameRuntimeData& player = GameRuntimeData::Instance();
    const int id = _liLian->Id;
    // An advert try left may have been spent meanwhile: nothing is granted from none.
    if (LiLianTrial::AdRemainNum(id) <= 0) return;
    // One advert try becomes one try: 2 advert tries and 0 tries turn into 1 and 1.
    player.LiLianIdToAdRemainNUm[id] = LiLianTrial::AdRemainNum(id) - 1;
    player.LiLianIdToRemainNum[id] = LiLianTrial::RemainNum(id) + 1;
    player.OpSave();
    // The hall rebuilds its list from the new counts on this event, so both have to be written
    // before it.
    GameRuntimeData::OnLiLianRemainNumChange();
    // Closing comes last, since it may destroy this modal.
    if (Base::UI::CanvasUi* canvas = Base::UI::CanvasUi::Instance()) canvas->CloseModal(GetGameObject());
}

}  // namespace GM
