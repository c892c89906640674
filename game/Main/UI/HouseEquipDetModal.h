#pragma once
// The detail of a house device in three modes: the player's own device (mount on its part, unmount,
// level up to 200, reset, affix re-roll), a device inside the compose list (affixes and their re-roll
// only) and a prize (no actions, the affixes hidden as two "?" rows).
#include <memory>

#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"
#include "Save/HouseEquipInst.h"

class HousePartInst;

namespace GM {

enum class ShowType : int { Normal = 0, FromCompose = 1, Reward = 2 };

class HouseEquipDetModal : public Base::UI::BaseUi {
public:
    static constexpr const char* TemplatePath = "Prefabs/UIPanel/HouseEquipDetModal";
    static constexpr const char* SkillItemPath = "Prefabs/UIMain/House/SkillItem";
    static constexpr const char* SkillListPath = "Content/SkillList/Viewport/Content";
    static constexpr const char* HelpKey = "HouseEquipDetHelp";
    static constexpr const char* EquipSound = "装备界面脱下或穿上瞬间";
    static constexpr const char* LevelUpSound = "升级和进阶音效";
    static constexpr Base::UI::UiBinding Bindings[] = {
        {"Content/Name", Base::UI::UiKind::Text},
        {"Content/EquipItem", Base::UI::UiKind::Image},
        {"Content/Level", Base::UI::UiKind::Text},
        {"Content/Health", Base::UI::UiKind::Text},
        {"Content/Attack", Base::UI::UiKind::Text},
        {"Content/RealAttack", Base::UI::UiKind::Text},
        {"Content/Desc", Base::UI::UiKind::Text},
        {"Content/SkillList/NoTip", Base::UI::UiKind::Object},
        {SkillListPath, Base::UI::UiKind::Rect},
        {"Content/UpBtn", Base::UI::UiKind::Button},
        {"Content/DownBtn", Base::UI::UiKind::Button},
        {"Content/LevelUpBtn", Base::UI::UiKind::Button},
        {"Content/LevelUpBtn/JinBi/Num", Base::UI::UiKind::Text},
        {"Content/LevelUpBtn/Disable", Base::UI::UiKind::Object},
        {"Content/HaoCai", Base::UI::UiKind::Button},
        {"Content/Reset", Base::UI::UiKind::Button},
        {"Help", Base::UI::UiKind::Object},
    };
    static constexpr Base::UI::UiBinding SkillItemBindings[] = {
        {"Icon", Base::UI::UiKind::Image}, {"Desc", Base::UI::UiKind::Text}, {"ResetBtn", Base::UI::UiKind::Button}};
    // Rows a prize shows in place of its affixes.
    static constexpr int RewardRows = 2;

    // Opens the modal on the player's own record of that device (by its id, mounted or not) in mode
    // Normal; a device the player does not own opens as a prize. Null (logged) when it cannot open.
    static HouseEquipDetModal* Show(const HouseEquipInst& inst);
    // Opens the modal and sets it to the device in that mode.
    static HouseEquipDetModal* Show(HouseEquipInstPtr inst, ShowType showType);

    void Set(HouseEquipInstPtr inst, ShowType showType);
    void Refresh();
    // The screen manager's message when this is the top modal again.
    void OnActiveModal();
    // Affixes 5, 6 and 7 show their value as a number, the others as a percentage.
    static bool IsSkillNumberShow(int skillId);
    // The affix value as its row shows it.
    static std::string SkillValueText(int skillId, float value);

    // The actions of the controls.
    void Equip();
    void UnEquip();
    void LevelUp();
    void OpenReset();
    void OpenResetSkill(int skillIndex);

    const HouseEquipInstPtr& EquipInst() const { return _equipInst; }
    ShowType Mode() const { return _showType; }

protected:
    void Awake() override;
    void Start() override;

private:
    // The part a mount goes to; null when it stops (a tip or the replace modal shown).
    HousePartInst* MountTarget(int type);
    void RefreshSkills(const cfg::CfgHouseEquip& row);
    void Close();
    HouseEquipInstPtr _equipInst;
    ShowType _showType = ShowType::Normal;
};

}  // namespace GM
