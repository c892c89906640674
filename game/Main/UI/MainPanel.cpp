/*
 * Wires the main screen's bars, tabs and second panels, and drives the work done when it is
 * created, shown and hidden. Awake publishes the instance, finds the battle map and attaches the
 * listeners; Start then runs its parts one after another, shielded from each other's exceptions.
 * OnEnable starts the bars' slide, schedules the music and subscribes to the record's events, and
 * OnDisable undoes the music and the subscriptions. HideTab, ShowTab and the slide share the
 * remembered hidden tab, while map visibility follows the chosen tab. The static functions go
 * through the instance handle and do nothing useful without a screen.
 */
#include "Main/UI/MainPanel.h"

#include <cmath>
#include <exception>
#include <utility>

#include "Base/UI/CanvasUi.h"
#include "Base/UI/UIEventListener.h"
#include "Base/Util/TimeUtil.h"
#include "Main/Common/AudioManager.h"
#include "Main/Common/GameUtils.h"
#include "Main/Fight/House/Map.h"
#include "Main/Fight/Mode/InterruptedFight.h"
#include "Main/GameApp.h"
#include "Main/UI/BuyJinBiModal.h"
#include "Main/UI/BuySuccessModal.h"
#include "Main/UI/BuyZuanShiModal.h"
#include "Save/FightData.h"
#include "Save/GameRuntimeData.h"
#include "Save/RecordHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/Settings.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTweens.h"

namespace GM {
namespace {

eng::Handle<MainPanel> gInstance;

// Passes null through, so the result of Child can be handed over unchecked and the caller tests
// just once.
eng::RectTransform* RectOf(eng::GameObject* go) { return go ? eng::RectTransform::Of(*go) : nullptr; }

// Each tab and its bottom button.
constexpr std::pair<const char*, const char*> TabButtons[] = {{"FightTab", "Bottom/FightBtn"},
                                                              {"StoreTab", "Bottom/StoreBtn"},
                                                              {"WeaponTab", "Bottom/WeaponBtn"},
                                                              {"RoleTab", "Bottom/RoleBtn"},
                                                              {"YaoSaiTab", "Bottom/YaoSaiBtn"}};

// Reports a step to the optional hook; with no hook installed nothing happens.
void StartStep(const char* name) {
    if (MainPanel::OnStartStep) MainPanel::OnStartStep(name);
}

// Runs one part of the start step; a failure is logged and the next part still runs.
template <class F>
void Guarded(const char* name, F&& part) {
    // Only types derived from std::exception are caught; anything else thrown still leaves Start.
    try {
        part();
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("MainPanel start step ") + name + ": " + e.what());
    }
}

}  // namespace

MainPanel* MainPanel::Instance() { return gInstance.Get(); }

void MainPanel::Awake() {
    // Set before the listeners are attached, because the static functions reach the screen through
    // this handle.
    gInstance = this;
    // The fight button is wired apart from the other four because it shows the map, while
    // SwitchTab hides it.
    AddEventListener("Bottom/FightBtn")->OnClick.AddListener([this](eng::GameObject*, eng::PointerEventData&) {
        if (Main::Fight::Map* map = _map.Get()) map->GetGameObject()->SetActive(true);
        SetToggleOn("FightTab");
    });
    const std::pair<const char*, const char*> tabs[] = {{"Bottom/StoreBtn", "StoreTab"},
                                                        {"Bottom/WeaponBtn", "WeaponTab"},
                                                        {"Bottom/RoleBtn", "RoleTab"},
                                                        {"Bottom/YaoSaiBtn", "YaoSaiTab"}};
    for (const auto& entry : tabs) {
        // The lambda keeps this pointer to a string literal, which lives for the whole run; a
        // reference to the local array entry would dangle once Awake returns.
        const char* tab = entry.second;
        AddEventListener(entry.first)->OnClick.AddListener([this, tab](eng::GameObject*, eng::PointerEventData&) {
            SwitchTab(tab);
        });
    }
    AddEventListener("Top/JinBi")->OnClick.AddListener([this](eng::GameObject*, eng::PointerEventData&) {
        OnTopButton(true);
    });
    AddEventListener("Top/Zuan")->OnClick.AddListener([this](eng::GameObject*, eng::PointerEventData&) {
        OnTopButton(false);
    });
    if (eng::GameObject* fightTab = Child("FightTab")) {
        fightTab->SetActive(true);
        fightTab->SendMessage("OnActivePanel");
    }
    // Kept as a handle and fetched again at each use, so a map that was not found or has gone is
    // simply skipped.
    if (auto* map = eng::FindObjectOfType<Main::Fight::Map>(true)) {
        _map = map;
        map->GetGameObject()->SetActive(true);
    }
    if (eng::GameObject* bottom = Child("Bottom"))
        for (int i = 0; i < bottom->GetTransform().ChildCount(); ++i) {
            eng::GameObject* button = bottom->GetTransform().GetChild(i)->GetGameObject();
            if (auto* toggle = button->GetComponent<eng::Toggle>()) {
                // The listener holds a handle instead of the raw pointer, so a change reported
                // after the button is gone is ignored.
                eng::Handle<eng::GameObject> weak(button);
                toggle->OnValueChanged.AddListener([this, weak](bool on) {
                    if (eng::GameObject* b = weak.Get()) OnBottomToggle(b, on);
                });
            }
        }
    // Makes the method reachable under its message name, the same name this class sends to its
    // tabs.
    Bind("OnActivePanel", [this] { OnActivePanel(); });
}

