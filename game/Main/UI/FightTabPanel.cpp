/*
 * Runs the level tab from three shared sources: the row index last reported by the carousel, the
 * player's record and the level table. Awake wires the controls, and showing the tab rebuilds the
 * carousel, the dots and the map preview. When the carousel settles it changes the index, from
 * which the start and sweep actions look up their row. Those actions check the row, charge the
 * record, act and then save. The scroller, toggle and ad callbacks hold a handle and test it
 * before they touch the panel.
 */
#include "Main/UI/FightTabPanel.h"

#include <cmath>
#include <exception>
#include <optional>
#include <vector>

#include "Base/UI/CanvasUi.h"
#include "Base/UI/UIEventListener.h"
#include "Base/UI/UiSound.h"
#include "Base/Util/TablesUtil.h"
#include "Base/Util/TimeUtil.h"
#include "Base/Util/TipHook.h"
#include "Base/i18n/I18NTranslation.h"
#include "Gen/CfgLevel.h"
#include "Gen/Tables.h"
#include "Main/Common/GameUtils.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/House/Map.h"
#include "Main/Fight/Mode/NormalFightMode.h"
#include "Main/Fight/Mode/RewardGenerator.h"
#include "Main/Fight/Skill/SkillFactory.h"
#include "Main/UI/Buy2Modal.h"
#include "Main/UI/BuySuccessModal.h"
#include "Main/UI/Common/LevelScrollView.h"
#include "Main/UI/Common/WebPages.h"
#include "Main/UI/MainPanel.h"
#include "SDK/AdManager.h"
#include "SDK/AndroidJava.h"
#include "SDK/TapTapManager.h"
#include "Save/GameRuntimeData.h"
#include "Save/RecordHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/DeploymentSettings.h"
#include "engine/io/Paths.h"
#include "engine/io/Settings.h"
#include "engine/log/Log.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scroller.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/UiTweens.h"

