#pragma once
// The trial hall, a second panel of the main screen: one item per trial row 1 to 4 with its name, tries
// left, picture and reward icons; a lock until the player's level reaches the trial's; help opens the
// trial's explanation; a click starts the trial with a try left, else offers an advert try or tells that
// none is left.
#include <string>
#include <vector>

#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"

namespace cfg {
class CfgLiLian;
}

namespace GM {

class LiLianPanel : public Base::UI::BaseUi {
public:
    using UiKind = Base::UI::UiKind;
    static constexpr const char* TemplatePath = "Prefabs/UIPanel/LiLianPanel";
    static constexpr const char* ItemPath = "Prefabs/UIMain/LiLian/LiLianItem";
    static constexpr const char* RewardItemPath = "Prefabs/UIMain/LiLian/RewardItem";
    static constexpr const char* TipModalPath = "Prefabs/UIPanel/LiLianTipModal";
    static constexpr const char* ListPath = "List/Viewport/Content";
    static constexpr const char* LockTextId = "1136";
    static constexpr const char* NoTryTextId = "1116";
    static constexpr float RewardIconSize = 70;
    static constexpr Base::UI::UiBinding Bindings[] = {{ListPath, UiKind::Rect}};
    static constexpr Base::UI::UiBinding ItemBindings[] = {
        {"", UiKind::Image},          {"Name", UiKind::Text},  {"Desc", UiKind::Text},  {"Image", UiKind::Image},
        {"RewardList", UiKind::Rect}, {"Lock", UiKind::Image}, {"Help", UiKind::Image},
    };
    static constexpr Base::UI::UiBinding RewardItemBindings[] = {{"", UiKind::Image}, {"Icon", UiKind::Image}};
    static constexpr Base::UI::UiBinding TipModalBindings[] = {{"Content/Title", UiKind::Text},
                                                               {"Content/Desc", UiKind::Text}};

    // Rebuilds the list (also when the tries change through an advert).
    void Refresh();
    // The try rule of an unlocked trial item.
    static void TryStart(const cfg::CfgLiLian& liLian);
    // The material ids of a reward text, in order: the parts between "," that are integers.
    static std::vector<int> RewardIds(const std::string& rewardMaterials);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void AddItem(eng::GameObject& list, const cfg::CfgLiLian& row);

    int _subscription = 0;
    bool _subscribed = false;
};

// The advert try of one trial: a completed advert turns one advert try into a try.
class LiLianAdModal : public Base::UI::BaseUi {
public:
    using UiKind = Base::UI::UiKind;
    static constexpr const char* TemplatePath = "Prefabs/UIPanel/LiLianAdModal";
    static constexpr Base::UI::UiBinding Bindings[] = {{"Content/AdBtn", UiKind::Button}};

    void Set(const cfg::CfgLiLian& liLian) { _liLian = &liLian; }
    const cfg::CfgLiLian* LiLian() const { return _liLian; }
    // What a completed advert does.
    void OnAdSuccess();

protected:
    void Awake() override;

private:
    const cfg::CfgLiLian* _liLian = nullptr;
};

}  // namespace GM