void MainPanel::OnDestroy() {
    // Cleared only while it still points here, so a newer screen that has already registered
    // itself is not dropped.
    if (gInstance.Get() == this) gInstance = nullptr;
    GameRuntimeData::OnUpdateMainTabTip.Remove(_tipSubscription);
    GameRuntimeData::OnEquipLevelUp.Remove(_equipSubscription);
    _tipSubscription = _equipSubscription = 0;
    BaseUi::OnDestroy();
}

// ---- start step ----

void MainPanel::Start() {
    StartStep("SetStart");
    Guarded("SetStart", [] {
        if (GameApp* app = GameApp::Instance)
            app->SetStart();
        else
            eng::Log::Info("MainPanel: no application object to start");
    });
    Guarded("ShouCong", [this] { OfferShouCong(); });
    Guarded("FightData", [this] { SettleFightData(); });
    Guarded("YueKa", [this] { CatchUpYueKa(); });
    // Set even when a guarded part failed: it says the parts were attempted, not that they
    // succeeded.
    _started = true;
}

void MainPanel::OfferShouCong() {
    StartStep("ShouCong");
    // Skipped on Android and once the record says the gift was taken. The flag below is then left
    // as it is, so a skipped start does not count as the first eligible one.
    if (eng::Application::PlatformName() == "Android" || GameRuntimeData::Instance().IsShouConged) return;
    if (eng::Settings::GetInt(ShowShouCongKey) == 0) {
        // The first eligible start only remembers; the offer comes from the next one on.
        eng::Settings::SetInt(ShowShouCongKey, 1);
        return;
    }
    Invoke("ShowShouCong", 0.5f, [] {
        if (Base::UI::CanvasUi* canvas = Base::UI::CanvasUi::Instance()) canvas->ShowModal(ShouCongModalPath);
    });
}

void MainPanel::SettleFightData() {
    StartStep("FightData");
    // Silent: the rewards are added and saved, nothing is shown. A snapshot whose level or numbers do not
    // fit is removed with a log line; one whose settlement cannot be saved stays for the next start.
    if (!FightData::Exist()) return;
    const Main::Fight::InterruptedSettlement settled = Main::Fight::SettleInterruptedFight();
    if (settled.Result == FightData::Settled::Granted)
        eng::Log::Info("MainPanel: interrupted battle of level " + std::to_string(settled.LevelId) + " settled");
}

