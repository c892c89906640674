#pragma once
// Crystal compose: every run of five unlocked crystals of one item type and quality (up to 6) in the bag
// becomes one crystal of a random kind of that type at the next quality, all runs in one press.
#include <vector>

#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"
#include "Save/JingShiInst.h"

namespace cfg {
class CfgJingShi;
}

namespace GM {

class JingShiComposeModal : public Base::UI::BaseUi {
public:
    static constexpr const char* TemplatePath = "Prefabs/UIPanel/JingShiComposeModal";
    static constexpr const char* ItemPath = "Prefabs/UIMain/Role/JingShiItem";
    static constexpr const char* ListPath = "Content/List/Viewport/Content";
    static constexpr Base::UI::UiBinding Bindings[] = {
        {"Content/OkBtn", Base::UI::UiKind::Button},
        {"Content/CancelBtn", Base::UI::UiKind::Button},
        {"Content/List", Base::UI::UiKind::ScrollRect},
        {ListPath, Base::UI::UiKind::Rect},
    };
    // The list item's own children (shared with the hero tab's bag).
    static constexpr Base::UI::UiBinding ItemBindings[] = {
        {"", Base::UI::UiKind::Image},      {"Type", Base::UI::UiKind::Image},     {"New", Base::UI::UiKind::Object},
        {"Lock", Base::UI::UiKind::Object}, {"Tip", Base::UI::UiKind::Object},     {"Mask", Base::UI::UiKind::Object},
        {"Num", Base::UI::UiKind::Object},  {"Num/Value", Base::UI::UiKind::Text},
    };
    static constexpr const char* NothingTip = "963";
    static constexpr int RunSize = 5;
    static constexpr int TopComposeQuality = 6;  // crystals above it never compose
    static constexpr int DailyTaskId = 2;
    static constexpr int AchievementIds[] = {16, 17};

    // Nothing to compose: the tip "963" and false; else opens the modal with the candidates.
    static bool Show();
    // The crystals one press consumes: per (item type, quality) group of the bag's unlocked crystals of
    // quality up to 6, in the order first met, the first five while five remain.
    static std::vector<JingShiInstPtr> CalCanComposeJingShiInsts();

    // A crystal list item's pictures: its own image the quality icon, "Type" the item type it fits. A kind
    // the tables lack keeps the quality icon only (logged); returns the kind's row, or null.
    static const cfg::CfgJingShi* SetItemPictures(eng::GameObject& item, const JingShiInst& inst);

    void Set(const std::vector<JingShiInstPtr>& canComposeJingShiInsts);
    const std::vector<JingShiInstPtr>& Candidates() const { return _canComposeJingShiInsts; }
    // The OK button: composes every run (from the bag as it is now), grants and saves the new crystals,
    // closes and shows them in the grant dialog; returns them.
    std::vector<JingShiInstPtr> Compose();

protected:
    void Awake() override;

private:
    std::vector<JingShiInstPtr> _canComposeJingShiInsts;
};

}  // namespace GM
