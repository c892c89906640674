#pragma once
// The detail of a weapon: the shared level-up, forging and crystal list, plus the weapon's fixed
// attributes as bars, its three own skills at the head of the crystal list, the reset entry and the
// bobbing banner. A weapon the player does not own opens as a preview of a temporary record that is
// never added: no level-up, forging, cost widgets or reset.
#include <memory>
#include <string>

#include "Main/UI/EquipDetBaseModal.h"

namespace cfg {
class CfgWeapon;
}
class WeaponInst;

namespace GM {

class WeaponDetModal : public EquipDetBaseModal {
public:
    static constexpr const char* TemplatePath = "Prefabs/UIPanel/WeaponDetModal";
    static constexpr const char* ResetModalPath = "Prefabs/UIPanel/WeaponResetModal";
    static constexpr Base::UI::UiBinding Bindings[] = {
        {"Content/WeaponEffect", Base::UI::UiKind::Rect},
        {"Content/WeaponEffect/Icon", Base::UI::UiKind::Image},
        {"Content/Type/Name", Base::UI::UiKind::Text},
        {"Content/Type/Level", Base::UI::UiKind::Text},
        {"Content/Grow", Base::UI::UiKind::Text},
        {"Content/Reset", Base::UI::UiKind::Button},
        {"Content/Attr/Rate/ValueBg/Num", Base::UI::UiKind::Text},
        {"Content/Attr/Rate/ValueBg/Value", Base::UI::UiKind::Image},
        {"Content/Attr/ShootNum/ValueBg/Num", Base::UI::UiKind::Text},
        {"Content/Attr/ShootNum/ValueBg/Value", Base::UI::UiKind::Image},
        {"Content/Attr/Capacity/ValueBg/Num", Base::UI::UiKind::Text},
        {"Content/Attr/Capacity/ValueBg/Value", Base::UI::UiKind::Image},
        {"Content/Attr/Baoji/ValueBg/Num", Base::UI::UiKind::Text},
        {"Content/Attr/Baoji/ValueBg/Value", Base::UI::UiKind::Image},
        {"Content/Attr/Range/ValueBg/Num", Base::UI::UiKind::Text},
        {"Content/Attr/Range/ValueBg/Value", Base::UI::UiKind::Image},
        {"Content/Attr/ReloadTime/ValueBg/Num", Base::UI::UiKind::Text},
        {"Content/Attr/ReloadTime/ValueBg/Value", Base::UI::UiKind::Image},
        {"Content/Attr/Penetration/ValueBg/Num", Base::UI::UiKind::Text},
        {"Content/Attr/Penetration/ValueBg/Value", Base::UI::UiKind::Image},
        {"Content/Attr/Damage/ValueBg/Num", Base::UI::UiKind::Text},
        {"Content/Attr/Damage/ValueBg/Value", Base::UI::UiKind::Image},
    };
    // How much taller the crystal list is in a preview.
    static constexpr float PreviewListGrowth = 270;

    // Opens the modal over the current screens with the weapon; null (logged) when it cannot.
    static WeaponDetModal* Show(const cfg::CfgWeapon& weapon);
    // The weapon of that id; an id the table lacks opens nothing (logged).
    static WeaponDetModal* Show(int weaponId);

    void Set(const cfg::CfgWeapon& weapon);
    // attrPath + "/ValueBg/Num" shows num, attrPath + "/ValueBg/Value" is scaled to num / max across.
    void SetAttr(const std::string& attrPath, int num, int max);
    void OnRefresh() override;
    bool IsPreview() const { return _preview; }
    // The reset entry's action.
    void OpenReset();

    // The rate bar's value: 10 / rate, half to even; 0 for a rate that is not above 0.
    static int RateValue(float rate);
    // A float attribute as a bar value, half to even.
    static int BarValue(float value);

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnPreAddJingShiList(eng::Transform& jingshiList) override;
    const char* LevelTextPath() const override { return "Content/Type/Level"; }

private:
    WeaponInst* Weapon() const;
    bool _preview = false;
};

}  // namespace GM
