#pragma once
// The main screen: the bottom of the game scene's panel stack for the whole run. Five tabs switched by the
// bottom bar's buttons, the top bar's gold and diamond buttons, second panels under "SecondPanel", the red
// dots, the slide-in of both bars each time it is shown, the music after 2 s, and a start step that
// settles an interrupted battle, catches up the month card and may offer the first-purchase gift.
#include <functional>
#include <string>

#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"

namespace Main::Fight {
class Map;
}
class EquipInst;

namespace GM {

class MainPanel : public Base::UI::BaseUi {
public:
    static constexpr Base::UI::UiBinding Bindings[] = {
        {"", Base::UI::UiKind::CanvasGroup},
        {"", Base::UI::UiKind::ToggleGroup},
        {"Bottom", Base::UI::UiKind::ToggleGroup},
        {"Bottom/FightBtn", Base::UI::UiKind::Toggle},
        {"Bottom/StoreBtn", Base::UI::UiKind::Toggle},
        {"Bottom/WeaponBtn", Base::UI::UiKind::Toggle},
        {"Bottom/RoleBtn", Base::UI::UiKind::Toggle},
        {"Bottom/YaoSaiBtn", Base::UI::UiKind::Toggle},
        {"Bottom/FightBtn/Select/Image", Base::UI::UiKind::Image},
        {"Bottom/FightBtn/Image", Base::UI::UiKind::Image},
        {"Bottom/StoreBtn/Select/Image", Base::UI::UiKind::Image},
        {"Bottom/StoreBtn/Image", Base::UI::UiKind::Image},
        {"Bottom/WeaponBtn/Select/Image", Base::UI::UiKind::Image},
        {"Bottom/WeaponBtn/Image", Base::UI::UiKind::Image},
        {"Bottom/RoleBtn/Select/Image", Base::UI::UiKind::Image},
        {"Bottom/RoleBtn/Image", Base::UI::UiKind::Image},
        {"Bottom/YaoSaiBtn/Select/Image", Base::UI::UiKind::Image},
        {"Bottom/YaoSaiBtn/Image", Base::UI::UiKind::Image},
        {"Bottom/StoreBtn/Tip", Base::UI::UiKind::Object},
        {"Bottom/WeaponBtn/Tip", Base::UI::UiKind::Object},
        {"Bottom/YaoSaiBtn/Tip", Base::UI::UiKind::Object},
        {"Bottom/RoleBtn/Up", Base::UI::UiKind::Object},
        {"Top", Base::UI::UiKind::Rect},
        {"Top/JinBi", Base::UI::UiKind::Button},
        {"Top/Zuan", Base::UI::UiKind::Button},
        {"FightTab", Base::UI::UiKind::Toggle},
        {"StoreTab", Base::UI::UiKind::Toggle},
        {"WeaponTab", Base::UI::UiKind::Toggle},
        {"RoleTab", Base::UI::UiKind::Toggle},
        {"YaoSaiTab", Base::UI::UiKind::Toggle},
        {"StoreTab/Content/List", Base::UI::UiKind::ScrollRect},
        {"StoreTab/Content/List/Viewport/Content/JinBiGroup", Base::UI::UiKind::Rect},
        {"StoreTab/Content/List/Viewport/Content/ZuanShiGroup", Base::UI::UiKind::Rect},
        {"SecondPanel", Base::UI::UiKind::Rect},
    };
    static constexpr const char* ShowShouCongKey = "ShowShouCong";
    static constexpr const char* ShouCongModalPath = "Prefabs/UIPanel/ShouCongModal";
    static constexpr const char* BgmClip = "主界面背景音乐";
    // Bottom buttons' widths on and off, their height, and the pictures' start scales.
    static constexpr float OnWidth = 336, OffWidth = 189, ButtonHeight = 171;
    static constexpr float OnImageScale = 0.58f, OffImageScale = 1.74f;
    // Where the bars start their slide-in when they are in place: 220 below, 230 above.
    static constexpr float BottomSlideFrom = -220, TopSlideFrom = 230;
    static constexpr int64_t YueKaSeconds = 2592000;

    // The one main screen, or null.
    static MainPanel* Instance();

    // ---- static operations on Instance ----
    // A copy of the template at path as the last child of "SecondPanel"; null (logged) when it cannot be made.
    static eng::GameObject* ShowSecondPanel(const std::string& path);
    static void HideTab();
    static void ShowTab();
    // ShowTab, then OnActivePanel: the current tab refreshes.
    static void ActiveNowTabPanel();
    // Cancels the pending start of the music.
    static void StopBgm();
    // Shows the tab of that name ("FightTab", "StoreTab", "WeaponTab", "RoleTab", "YaoSaiTab") as its bottom
    // button does; false without a main screen or for another name.
    static bool OpenTab(const std::string& tab);
    static bool IsTab(const std::string& tab);

    // ---- instance operations ----
    // Forwards "OnActivePanel" to the current tab and its "Content"; nothing without one.
    void OnActivePanel();
    void UpdateTip();
    void OnEquipLevelUp(EquipInst& equipInst);
    void PlayBGM();
    // Completes the running slide-in at once (its completion step runs).
    void CompleteFightFinishAnimTween();
    bool SlideRunning() const { return static_cast<bool>(_fightFinishAnimTween); }
    // The start step has run.
    bool Started() const { return _started; }

    // Each start step by name as it runs ("SetStart", "ShouCong", "FightData", "YueKa"; tests).
    static inline std::function<void(const std::string& step)> OnStartStep;

    // The start step's parts (public for the window's tooling and tests).
    void OfferShouCong();
    void SettleFightData();
    void CatchUpYueKa();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnBottomToggle(eng::GameObject* button, bool on);
    void SwitchTab(const char* tab);
    void OnTopButton(bool jinBi);
    void SetToggleOn(const std::string& path);
    void SlideIn();
    eng::Handle<eng::GameObject> _nowTabTransform;
    eng::Handle<Main::Fight::Map> _map;
    eng::TweenPtr _fightFinishAnimTween;
    int _tipSubscription = 0;
    int _equipSubscription = 0;
    bool _started = false;
};

}  // namespace GM