// Grants the month card's rewards for the days missed since the later of purchase and last
// receipt, up to the card's end. With purchase on day 0, last receipt on day 28 and the present on
// day 40, the end is capped at day 30 and two days' rewards are given.
void MainPanel::CatchUpYueKa() {
    StartStep("YueKa");
    GameRuntimeData& data = GameRuntimeData::Instance();
    const int64_t buy = data.BuyTime(GameRuntimeData::BuyTimeYueKa1);
    // A purchase time below 1 counts as no card.
    if (buy < 1) return;
    const int64_t now = RecordHooks::Now();
    const int64_t end = std::min(buy + YueKaSeconds, now);
    // A receipt from before the latest purchase is overruled by the purchase time, so days before
    // the card began are not paid.
    const int64_t from = std::max(buy, data.YueKaLastReceiveTime);
    if (TimeUtil::IsSameDay(from, end)) return;
    // Day number rounded down, also for negative times: 86399 gives 0, 86400 gives 1 and -1 gives
    // -1, where plain integer division would give 0.
    auto day = [](int64_t t) { return t >= 0 ? t / 86400 : -((-t + 86399) / 86400); };
    const int64_t days = day(end) - day(from);
    // Covers an expired card that is already settled: the last receipt then lies after the capped
    // end and the difference is negative.
    if (days <= 0) return;
    std::vector<MaterialInst> list;
    for (int64_t i = 0; i < days; ++i) {
        const std::vector<MaterialInst> rewards = GameRuntimeData::YuekaRewardsFormat();
        list.insert(list.end(), rewards.begin(), rewards.end());
    }
    // The receipt time is changed before the save that also stores the rewards, so the next start
    // counts from now and does not grant these days again.
    data.YueKaLastReceiveTime = now;
    data.AddMaterials(list);
    data.OpSave();
    BuySuccessModal::Show(list, false);
}

// ---- shown and hidden ----

void MainPanel::OnEnable() {
    // Makes the panel opaque again, whatever alpha it was left with.
    if (auto* group = GetGameObject()->GetComponent<eng::CanvasGroup>()) group->Alpha = 1;
    SlideIn();
    // The name is the key by which OnDisable and StopBgm cancel the pending call.
    Invoke("PlayBGM", 2.0f, [this] { PlayBGM(); });
    // An id of 0 means not subscribed; the test keeps a repeated enable from adding a second
    // listener.
    if (!_tipSubscription) _tipSubscription = GameRuntimeData::OnUpdateMainTabTip.Add([this] { UpdateTip(); });
    if (!_equipSubscription)
        _equipSubscription = GameRuntimeData::OnEquipLevelUp.Add([this](EquipInst& e) { OnEquipLevelUp(e); });
    // Changes made while the panel was hidden were not heard, so the dots are brought up to date
    // here.
    UpdateTip();
}

void MainPanel::OnDisable() {
    CancelInvoke("PlayBGM");
    GameRuntimeData::OnUpdateMainTabTip.Remove(_tipSubscription);
    GameRuntimeData::OnEquipLevelUp.Remove(_equipSubscription);
    _tipSubscription = _equipSubscription = 0;
}

// Moves both bars to Y 0 over one second, in one of two ways. Bars already in place are first put
// at their offsets and slide in for show. If the bottom bar is away, the bars move from where they
// stand, and the end of the move also restores the hidden tab and resets the map's house.
void MainPanel::SlideIn() {
    auto* bottom = RectOf(Child("Bottom"));
    auto* top = RectOf(Child("Top"));
    if (!bottom || !top) return;
    // A slide still running would otherwise compete with the new one for the same two bars.
    if (_fightFinishAnimTween) _fightFinishAnimTween->Kill();
    auto seq = eng::Tweens::NewSequence();
    // Any negative Y counts as away: -220 does, and so does a slide stopped at -100, while 0 is in
    // place.
    const bool away = bottom->AnchoredPosition().Y < 0;
    if (!away) {
        bottom->SetAnchoredPosition({bottom->AnchoredPosition().X, BottomSlideFrom});
        top->SetAnchoredPosition({top->AnchoredPosition().X, TopSlideFrom});
    }
    eng::TweenPtr bottomMove = eng::UiTweens::AnchorPosY(*bottom, 0, 1);
    // The completion step may fire after the panel is gone, so it goes through a handle.
    eng::Handle<MainPanel> self(this);
    bottomMove->OnComplete([self, away] {
        MainPanel* panel = self.Get();
        if (!panel) return;
        if (away) {
            ShowTab();
            if (Main::Fight::Map* map = panel->_map.Get()) map->ResetHouse();
        }
        // Clearing the member is what makes SlideRunning return false.
        panel->_fightFinishAnimTween = nullptr;
    });
    seq->Append(bottomMove);
    seq->Join(eng::UiTweens::AnchorPosY(*top, 0, 1));
    _fightFinishAnimTween = seq;
    ManageTween(seq);
}

