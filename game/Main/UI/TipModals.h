#pragma once
// The small prompts around battles: the unlocked device, weapon and main skill, the store review request,
// the get-stronger hints with the players' community link, and a text that opens itself as a web address.
// Each opens from "Prefabs/UIPanel/<class name>" over the current screen; several may stand one above the
// other, each closed by its template's close control.
#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"

namespace cfg {
class CfgHouseEquip;
class CfgSkill;
class CfgWeapon;
}  // namespace cfg

namespace GM {

class TipUnlockHouseEquipModal : public Base::UI::BaseUi {
public:
    static constexpr const char* TemplatePath = "Prefabs/UIPanel/TipUnlockHouseEquipModal";
    static constexpr Base::UI::UiBinding Bindings[] = {{"Content/IconBg/Icon", Base::UI::UiKind::Image}};
    static constexpr float IconWidth = 170;
    static TipUnlockHouseEquipModal* Show(const cfg::CfgHouseEquip& houseEquip);
    // The device's icon; its tap opens the device detail of a quality-1 device in the reward view.
    void Set(const cfg::CfgHouseEquip& houseEquip);

private:
    int _id = 0;
};

class TipUnlockWeaponModal : public Base::UI::BaseUi {
public:
    static constexpr const char* TemplatePath = "Prefabs/UIPanel/TipUnlockWeaponModal";
    static constexpr Base::UI::UiBinding Bindings[] = {{"Content/Icon", Base::UI::UiKind::Image}};
    static TipUnlockWeaponModal* Show(const cfg::CfgWeapon& weapon);
    // The weapon's large picture at its own size; its tap opens the weapon detail.
    void Set(const cfg::CfgWeapon& weapon);

private:
    int _id = 0;
};

class TipUnlockSkillModal : public Base::UI::BaseUi {
public:
    static constexpr const char* TemplatePath = "Prefabs/UIPanel/TipUnlockSkillModal";
    static constexpr Base::UI::UiBinding Bindings[] = {{"Content/Icon", Base::UI::UiKind::Image}};
    static TipUnlockSkillModal* Show(const cfg::CfgSkill& skill);
    void Set(const cfg::CfgSkill& skill);
};

class TipPingLunModal : public Base::UI::BaseUi {
public:
    static constexpr const char* TemplatePath = "Prefabs/UIPanel/TipPingLunModal";
    static constexpr Base::UI::UiBinding Bindings[] = {{"Content/OkBtn", Base::UI::UiKind::Button},
                                                       {"Content/Reward", Base::UI::UiKind::Object}};
    // Settings key: 1 once the player accepted the review request.
    static constexpr const char* SettingKey = "PingLun";
    static TipPingLunModal* Show();

protected:
    void Awake() override;
    void Start() override;
};

class TipBianQiangModal : public Base::UI::BaseUi {
public:
    static constexpr const char* TemplatePath = "Prefabs/UIPanel/TipBianQiangModal";
    static constexpr Base::UI::UiBinding Bindings[] = {{"Content/List/DescTap2", Base::UI::UiKind::Text}};
    static TipBianQiangModal* Show();

protected:
    void Awake() override;
};

class TipTapBuyModal : public Base::UI::BaseUi {
public:
    static constexpr const char* TemplatePath = "Prefabs/UIPanel/TipTapBuyModal";
    static constexpr Base::UI::UiBinding Bindings[] = {{"Content/Desc/Text2", Base::UI::UiKind::Text}};

protected:
    void Awake() override;
};

// Opens the modal of path (a prompt of the battle's exit) for the row id: the unlock prompts of devices and
// weapons and the review request (id 0). False when path is none of them or the row is missing.
bool OpenExitPrompt(const std::string& path, int rowId);

}  // namespace GM