namespace GM {

using Base::Util::i18n::I18NTranslation;

namespace {

// Ignores a null object, so the result of Child can be passed straight in.
void Show(eng::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

// The plug-in's absence is logged once a run.
bool gShareLogged = false;

}  // namespace

// ---- created, started, shown ----

void FightTabPanel::Awake() {
    using Proxy = eng::PointerEventData;
    AddEventListener("Content/StartBtn")->OnClick.AddListener([this](eng::GameObject*, Proxy&) { OnStartClick(); });
    // Only the click sound and the press animation.
    AddEventListener("Content/ChallengeBtn")->OnClick.AddListener([](eng::GameObject*, Proxy&) {});
    // UpdateSaoDangBtn turns this button off for a level not perfectly won, yet OnSaoDangClick
    // answers such a click with a tip, so the listener is told to ignore the button's state.
    AddEventListener("Content/SaoDangBtn")
        ->SetIgnoreButtonStatus()
        ->OnClick.AddListener([this](eng::GameObject*, Proxy&) { OnSaoDangClick(); });
    AddEventListener("Tip")->OnClick.AddListener([this](eng::GameObject*, Proxy&) { ShowModal(BianQiangModalPath); });
    AddEventListener("Buttons/Setup")->OnClick.AddListener([this](eng::GameObject*, Proxy&) {
        ShowModal(SetupModalPath);
    });
    AddEventListener("Buttons/Sign")->OnClick.AddListener([this](eng::GameObject*, Proxy&) {
        ShowModal(SignModalPath);
    });
    AddEventListener("Buttons/Task")->OnClick.AddListener([this](eng::GameObject*, Proxy&) {
        ShowModal(TaskModalPath);
    });
    AddEventListener("Buttons/QianGuan")->OnClick.AddListener([this](eng::GameObject*, Proxy&) {
        ShowModal(QianGuanModalPath);
    });
    AddEventListener("Buttons/JiJin")->OnClick.AddListener([](eng::GameObject*, Proxy&) {
        MainPanel::ShowSecondPanel(JiJinPanelPath);
    });
    AddEventListener("Buttons/ShouChong")->OnClick.AddListener([this](eng::GameObject*, Proxy&) {
        OnShouChongClick();
    });
    AddEventListener("Buttons/HuoDong")->OnClick.AddListener([](eng::GameObject*, Proxy&) {
        MainPanel::ShowSecondPanel(HuoDongPanelPath);
    });
    AddEventListener("Buttons/Achieve")->OnClick.AddListener([this](eng::GameObject*, Proxy&) {
        ShowModal(AchieveModalPath);
    });
    AddEventListener("Buttons/Share")->OnClick.AddListener([this](eng::GameObject* button, Proxy&) { Share(button); });
    AddEventListener("LunTan")->OnClick.AddListener([this](eng::GameObject* button, Proxy&) { OnLunTanClick(button); });
    if (eng::GameObject* list = Child(ListPath))
        if (auto* scroller = list->GetComponent<eng::Scroller>()) {
            // Kept as a handle together with the listener's id, because OnDestroy needs both to
            // unsubscribe.
            _scroller = eng::Handle<eng::Component>(scroller);
            eng::Handle<FightTabPanel> self(this);
            _selectionListener = scroller->OnSelectionChanged.AddListener([self](int index) {
                if (FightTabPanel* tab = self.Get()) tab->OnSelectionChanged(index);
            });
        }
    // The tab's toggle: turned on, the tab is shown again (the map's preview and the mercenaries with it).
    if (auto* toggle = GetGameObject()->GetComponent<eng::Toggle>()) {
        eng::Handle<FightTabPanel> self(this);
        toggle->OnValueChanged.AddListener([self](bool on) {
            if (FightTabPanel* tab = self.Get()) tab->OnTabToggle(on);
        });
    }
    Bind("OnActivePanel", [this] { OnActivePanel(); });
}

void FightTabPanel::OnDestroy() {
    // The handle gives null if the scroller was destroyed first, and then there is nothing to
    // unsubscribe from. The cast holds because Awake stores nothing but a Scroller here.
    if (auto* scroller = static_cast<eng::Scroller*>(_scroller.Get()))
        scroller->OnSelectionChanged.RemoveListener(_selectionListener);
    _scroller = {};
    BaseUi::OnDestroy();
}

void FightTabPanel::Start() {
    GameRuntimeData& data = GameRuntimeData::Instance();
    // Both tests are needed. A player who leaves level 1 unfinished still has UnlockLevelId 1, but
    // the key is then 1 as well, so the next start shows the tab as usual.
    if (data.UnlockLevelId == 1 && eng::Settings::GetInt(FirstLevelKey, 0) == 0) {
        // The first launch: level 1 at once, without stamina, slides or a save.
        eng::Settings::SetInt(FirstLevelKey, 1);
        if (const cfg::CfgLevel* row = Base::Util::TablesUtil::Tables().TbLevel().GetOrDefault(1))
            Main::Fight::FightManager::StartFight(std::make_shared<Main::Fight::NormalFightMode>(*row), nullptr, 0);
        else
            eng::Log::Error("FightTabPanel: no level 1 in the level table for the first launch");
    }
    Show(Child("LunTan"), true);
    Show(Child("Buttons/Share"), true);
}

void FightTabPanel::OnEnable() { OnShown(); }

// RefreshLevel goes first because its jump can change the selected index, which the sweep button
// updated by RefreshInfo depends on.
void FightTabPanel::OnShown() {
    RefreshLevel();
    RefreshInfo();
    RefreshRolePreview();
}

// Turning the toggle on takes the same full path as OnEnable. Turning it off hides just the two
// mercenary nodes and keeps the selection.
void FightTabPanel::OnTabToggle(bool on) {
    if (on) {
        OnShown();
        return;
    }
    Show(Child("YongBing1"), false);
    Show(Child("YongBing2"), false);
}

// Leaves the carousel alone, since RefreshLevel would jump it away from the level the player is
// looking at.
void FightTabPanel::OnActivePanel() { RefreshInfo(); }

void FightTabPanel::OnLevelSelected() { UpdateSaoDangBtn(); }

void FightTabPanel::ShowModal(const char* path) {
    if (Base::UI::CanvasUi* canvas = Base::UI::CanvasUi::Instance()) canvas->ShowModal(path);
}

// ---- the carousel ----

LevelScrollView* FightTabPanel::List() const {
    eng::GameObject* list = Child(ListPath);
    return list ? list->GetComponent<LevelScrollView>() : nullptr;
}

// The index is a position in the table's list, not a level id. Both -1, the value before any
// selection, and an index past the end give null, so callers must test the result.
const cfg::CfgLevel* FightTabPanel::Level() const {
    const auto& rows = Base::Util::TablesUtil::Tables().TbLevel().DataList();
    if (_selectLevelIndex < 0 || _selectLevelIndex >= static_cast<int>(rows.size())) return nullptr;
    return &rows[_selectLevelIndex];
}

// The carousel gets a filtered copy of the table, while Level() applies the carousel's index to
// the full table. The two agree as long as the kept rows are the first rows of the table, so its
// ids must rise in file order.
void FightTabPanel::RefreshLevel() {
    GameRuntimeData& data = GameRuntimeData::Instance();
    std::vector<cfg::CfgLevel> levels;
    // Lets one level beyond the unlocked ones through: with UnlockLevelId 3, ids 1 to 4 are
    // listed. OnStartClick therefore has to check the lock itself.
    for (const cfg::CfgLevel& row : Base::Util::TablesUtil::Tables().TbLevel().DataList())
        if (data.UnlockLevelId >= row.Id - 1) levels.push_back(row);
    LevelScrollView* list = List();
    if (!list) return;
    list->UpdateData(levels);
    // An empty list gives 0 rather than -1, because std::clamp needs an upper bound that is not
    // below the lower one.
    const int last = std::max(0, static_cast<int>(levels.size()) - 1);
    // Turns an id counted from 1 into an index counted from 0: after an unlock that raised
    // UnlockLevelId to 3 the jump goes to index 2. A LastFightLevelId of 0 would give -1, which
    // the clamp lifts to 0.
    const int index = data.LastFightHasUnlock ? data.UnlockLevelId - 1 : data.LastFightLevelId - 1;
    list->JumpTo(std::clamp(index, 0, last));
}

void FightTabPanel::OnSelectionChanged(int index) {
    if (index != _selectLevelIndex) {
        // The first selection after -1 comes from setting up the list, so it stays silent. A
        // repeated report of the same index makes no sound either.
        if (_selectLevelIndex != -1) Base::UI::UiSound::Play(ClickSound, true);
        _selectLevelIndex = index;
    }
    if (index >= 0) UpdateSaoDangBtn();
}

// ---- the start ----

void FightTabPanel::OnStartClick() {
    const cfg::CfgLevel* level = Level();
    if (!level) {
        eng::Log::Error("FightTabPanel: no level row at index " + std::to_string(_selectLevelIndex) + " to start");
        return;
    }
    GameRuntimeData& data = GameRuntimeData::Instance();
    // The carousel also offers one locked level; a start on it ends here, before any stamina is
    // charged.
    if (!data.IsLevelUnlock(level->Id)) return;
    // The charge is the last check, so no later early return can take stamina without starting a
    // fight.
    if (!data.CostTiLi(StartTiLi)) {
        Buy2Modal::ShowBuyTiLi();
        return;
    }
    // RefreshLevel reads these two fields when the tab is shown again. With the flag false it
    // returns to the level just started: id 4 gives index 3.
    data.LastFightHasUnlock = false;
    data.LastFightLevelId = level->Id;
    MainPanel::StopBgm();
    // The fight gets the same delay as the two slides below, so the bars move away during the
    // wait.
    Main::Fight::FightManager::StartFight(std::make_shared<Main::Fight::NormalFightMode>(*level), nullptr, StartDelay);
    MainPanel::HideTab();
    GetGameObject()->SetActive(false);
    // Bottom and Top are looked up under the tab's parent, so they are not switched off with the
    // tab.
    if (eng::Transform* parent = GetTransform().Parent()) {
        // Not the screen's own tweens: they outlive the tab.
        if (eng::Transform* bottom = parent->TryFind("Bottom"))
            if (auto* rect = eng::RectTransform::Of(*bottom->GetGameObject()))
                eng::UiTweens::AnchorPosY(*rect, BottomAwayY, StartDelay);
        if (eng::Transform* top = parent->TryFind("Top"))
            if (auto* rect = eng::RectTransform::Of(*top->GetGameObject()))
                eng::UiTweens::AnchorPosY(*rect, TopAwayY, StartDelay);
    }
    // One save covers the stamina charge and both last-fight fields.
    data.OpSave();
}

// ---- the sweep ----

void FightTabPanel::UpdateSaoDangBtn() {
    const cfg::CfgLevel* level = Level();
    GameRuntimeData& data = GameRuntimeData::Instance();
    // The null test must stay first, as the rest of the condition dereferences the row.
    const bool perfect =
        level && data.LevelInfo(level->Id).FinishType == FinishTypeEnum::Perfect && data.LevelInfo(level->Id).IsPlayed;
    const bool usable = perfect && (data.SaoDangRemainNum > 0 || data.SaoDangAdRemainNum > 0);
    if (auto* button = ChildComponent<eng::Button>("Content/SaoDangBtn")) button->SetInteractable(usable);
    Show(Child("Content/SaoDangBtn/Tip"), usable);
    // The labels follow the counters alone, whatever the level's result. With regular sweeps left,
    // the stamina cost and the text show; with 0 regular and 2 ad sweeps, just the ad cost; with 0
    // and 0, just the text.
    if (data.SaoDangRemainNum > 0) {
        Show(Child("Content/SaoDangBtn/CostTiLi"), true);
        Show(Child("Content/SaoDangBtn/CostAd"), false);
        Show(Child("Content/SaoDangBtn/Text"), true);
    } else {
        Show(Child("Content/SaoDangBtn/CostTiLi"), false);
        Show(Child("Content/SaoDangBtn/CostAd"), data.SaoDangAdRemainNum > 0);
        Show(Child("Content/SaoDangBtn/Text"), data.SaoDangAdRemainNum <= 0);
    }
}

void FightTabPanel::OnSaoDangClick() {
    const cfg::CfgLevel* level = Level();
    GameRuntimeData& data = GameRuntimeData::Instance();
    // Without a row a default LevelInfo stands in, so the copy can be made before the test below
    // turns the click away.
    const ::LevelInfo info = level ? data.LevelInfo(level->Id) : ::LevelInfo();
    if (!level || !info.IsPlayed || info.FinishType != FinishTypeEnum::Perfect) {
        Base::Util::TipHook::ShowTip(I18NTranslation::FormatText(NoPerfectTextId));
        return;
    }
    // Regular sweeps are used up before ad sweeps are offered.
    if (data.SaoDangRemainNum > 0) {
        // Stamina is charged before the counter drops, so a refused charge leaves the number of
        // sweeps as it was.
        if (!data.CostTiLi(SaoDangTiLi)) {
            Buy2Modal::ShowBuyTiLi();
            return;
        }
        --data.SaoDangRemainNum;
        GenerateSaoDangReward();
    } else if (data.SaoDangAdRemainNum > 0) {
        eng::Handle<FightTabPanel> self(this);
        Base::Util::AdManager::Show(
            [self] {
                FightTabPanel* tab = self.Get();
                GameRuntimeData& record = GameRuntimeData::Instance();
                // The callback runs later than the click, so the counter is tested again before it
                // is lowered and cannot fall below 0 here.
                if (record.SaoDangAdRemainNum <= 0) return;
                --record.SaoDangAdRemainNum;
                // GenerateSaoDangReward saves the record itself, so just the branch without a tab
                // needs its own save.
                if (tab)
                    tab->GenerateSaoDangReward();
                else
                    record.OpSave();
            },
            Base::Util::AdType::Level1);
    }
}

void FightTabPanel::GenerateSaoDangReward() {
    const cfg::CfgLevel* level = Level();
    if (!level) return;
    Main::Fight::RewardGenerator rewards;
    // No fight is run: the rewards are generated as for a perfect finish with SaoDangWaves, here
    // 20, waves.
    rewards.GenerateReward(FinishTypeEnum::Perfect, *level, SaoDangWaves);
    // This list is for display and does not change the record; the grants follow below. Its order
    // is the order handed to the success modal.
    std::vector<GoodsItem> list = {MaterialInst(MaterialInst::ID_Exp, rewards.Exp()),
                                   MaterialInst(MaterialInst::ID_ZuanShi, rewards.ZuanShi()),
                                   MaterialInst(MaterialInst::ID_JinBi, rewards.JinBi())};
    for (const MaterialInst& m : rewards.SkillMaterialInsts()) list.emplace_back(m);
    for (const MaterialInst& m : rewards.EquipMaterialInsts()) list.emplace_back(m);
    // Fetched once and kept, so the instances shown in the list are the same ones that are added
    // to the record.
    const std::vector<JingShiInstPtr> jingShis = rewards.JingShiInsts();
    for (const JingShiInstPtr& c : jingShis) list.emplace_back(c);
    for (const MaterialInst& m : rewards.MaterialInsts()) list.emplace_back(m);

    GameRuntimeData& data = GameRuntimeData::Instance();
    data.AddExp(rewards.Exp());
    data.AddJinBi(rewards.JinBi());
    data.AddMaterials(rewards.SkillMaterialInsts());
    data.AddMaterials(rewards.EquipMaterialInsts());
    data.AddMaterials(rewards.MaterialInsts());
    data.AddJingShis(jingShis);
    // The ZuanShi are not added like the materials but handed to AddZuanShiToQianGuan, although
    // the list shows them beside the rest.
    data.AddZuanShiToQianGuan(rewards.ZuanShi());
    // Saved after the last grant and before the modal opens, so the lowered sweep counter and the
    // rewards are written together.
    data.OpSave();
    BuySuccessModal::Show(list, false);
    // The counter has just dropped, which can change the button: going from 1 regular sweep to 0
    // with ad sweeps left swaps the stamina cost for the ad cost.
    UpdateSaoDangBtn();
}

// ---- reminder dots and the preview ----

void FightTabPanel::RefreshInfo() {
    UpdateSaoDangBtn();
    GameRuntimeData& data = GameRuntimeData::Instance();
    // Read once, so both day tests below judge the same moment.
    const int64_t now = RecordHooks::Now();
    Show(Child("Buttons/Sign/Tip"), data.HasSign());
    Show(Child("Buttons/JiJin/Tip"), data.HasJiJin());
    Show(Child("Buttons/Task/Tip"), data.HasReceiveTask());
    Show(Child("Buttons/QianGuan/Tip"), data.QianGuanZuanShi >= GameRuntimeData::QianGuanZuanShiMax());
    Show(Child("Buttons/ShouChong/Tip"), data.ShouCongTip);
    Show(Child("Buttons/Achieve/Tip"), data.HasAchievement());
    // This dot and the LunTan one depend on a stored time, so they come back by themselves on the
    // next day.
    Show(Child("Buttons/Share/Tip"), !TimeUtil::IsSameDay(data.ShareTime, now));
    Show(Child("LunTan/Tip"), !TimeUtil::IsSameDay(data.LunTanTime, now));
}

void FightTabPanel::RefreshRolePreview() {
    if (auto* map = eng::FindObjectOfType<Main::Fight::Map>(true))
        if (eng::Transform* preview = map->GetTransform().TryFind("Preview")) {
            // Showing the tab again runs this again; without the clearing, the devices would pile
            // up under the node.
            ClearChild(preview->GetGameObject());
            for (const HousePartInstPtr& part : GameRuntimeData::Instance().HousePartInsts) {
                // EquipInst is dereferenced next, so parts without a device must be skipped here.
                if (!part || !part->HasEquip()) continue;
                HouseEquipInst& device = *part->EquipInst;
                // Caught per device, so one that cannot be built is logged while the others and
                // the mercenaries still appear.
                try {
                    Main::Fight::SkillFactory::HouseEquipModifier(device.DataId)
                        ->OnInitFight(*part, device, preview, 0, false);
                } catch (const std::exception& e) {
                    eng::Log::Error("FightTabPanel: no preview of device " + std::to_string(device.DataId) + ": " +
                                    e.what());
                }
            }
        }
    // Stands outside the map test, so the mercenaries are updated even when no map is found.
    GameUtils::UpdateYongBingPreview(GetTransform());
}

// ---- share, community page, first-purchase gift ----

void FightTabPanel::Share(eng::GameObject* button) {
    // The position is taken now and passed by value, because the routine uses it after a wait,
    // when the button may have moved or gone.
    const eng::Vector3 position = button ? button->GetTransform().Position() : GetTransform().Position();
    StartCoroutine(ShareRoutine(position));
}

bool FightTabPanel::WriteSharePicture() {
    const eng::Sprite* sprite = eng::Sprite::Load(ShareSprite);
    if (!sprite) {
        eng::Log::Error("FightTabPanel: no picture \"" + std::string(ShareSprite) + "\" to share");
        return false;
    }
    const eng::UiRect& rect = sprite->TextureRect();
    const int width = static_cast<int>(std::nearbyint(rect.Width));
    const int height = static_cast<int>(std::nearbyint(rect.Height));
    // Checked before the texture is created, so a side of 0 or one above MaxSide never reaches it.
    if (!(width > 0 && height > 0 && width <= eng::Texture2D::MaxSide && height <= eng::Texture2D::MaxSide)) {
        eng::Log::Error("FightTabPanel: the picture \"" + std::string(ShareSprite) + "\" has no usable size");
        return false;
    }
    eng::Texture2D picture(width, height, {}, ShareSprite);
    // A sprite can be a part of a larger texture, so just its own rectangle is copied.
    picture.CopyPixels(sprite->Texture(), static_cast<int>(rect.X), static_cast<int>(rect.Y),
                       static_cast<int>(rect.Width), static_cast<int>(rect.Height));
    picture.Apply();
    return picture.WritePNG(eng::Paths::DataDir() / ShareFile);
}

eng::Routine FightTabPanel::ShareRoutine(eng::Vector3 position) {
    // Empty until built, so an exception in either constructor leaves a state that the test before
    // the share call can recognise.
    std::optional<AndroidJavaObject> activity, plugin;
    try {
        activity.emplace(AndroidJavaObject::CurrentActivity());
        plugin.emplace(ShareClass);
        if (!_isTapShareInit) {
            plugin->CallStatic("init", *activity,
                               eng::DeploymentSettings::GetString(Base::Util::TapTapManager::ClientIdKey),
                               eng::DeploymentSettings::GetString(Base::Util::TapTapManager::ClientTokenKey));
            // Set after the call returns, so an init that throws is tried again at the next share.
            _isTapShareInit = true;
        }
    } catch (const AndroidJavaError& e) {
        if (!gShareLogged) eng::Log::Info(std::string("FightTabPanel: sharing without the plug-in: ") + e.what());
        gShareLogged = true;
        // If init itself threw, the plug-in object already exists; dropping it keeps the share
        // call below from using it without init.
        plugin.reset();
    }
    WriteSharePicture();
    co_await eng::WaitForEndOfFrame{};
    if (plugin && activity) {
        try {
            plugin->CallStaticInt("share", *activity, ShareFile, ShareText);
        } catch (const AndroidJavaError& e) {
            eng::Log::Info(std::string("FightTabPanel: the share call failed: ") + e.what());
        }
    }
    // Reached with or without the plug-in and also after a failed call, so the daily reward does
    // not depend on the plug-in.
    ShareSuccess(position);
}

void FightTabPanel::ShareSuccess(const eng::Vector3& clickPos) {
    GameRuntimeData& data = GameRuntimeData::Instance();
    const int64_t now = RecordHooks::Now();
    const int64_t before = data.ShareTime;
    data.ShareTime = now;
    // The day's mark is set first, so the grant's save holds both.
    if (!TimeUtil::IsSameDay(before, now))
        ClickReceive(clickPos, MaterialInst::ID_ZuanShi, before == 0 ? FirstShareZuanShi : ShareZuanShi);
    // Needed for a repeated share on the same day, which grants nothing but still moves ShareTime.
    data.OpSave();
    Show(Child("Buttons/Share/Tip"), false);
}

void FightTabPanel::OnLunTanClick(eng::GameObject* button) {
    GameRuntimeData& data = GameRuntimeData::Instance();
    const int64_t now = RecordHooks::Now();
    // The old time is kept before it is overwritten, since the day test needs both. Unlike
    // sharing, the first visit earns no more than later days: 50 each.
    const int64_t before = data.LunTanTime;
    data.LunTanTime = now;
    if (!TimeUtil::IsSameDay(before, now))
        ClickReceive(button ? button->GetTransform().Position() : GetTransform().Position(), MaterialInst::ID_ZuanShi,
                     LunTanZuanShi);
    data.OpSave();
    Show(Child("LunTan/Tip"), false);
    // Opened last, when the reward and the day's mark are already saved.
    WebPages::Open(WebPages::CommunityKey);
}

void FightTabPanel::OnShouChongClick() {
    GameRuntimeData& data = GameRuntimeData::Instance();
    // RefreshInfo reads this stored flag, so once it is saved as false the dot stays hidden on
    // later refreshes until the flag is set again.
    data.ShouCongTip = false;
    data.OpSave();
    Show(Child("Buttons/ShouChong/Tip"), false);
    ShowModal(ShouCongModalPath);
}

}  // namespace GM