void MainPanel::CompleteFightFinishAnimTween() {
    if (!_fightFinishAnimTween) return;
    // The completion step clears the member, so this local reference keeps the tween alive until
    // Complete returns.
    eng::TweenPtr running = _fightFinishAnimTween;
    running->Complete();
    _fightFinishAnimTween = nullptr;
}

// ---- tabs ----

void MainPanel::SetToggleOn(const std::string& path) {
    if (auto* toggle = ChildComponent<eng::Toggle>(path)) toggle->SetIsOn(true);
}

// Finishes the slide first, because its completion may show a hidden tab and reset the map's
// house; left running, it would do so after the switch. Then the map is hidden and the tab's
// toggle turned on.
void MainPanel::SwitchTab(const char* tab) {
    CompleteFightFinishAnimTween();
    if (Main::Fight::Map* map = _map.Get()) map->GetGameObject()->SetActive(false);
    SetToggleOn(tab);
}

void MainPanel::OnTopButton(bool jinBi) {
    eng::GameObject* second = Child("SecondPanel");
    // With a second panel open, the purchase is offered in a modal over it instead of changing the
    // tab beneath.
    if (second && second->GetTransform().ChildCount() > 0) {
        if (jinBi)
            BuyJinBiModal::Show();
        else
            BuyZuanShiModal::Show();
        return;
    }
    // The button and the tab are separate toggles, so both have to be turned on for the bar to
    // match the content.
    SetToggleOn("Bottom/StoreBtn");
    SetToggleOn("StoreTab");
    auto* list = ChildComponent<eng::ScrollRect>("StoreTab/Content/List");
    auto* group = RectOf(Child(jinBi ? "StoreTab/Content/List/Viewport/Content/JinBiGroup"
                                     : "StoreTab/Content/List/Viewport/Content/ZuanShiGroup"));
    if (list && group) GameUtils::Nevigate(*list, *group);
}

void MainPanel::OnBottomToggle(eng::GameObject* button, bool on) {
    auto* rect = RectOf(button);
    if (!rect) return;
    // Rounded because a tween can leave a fraction: 335.9998 becomes 336 and then matches the
    // target exactly.
    const float width = std::nearbyint(rect->SizeDelta().X);
    const float target = on ? OnWidth : OffWidth;
    // A button that already has its width is left alone, so a repeated event does not replay the
    // animation.
    if (width == target) return;
    ManageTween(eng::UiTweens::SizeDelta(*rect, {target, ButtonHeight}, 0.5f));
    eng::Transform* picture = button->GetTransform().TryFind(on ? "Select/Image" : "Image");
    if (!picture) return;
    // Sets the start of the tween below, which ends at 1: the picture of a chosen button grows
    // from 0.58, that of a released one shrinks from 1.74.
    picture->GetGameObject()->GetTransform().SetLocalScale(eng::Vector3::One() * (on ? OnImageScale : OffImageScale));
    ManageTween(eng::Tweens::Scale(picture->GetGameObject(), 1.0f, 0.5f));
}

void MainPanel::OnActivePanel() {
    auto* group = GetGameObject()->GetComponent<eng::ToggleGroup>();
    eng::Toggle* current = group ? group->GetFirstActiveToggle() : nullptr;
    if (!current) return;
    current->GetGameObject()->SendMessage("OnActivePanel");
    // A tab whose screen is its content (a nested template) hears it there.
    if (eng::Transform* content = current->GetTransform().TryFind("Content"))
        content->GetGameObject()->SendMessage("OnActivePanel");
}

void MainPanel::HideTab() {
    MainPanel* panel = Instance();
    if (!panel) return;
    auto* group = panel->GetGameObject()->GetComponent<eng::ToggleGroup>();
    eng::Toggle* current = group ? group->GetFirstActiveToggle() : nullptr;
    if (!current) return;
    // The object itself is remembered, so ShowTab brings back this tab without asking the toggle
    // group again.
    panel->_nowTabTransform = current->GetGameObject();
    current->GetGameObject()->SetActive(false);
}

