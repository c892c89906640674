#pragma once
// The chest opening screen (a second panel of the main screen): draws the openings already paid for with
// the chest's pity counter, grants and saves them, plays the chest and flies the results into the grid, and
// offers one or ten more openings for diamonds or keys. A press elsewhere ends the screen.
#include <vector>

#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"
#include "Save/HouseEquipInst.h"
#include "Save/JingShiInst.h"
#include "engine/tween/Sequence.h"

namespace cfg {
class CfgBaoXiang;
}

namespace GM {

class BaoXiangOpenModal : public Base::UI::BaseUi {
public:
    static constexpr const char* TemplatePath = "Prefabs/UIPanel/BaoXiangOpenModal";
    static constexpr const char* ListPath = "List/Viewport/Content";
    static constexpr const char* DeviceItemPath = "Prefabs/UIMain/House/EquipItemSmall";
    static constexpr const char* JingShiItemPath = "Prefabs/UIMain/Role/JingShiItem";
    static constexpr Base::UI::UiBinding Bindings[] = {
        {"", Base::UI::UiKind::Image},
        {"OneBtn", Base::UI::UiKind::Button},
        {"TenBtn", Base::UI::UiKind::Button},
        {"OneBtn/Cost/Value", Base::UI::UiKind::Text},
        {"TenBtn/Cost/Value", Base::UI::UiKind::Text},
        {"OneYaoShiBtn", Base::UI::UiKind::Button},
        {"TenYaoShiBtn", Base::UI::UiKind::Button},
        {"Anim", Base::UI::UiKind::Skeleton},
        {ListPath, Base::UI::UiKind::Rect},
    };
    static constexpr const char* ChargeSound = "宝箱蓄力";
    static constexpr const char* RevealSound = "升级和进阶音效";
    static constexpr float RevealWait = 1.1f;   // before the results lay out
    static constexpr float ResultStep = 0.1f;   // before each result shows
    static constexpr float ResultPause = 0.1f;  // after each result shows
    static constexpr float ResultFly = 0.5f;    // from the chest to its grid place
    static constexpr float ReadyDelay = 1.0f;   // no further opening before this
    static constexpr int DailyTaskId = 5;

    // Opens the screen as a second panel and performs openNum paid openings of the chest; null when it
    // cannot open.
    static BaoXiangOpenModal* Show(const cfg::CfgBaoXiang& baoXiang, int openNum);
    void Set(const cfg::CfgBaoXiang& baoXiang, int openNum);
    // False (after completing the running reveal at once) while the reveal plays, else true.
    bool ClickCheck();
    void OpenReady() { _canOpen = true; }
    bool CanOpen() const { return _canOpen; }
    bool Revealing() const { return _animSequence && _animSequence->IsActive(); }
    // The chest's animation: "putong", "cui can" or "cheng qiang".
    static const char* AnimationOf(int chestId);

    // The buttons and the press elsewhere (public for the tests and tools).
    void ClickOne();
    void ClickTen();
    void ClickOneYaoShi();
    void ClickTenYaoShi();
    void ClickOutside();

protected:
    void Awake() override;

private:
    void RefreshButtons();
    void PlayAnim(const std::vector<HouseEquipInstPtr>& equipInsts, const std::vector<JingShiInstPtr>& jingShiInsts);
    const cfg::CfgBaoXiang* _baoXiang = nullptr;
    eng::SequencePtr _animSequence;
    bool _canOpen = true;
};

}  // namespace GM
