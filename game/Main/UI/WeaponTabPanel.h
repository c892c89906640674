#pragma once
// The weapon tab of the main screen: every listed weapon of the table by its order, with quality, attack,
// level and three own skills; owned weapons are equipped from here, locked ones show their unlock text or
// an advert unlock button, and any row opens the weapon detail. Each row is named by its weapon id.
#include <string>

#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"

namespace cfg {
class CfgWeapon;
}
class EquipInst;

namespace GM {

class WeaponTabPanel : public Base::UI::BaseUi {
public:
    static constexpr const char* ListPath = "List/Viewport/Content";
    static constexpr const char* ItemPath = "Prefabs/UIMain/Weapon/WeaponItem";
    static constexpr const char* SkillItemPath = "Prefabs/UIMain/Weapon/SkillItem";
    static constexpr const char* SkillTipPath = "Prefabs/UIMain/Weapon/WeaponSkillTip";
    static constexpr Base::UI::UiBinding Bindings[] = {
        {"List", Base::UI::UiKind::ScrollRect},
        {ListPath, Base::UI::UiKind::Rect},
    };
    static constexpr Base::UI::UiBinding ItemBindings[] = {
        {"Name", Base::UI::UiKind::Text},         {"Attack", Base::UI::UiKind::Text},
        {"Icon", Base::UI::UiKind::Image},        {"Icon/Image", Base::UI::UiKind::Image},
        {"Icon/Quality", Base::UI::UiKind::Text}, {"New", Base::UI::UiKind::Object},
        {"Level", Base::UI::UiKind::Text},        {"LockBg", Base::UI::UiKind::Object},
        {"Lock", Base::UI::UiKind::Object},       {"LockText", Base::UI::UiKind::Text},
        {"LockMask", Base::UI::UiKind::Object},   {"UnlockBg", Base::UI::UiKind::Object},
        {"EquipBg", Base::UI::UiKind::Object},    {"EquipBtn", Base::UI::UiKind::Button},
        {"EquipedBtn", Base::UI::UiKind::Object}, {"AdProgressBtn", Base::UI::UiKind::Image},
        {"SkillList", Base::UI::UiKind::Rect},
    };
    static constexpr Base::UI::UiBinding SkillItemBindings[] = {
        {"", Base::UI::UiKind::Image},
        {"Lock", Base::UI::UiKind::Object},
        {"Lock/Image", Base::UI::UiKind::Image},
    };
    static constexpr Base::UI::UiBinding SkillTipBindings[] = {
        {"Desc", Base::UI::UiKind::Text},
        {"UnlockTip", Base::UI::UiKind::Object},
        {"UnlockTip/Image", Base::UI::UiKind::Image},
        {"UnlockTip/Desc", Base::UI::UiKind::Text},
    };
    // Rows above this id are not listed.
    static constexpr int LastListedId = 14;
    static constexpr int NoAdvertId = 4;
    static constexpr int LastPlainGoodsId = 8;
    static constexpr const char* AttackColor = "#F2B51C";
    static constexpr const char* UnlockQualityTipId = "1489";
    static constexpr const char* EquipSound = "装备界面脱下或穿上瞬间";
    static constexpr const char* SkillTapSound = "点击各种图标时瞬间";
    static constexpr float SkillTipRise = 60;
    static constexpr float SkillTipSeconds = 3;

    void UpdateList();
    // Rebuilds the list when the changed item is a weapon.
    void OnEquipChange(EquipInst& equipInst);
    // The advert goods of weapons 9 to 14.
    static std::string WeaponGoodsId(int dataId);

    // The rows' actions (public for the tests and tools).
    void Equip(int weaponId);
    void TapItem(const cfg::CfgWeapon& row);
    void ShowSkillTip(const cfg::CfgWeapon& row, int skillIndex, eng::GameObject& icon);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void AddItem(eng::Transform& list, const cfg::CfgWeapon& row);
    void AddSkills(eng::GameObject& item, const cfg::CfgWeapon& row, bool owned, int quality);
    void Unsubscribe();
    int _levelUpSubscription = 0;
    int _qualitySubscription = 0;
    int _resetSubscription = 0;
};

}  // namespace GM
