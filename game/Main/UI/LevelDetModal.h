#pragma once
// The level detail: the level's name, its preview zombies (a tap opens the zombie's detail even when not
// met yet) and the rewards a win brings.
#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"

namespace cfg {
class CfgLevel;
}

namespace GM {

class LevelDetModal : public Base::UI::BaseUi {
public:
    static constexpr const char* TemplatePath = "Prefabs/UIPanel/LevelDetModal";
    static constexpr const char* ZombieItemPath = "Prefabs/UIMain/LevelDet/ZombieItem";
    static constexpr const char* RewardItemPath = "Prefabs/UIMain/LevelDet/RewardItem";
    static constexpr const char* ZombieListPath = "Content/ZombieList/Viewport/Content";
    static constexpr const char* RewardListPath = "Content/RewardList/Viewport/Content";
    static constexpr float ZombieIconY = -100;
    static constexpr int WinZuanShi = 30;
    static constexpr Base::UI::UiBinding Bindings[] = {
        {"Content/Title", Base::UI::UiKind::Text},
        {ZombieListPath, Base::UI::UiKind::Rect},
        {RewardListPath, Base::UI::UiKind::Rect},
    };
    // The zombie item's children.
    static constexpr Base::UI::UiBinding ZombieItemBindings[] = {
        {"Name", Base::UI::UiKind::Text},
        {"Icon", Base::UI::UiKind::Skeleton},
    };

    // Opens the modal and fills it; null when it cannot be opened.
    static LevelDetModal* Show(const cfg::CfgLevel& level);
    void Set(const cfg::CfgLevel& level);
};

}  // namespace GM
