#pragma once
// The level tab of the main screen: the level carousel, the start button, the daily sweep of perfectly won
// levels, the feature buttons with their reminder dots, the share and community-page rewards, and the
// preview of the player's house devices and mercenaries on the map behind it. A new record's first start
// plays level 1 at once.
#include <string>

#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/sched/Routine.h"

namespace cfg {
class CfgLevel;
}

namespace GM {

class LevelScrollView;

class FightTabPanel : public Base::UI::BaseUi {
public:
    static constexpr const char* TemplatePath = "Prefabs/UIMain/Fight/FightTab";
    static constexpr const char* ListPath = "Content/List";
    static constexpr Base::UI::UiBinding Bindings[] = {
        {"", Base::UI::UiKind::Toggle},
        {"Content/StartBtn", Base::UI::UiKind::Button},
        {"Content/ChallengeBtn", Base::UI::UiKind::Button},
        {"Content/SaoDangBtn", Base::UI::UiKind::Button},
        {"Content/SaoDangBtn/Tip", Base::UI::UiKind::Object},
        {"Content/SaoDangBtn/CostTiLi", Base::UI::UiKind::Object},
        {"Content/SaoDangBtn/CostAd", Base::UI::UiKind::Object},
        {"Content/SaoDangBtn/Text", Base::UI::UiKind::Object},
        {ListPath, Base::UI::UiKind::Rect},
        {"Tip", Base::UI::UiKind::Button},
        {"Buttons/Setup", Base::UI::UiKind::Button},
        {"Buttons/Sign", Base::UI::UiKind::Button},
        {"Buttons/Sign/Tip", Base::UI::UiKind::Object},
        {"Buttons/Task", Base::UI::UiKind::Button},
        {"Buttons/Task/Tip", Base::UI::UiKind::Object},
        {"Buttons/QianGuan", Base::UI::UiKind::Button},
        {"Buttons/QianGuan/Tip", Base::UI::UiKind::Object},
        {"Buttons/JiJin", Base::UI::UiKind::Button},
        {"Buttons/JiJin/Tip", Base::UI::UiKind::Object},
        {"Buttons/ShouChong", Base::UI::UiKind::Button},
        {"Buttons/ShouChong/Tip", Base::UI::UiKind::Object},
        {"Buttons/HuoDong", Base::UI::UiKind::Button},
        {"Buttons/Achieve", Base::UI::UiKind::Button},
        {"Buttons/Achieve/Tip", Base::UI::UiKind::Object},
        {"Buttons/Share", Base::UI::UiKind::Button},
        {"Buttons/Share/Tip", Base::UI::UiKind::Object},
        {"LunTan", Base::UI::UiKind::Button},
        {"LunTan/Tip", Base::UI::UiKind::Object},
        {"YongBing1", Base::UI::UiKind::Object},
        {"YongBing2", Base::UI::UiKind::Object},
    };
    // The screens the feature buttons open.
    static constexpr const char* SetupModalPath = "Prefabs/UIPanel/SetupModal";
    static constexpr const char* BianQiangModalPath = "Prefabs/UIPanel/TipBianQiangModal";
    static constexpr const char* SignModalPath = "Prefabs/UIPanel/SignModal";
    static constexpr const char* TaskModalPath = "Prefabs/UIPanel/TaskModal";
    static constexpr const char* QianGuanModalPath = "Prefabs/UIPanel/QianGuanModal";
    static constexpr const char* JiJinPanelPath = "Prefabs/UIPanel/JiJinPanel";
    static constexpr const char* ShouCongModalPath = "Prefabs/UIPanel/ShouCongModal";
    static constexpr const char* HuoDongPanelPath = "Prefabs/UIPanel/HuoDongPanel";
    static constexpr const char* AchieveModalPath = "Prefabs/UIPanel/AchieveModal";

    static constexpr const char* FirstLevelKey = "FirstLevel";
    static constexpr const char* ClickSound = "通用按钮音效";
    static constexpr const char* NoPerfectTextId = "976";
    static constexpr int StartTiLi = 5;
    static constexpr int SaoDangTiLi = 15;
    static constexpr int SaoDangWaves = 20;
    static constexpr float StartDelay = 1.5f;
    static constexpr float BottomAwayY = -220, TopAwayY = 223;
    static constexpr int FirstShareZuanShi = 100, ShareZuanShi = 30, LunTanZuanShi = 50;
    // The share plug-in, its picture and its text.
    static constexpr const char* ShareClass = "com.kq.share.ShareManager";
    static constexpr const char* ShareSprite = "share";
    static constexpr const char* ShareFile = "share.png";
    static constexpr const char* ShareText =
        "有趣的打僵尸游戏，休闲单机roguelike减压神器，来一起玩吧！#发现好游戏#游戏日常#游戏杂谈#单机游戏#浅谈一下#"
        "今天游戏圈发生了啥";

    // The selected row of the level table's file-order list; null when nothing (or no row) is selected.
    const cfg::CfgLevel* Level() const;
    int SelectLevelIndex() const { return _selectLevelIndex; }
    LevelScrollView* List() const;

    void RefreshLevel();
    void RefreshInfo();
    void RefreshRolePreview();
    void UpdateSaoDangBtn();
    void GenerateSaoDangReward();
    void OnActivePanel();
    void OnLevelSelected();
    // The carousel reports the level it settles on.
    void OnSelectionChanged(int index);
    // The controls' actions (public for the window's tooling and tests).
    void OnStartClick();
    void OnSaoDangClick();
    void Share(eng::GameObject* button);
    void ShareSuccess(const eng::Vector3& clickPos);
    void OnLunTanClick(eng::GameObject* button);
    void OnShouChongClick();
    // Writes the "share" picture's pixels as "share.png" in the data folder; false (logged) when it cannot.
    static bool WriteSharePicture();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    eng::Routine ShareRoutine(eng::Vector3 position);
    void OnShown();
    void OnTabToggle(bool on);
    void ShowModal(const char* path);
    int _selectLevelIndex = -1;
    bool _isTapShareInit = false;
    int _selectionListener = 0;
    eng::Handle<eng::Component> _scroller;
};

}  // namespace GM
