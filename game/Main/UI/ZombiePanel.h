#pragma once
// The zombie archive, a second panel: the kinds in pages of nine, filtered by type ("1", "2", the
// bosses "3"); a met kind shows its figure and pays its one-time diamonds on the first tap (then opens
// its detail), a kind not met its silhouette; the boss filter ends with numbered placeholders; claim
// all pays every met kind not yet paid.
#include <string>
#include <vector>

#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"

namespace cfg {
class CfgZombie;
}

namespace GM {

class ZombiePanel : public Base::UI::BaseUi {
public:
    using UiKind = Base::UI::UiKind;
    static constexpr const char* TemplatePath = "Prefabs/UIPanel/ZombiePanel";
    static constexpr const char* ItemPath = "Prefabs/UIMain/Zombie/ZombieItem";
    static constexpr const char* ListPath = "List/Viewport/Content";
    static constexpr int PageSize = 9;
    static constexpr int Pages = 4;
    static constexpr int FirstUnlistedId = 69;
    static constexpr Base::UI::UiBinding Bindings[] = {
        {"PageList/Page1", UiKind::Button}, {"PageList/Page1/Select", UiKind::Object},
        {"PageList/Page2", UiKind::Button}, {"PageList/Page2/Select", UiKind::Object},
        {"PageList/Page3", UiKind::Button}, {"PageList/Page3/Select", UiKind::Object},
        {"PageList/Page4", UiKind::Button}, {"PageList/Page4/Select", UiKind::Object},
        {"TypeList", UiKind::ToggleGroup},  {"TypeList/1", UiKind::Toggle},
        {"TypeList/2", UiKind::Toggle},     {"TypeList/3", UiKind::Toggle},
        {"OkBtn", UiKind::Button},          {ListPath, UiKind::Rect},
    };
    static constexpr Base::UI::UiBinding ItemBindings[] = {
        {"", UiKind::Image},        {"Name", UiKind::Text},          {"Icon", UiKind::Skeleton},
        {"Lock", UiKind::Object},   {"Lock/Icon", UiKind::Skeleton}, {"Lock/Boss", UiKind::Image},
        {"Reward", UiKind::Object},
    };

    void SetCurrentPage(int page);
    int CurrentPage() const { return _currentPage; }
    void Refresh();
    void RefreshOkBtn();
    // Diamonds of a kind's one-time reward: 30 for type "2", 50 for "3", else 10.
    static int ZombieRewardZuanshi(int dataId);
    // The kinds listed for a type filter ("" for none), in table order.
    static std::vector<const cfg::CfgZombie*> Kinds(const std::string& type);
    // The current filter: the name of the first toggle on, or "".
    std::string Filter() const;

    // The controls' actions.
    void TapKind(const cfg::CfgZombie& zombie, eng::GameObject& entry);
    void ClaimAll();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    int _currentPage = 0;
};

}  // namespace GM
