#pragma once
// The boss reward draw, a slot machine over the battle screen: its reels spin through the level's pool
// (learned skills' upgrades, gold, materials) until stop is pressed or 5 s pass (real time); then each reel
// draws one entry by weight from the battle's generator and lands on it, 0.3 s after the one before, and
// the results list grows. The drawn materials are granted and saved at the draw and copies go to the mode;
// "Close" (shown once every reel stopped) learns the drawn upgrades and closes. The battle is held from
// Set to the close.
#include <functional>
#include <vector>

#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"
#include "Main/Fight/Mode/BossRewardInst.h"
#include "Save/Goods.h"
#include "engine/sched/Routine.h"

namespace cfg {
class CfgLevel;
}

namespace GM {

class BossRewardModal : public Base::UI::BaseUi {
public:
    using UiKind = Base::UI::UiKind;
    static constexpr const char* TemplatePath = "Prefabs/UIPanel/BossRewardModal";
    static constexpr const char* GetItemPath = "Prefabs/UIMain/Fight/BossRewardGetItem";
    static constexpr Base::UI::UiBinding Bindings[] = {
        {"Chou/Content", UiKind::Rect}, {"Chou/StopBtn", UiKind::Button},        {"Chou/LeaveBtn", UiKind::Object},
        {"Close", UiKind::Button},      {"List/Viewport/Content", UiKind::Rect},
    };
    static constexpr Base::UI::UiBinding GetItemBindings[] = {
        {"Skill", UiKind::Object},
        {"Skill/Image", UiKind::Image},
        {"Weapon", UiKind::Object},
        {"Weapon/Image", UiKind::Image},
        {"Material", UiKind::Object},
        {"Material/Image", UiKind::Image},
        {"Material/Image/Num/Value", UiKind::Text},
        {"Name", UiKind::Text},
        {"Desc", UiKind::Text},
        {"NoUseBg", UiKind::Object},
        {"MaterialBg", UiKind::Object},
    };
    // The battle's hold while the draw shows.
    static constexpr const char* PauseSource = "BossReward";
    static constexpr const char* SpinSound = "老虎机转动音效";
    static constexpr const char* StopSound = "升级和进阶音效";
    static constexpr float AutoStopSeconds = 5;
    static constexpr float StopStepSeconds = 0.3f;
    static constexpr int JunkMaterialId = 51;

    // Opens the modal over the current screen and fills it for level; null without a screen manager.
    static BossRewardModal* Show(const cfg::CfgLevel& level, std::function<void(const Goods&)> onReward);
    // The normal mode's dialog: opened once no skill offer shows (a drawn upgrade would take the offer's
    // place), so the offer is answered first.
    static void Open(const cfg::CfgLevel& level, std::function<void(const Goods&)> onReward);

    // Builds the pool, spins every reel, holds the battle and starts the automatic stop.
    void Set(const cfg::CfgLevel& level, std::function<void(const Goods&)> onReward);
    // Draws every reel's result and lands the reels; a second call does nothing.
    void Stop();
    // One reel has landed: the count, "Close" after the last, the results list.
    void CheckStop();
    // "Close": learns the drawn upgrades and closes.
    void Collect();

    const std::vector<BossRewardInst>& RewardInsts() const { return _rewardInsts; }
    const std::vector<BossRewardInst>& GenRewardInsts() const { return _genRewardInsts; }
    int StopCount() const { return _stopCount; }
    bool IsStoping() const { return _isStoping; }
    int ReelCount() const;
    // The drawn materials as granted (empty before the draw or without materials).
    const Goods& Granted() const { return _granted; }
    // Fills a results item (the template GetItemPath) with one drawn result.
    static void FillGetItem(eng::GameObject& item, const BossRewardInst& result);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static eng::Routine AutoStop(eng::Handle<BossRewardModal> self);
    void GrantDrawn();

    std::vector<BossRewardInst> _rewardInsts;
    int _stopCount = 0;
    std::vector<BossRewardInst> _genRewardInsts;
    bool _isStoping = false;
    bool _held = false;
    bool _collected = false;
    std::function<void(const Goods&)> _onReward;
    Goods _granted;
};

}  // namespace GM