void MainPanel::ShowTab() {
    MainPanel* panel = Instance();
    if (!panel) return;
    if (eng::GameObject* tab = panel->_nowTabTransform.Get()) {
        tab->SetActive(true);
        // Forgotten once shown, which makes a second ShowTab harmless; the slide's completion and
        // ActiveNowTabPanel can both call it.
        panel->_nowTabTransform = nullptr;
    }
}

void MainPanel::ActiveNowTabPanel() {
    // The tab is shown first so that it is active when the refresh message reaches it.
    ShowTab();
    if (MainPanel* panel = Instance()) panel->OnActivePanel();
}

bool MainPanel::IsTab(const std::string& tab) {
    for (const auto& [name, button] : TabButtons)
        if (tab == name) return true;
    return false;
}

// Sets the bottom button first and then the tab. "StoreTab" turns on "Bottom/StoreBtn" and goes
// through SwitchTab, which hides the map; "FightTab" shows the map and turns its toggle on
// directly.
bool MainPanel::OpenTab(const std::string& tab) {
    MainPanel* panel = Instance();
    if (!panel || !IsTab(tab)) return false;
    for (const auto& [name, button] : TabButtons) {
        if (tab != name) continue;
        panel->SetToggleOn(button);
        if (tab == "FightTab") {
            if (Main::Fight::Map* map = panel->_map.Get()) map->GetGameObject()->SetActive(true);
            panel->SetToggleOn(name);
        } else {
            panel->SwitchTab(name);
        }
    }
    return true;
}

void MainPanel::StopBgm() {
    if (MainPanel* panel = Instance()) panel->CancelInvoke("PlayBGM");
}

eng::GameObject* MainPanel::ShowSecondPanel(const std::string& path) {
    MainPanel* panel = Instance();
    eng::GameObject* parent = panel ? panel->Child("SecondPanel") : nullptr;
    if (!parent) {
        eng::Log::Error("MainPanel.ShowSecondPanel: no main screen to open \"" + path + "\" in");
        return nullptr;
    }
    auto prefab = LoadPrefab(path);
    if (!prefab) return nullptr;
    eng::GameObject* go = prefab->Instantiate(&parent->GetTransform());
    // Later siblings draw over earlier ones, so the new panel covers those already open.
    if (go) go->GetTransform().SetAsLastSibling();
    return go;
}

// ---- red dots ----

void MainPanel::UpdateTip() {
    GameRuntimeData& data = GameRuntimeData::Instance();
    auto show = [this](const char* path, bool on) {
        if (eng::GameObject* go = Child(path)) go->SetActive(on);
    };
    bool store = false;
    // The store dot needs a single reason: one chest with adverts remaining, or one gold entry
    // whose advert has not been looked at. Counts of 0, 0 and 2 light it.
    for (const auto& [id, remain] : data.BaoXiangIdToAdRemainNum) store = store || remain > 0;
    for (const auto& [id, looked] : data.StoreJinBiStoreIdLookedAd) store = store || !looked;
    show("Bottom/StoreBtn/Tip", store);
    show("Bottom/RoleBtn/Up", data.EquipHasUp());
    bool weapon = false;
    // Null entries are skipped; one new weapon is enough.
    for (const auto& w : data.WeaponInsts) weapon = weapon || (w && w->IsNew);
    show("Bottom/WeaponBtn/Tip", weapon);
    bool yaoSai = false;
    // Buildings count only once built; the next line adds something buildable or new house
    // equipment as further reasons.
    for (const auto& b : data.BuildInsts) yaoSai = yaoSai || (b && b->IsBuild && b->HasTip());
    yaoSai = yaoSai || data.BuildHasBuildable() || data.HouseEquipInstHasNew();
    show("Bottom/YaoSaiBtn/Tip", yaoSai);
}

void MainPanel::OnEquipLevelUp(EquipInst&) { UpdateTip(); }

void MainPanel::PlayBGM() { Base::Util::AudioManager::PlayBackground(BgmClip); }

}  // namespace GM
