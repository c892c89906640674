#pragma once
// A mercenary's detail: its tile, level, attack and inherited share; unlock by shards (or, for
// mercenaries 1 and 2, by the advert progress button); level up to 200 for gold and material 30; stage up
// for shards to quality 6 with 3 stars; its six skills (locked by quality) with a popup that any press
// hides.
#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"
#include "Save/YongBingInst.h"
#include "engine/ui/EventSystem.h"

namespace GM {

class YongBingDetModal : public Base::UI::BaseUi {
public:
    using UiKind = Base::UI::UiKind;
    static constexpr const char* TemplatePath = "Prefabs/UIPanel/YongBingDetModal";
    static constexpr const char* SkillItemPath = "Prefabs/UIMain/YongBing/SkillItem";
    static constexpr const char* LevelUpSound = "升级和进阶音效";
    static constexpr const char* ClickSound = "通用按钮音效";
    static constexpr const char* IconSound = "点击各种图标时瞬间";
    static constexpr const char* ShortTipId = "777";
    static constexpr const char* TopStageTipId = "1022";
    static constexpr int SkillCount = 6;
    static constexpr Base::UI::UiBinding Bindings[] = {
        {"Content/YongBing", UiKind::Image},
        {"Content/Level", UiKind::Text},
        {"Content/Attack", UiKind::Text},
        {"Content/RealAttack", UiKind::Text},
        {"Content/UnlockBtn", UiKind::Button},
        {"Content/UnlockCost", UiKind::Image},
        {"Content/UnlockCost/Icon", UiKind::Image},
        {"Content/AdProgressBtn", UiKind::Image},
        {"Content/LevelUpBtn", UiKind::Button},
        {"Content/LevelUpBtn/Text", UiKind::Text},
        {"Content/LevelUpBtn/Disable", UiKind::Object},
        {"Content/LevelUpBtn/JinBi/Num", UiKind::Text},
        {"Content/LevelUpCost", UiKind::Image},
        {"Content/StageUpBtn", UiKind::Button},
        {"Content/StageUpBtn/Text", UiKind::Text},
        {"Content/StageUpBtn/Disable", UiKind::Object},
        {"Content/StageUpCost", UiKind::Image},
        {"Content/StageUpCost/Icon", UiKind::Image},
        {"Content/SkillList", UiKind::Rect},
        {"Content/SkillDesc", UiKind::Object},
        {"Content/SkillDesc/Icon", UiKind::Image},
        {"Content/SkillDesc/Name", UiKind::Text},
        {"Content/SkillDesc/Desc", UiKind::Text},
    };
    static constexpr Base::UI::UiBinding SkillItemBindings[] = {{"", UiKind::Image}, {"Lock", UiKind::Object}};

    // Opens the modal on that record (the player's own, or a temporary one of a mercenary not owned).
    static YongBingDetModal* Show(YongBingInstPtr yongBingInst);
    void Set(YongBingInstPtr yongBingInst);
    void Refresh();
    // Any press hides the skill popup.
    void OnClickAny(eng::GameObject* gb, eng::PointerEventData& data);
    const YongBingInstPtr& Inst() const { return _yongBingInst; }

    // The controls' actions.
    void Unlock();
    void StageUp();
    void LevelUp();
    void ShowSkill(int index);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Owned() const;
    void RefreshSkills();
    YongBingInstPtr _yongBingInst;
    int _clickAnySubscription = -1;
};

}  // namespace GM
