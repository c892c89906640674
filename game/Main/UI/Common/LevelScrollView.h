#pragma once
// The level tab's carousel: a list of level rows on a horizontal scroller, and its cards (the level's name,
// lock, best result and three reward chests). The card nearest the centre is drawn largest and on top.
#include <string>
#include <vector>

#include "Base/UI/UiBinding.h"
#include "Gen/CfgLevel.h"
#include "Main/UI/Common/ScrollView.h"
#include "Save/MaterialInst.h"
#include "engine/ui/ListView.h"

class LevelInfo;

namespace GM {

// Template fields: those of GM::ScrollView ("CellSize", "CellPrefab", "PaddingHead", ...).
class LevelScrollView : public ScrollView<cfg::CfgLevel> {
public:
    void LoadFields(eng::TemplateFields& fields) { LoadScrollViewFields(fields); }
};

class LevelCell : public eng::ListRectCell<cfg::CfgLevel, ScrollViewContext> {
public:
    static constexpr const char* TemplatePath = "Prefabs/UIMain/Fight/LevelCell";
    static constexpr const char* DetailPath = "Prefabs/UIPanel/LevelDetModal";
    static constexpr const char* PreviewPopPath = "Prefabs/UIMain/Fight/RewardPreviewPop";
    static constexpr const char* ClickSound = "通用按钮音效";
    static constexpr float PreviewOffsetY = 180;
    static constexpr Base::UI::UiBinding Bindings[] = {
        {"", Base::UI::UiKind::Rect},
        {"Name", Base::UI::UiKind::Text},
        {"Lock", Base::UI::UiKind::Object},
        {"Perfect", Base::UI::UiKind::Object},
        {"Blood", Base::UI::UiKind::Text},
        {"Time", Base::UI::UiKind::Text},
        {"Time2", Base::UI::UiKind::Text},
        {"Help", Base::UI::UiKind::Object},
        {"RewardList/1", Base::UI::UiKind::Object},
        {"RewardList/2", Base::UI::UiKind::Object},
        {"RewardList/3", Base::UI::UiKind::Object},
        {"RewardList/1/Image", Base::UI::UiKind::Image},
        {"RewardList/2/Image", Base::UI::UiKind::Image},
        {"RewardList/3/Image", Base::UI::UiKind::Image},
        {"RewardList/1/Finish", Base::UI::UiKind::Object},
        {"RewardList/2/Finish", Base::UI::UiKind::Object},
        {"RewardList/3/Finish", Base::UI::UiKind::Object},
        {"RewardList/1/Get", Base::UI::UiKind::Object},
        {"RewardList/2/Get", Base::UI::UiKind::Object},
        {"RewardList/3/Get", Base::UI::UiKind::Object},
    };

    void Initialize() override;
    void UpdateContent(const cfg::CfgLevel& itemData) override;
    using eng::ListRectCell<cfg::CfgLevel, ScrollViewContext>::UpdatePosition;
    // Scale 0.8 + 0.2 (w - |local|) / w, anchored at (-local, -h / 2); above 0.9 drawn last, else first.
    void UpdatePosition(float normalizedPosition, float localPosition) override;
    // The reward preview popup 180 units above anchor.
    void ShowRewardPreview(eng::GameObject& anchor, const std::vector<MaterialInst>& materialInsts);
    // Chest 1 to 3: claims it when it can be claimed, else shows what it holds.
    void OnChestClick(int chest);

    const cfg::CfgLevel* Level() const { return _level; }

    // What chest 1 to 3 grants (random skill materials drawn fresh for each entry) and what it shows.
    static std::vector<MaterialInst> ChestRewards(int chest);
    static std::vector<MaterialInst> ChestPreview(int chest);
    static bool CanReceive(const ::LevelInfo& info, int chest);
    // Seconds as two-digit minutes within the hour and two-digit seconds (3675: "01:15").
    static std::string MinutesSeconds(int seconds);

private:
    eng::GameObject* ChildAt(const std::string& path) const;
    const cfg::CfgLevel* _level = nullptr;
};

}  // namespace GM
