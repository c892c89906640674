/*
 * Shows the details of one weapon, using the player's saved record or, when there is none, a
 * temporary record in preview mode. Show opens the modal and calls Set, which chooses the record,
 * writes the values that come from the table row and hands the record to the base class. OnRefresh
 * writes what depends on the record, such as level and attack. The preview flag is decided in Set,
 * and both OnRefresh and OpenReset rely on it to keep resetting away from a weapon the player does
 * not own.
 */
#include "Main/UI/WeaponDetModal.h"

#include "Base/UI/CanvasUi.h"
#include "Base/UI/UIEventListener.h"
#include "Base/Util/FloatNumeric.h"
#include "Base/Util/TablesUtil.h"
#include "Gen/CfgWeapon.h"
#include "Main/Common/GameHelper.h"
#include "Main/Common/GameUtils.h"
#include "Main/UI/Common/ScreenTexts.h"
#include "Main/UI/Common/WeaponEffect.h"
#include "Main/UI/WeaponResetModal.h"
#include "Save/GameRuntimeData.h"
#include "Save/WeaponInst.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace GM {

namespace st = ScreenTexts;

namespace {
// The bars' maxima.
constexpr int RateMax = 100, ShootNumMax = 5, CapacityMax = 60, BaojiMax = 100, RangeMax = 30, ReloadTimeMax = 10,
              PenetrationMax = 5;
constexpr int DecimalPlaces = 4;
}  // namespace

WeaponDetModal* WeaponDetModal::Show(const cfg::CfgWeapon& weapon) {
    Base::UI::CanvasUi* canvas = Base::UI::CanvasUi::Instance();
    eng::GameObject* go = canvas ? canvas->ShowModal(TemplatePath) : nullptr;
    auto* modal = go ? go->GetComponent<WeaponDetModal>() : nullptr;
    if (!modal) {
        eng::Log::Error(std::string("WeaponDetModal: ") + TemplatePath + " cannot be opened");
        return nullptr;
    }
    modal->Set(weapon);
    return modal;
}

WeaponDetModal* WeaponDetModal::Show(int weaponId) {
    const cfg::CfgWeapon* row = Base::Util::TablesUtil::Tables().TbWeapon().GetOrDefault(weaponId);
    if (!row) {
        eng::Log::Error("WeaponDetModal: no weapon " + std::to_string(weaponId) + " in the table");
        return nullptr;
    }
    return Show(*row);
}

int WeaponDetModal::RateValue(float rate) {
    // Written as a negated comparison so that NaN is caught along with zero and negative rates,
    // before the division.
    if (!(rate > 0)) return 0;
    // The value is inverted, so a smaller rate gives a longer bar: 0.25 becomes 10 / 0.25 = 40,
    // which fills 0.4 of the bar with RateMax at 100.
    return Base::Util::RoundHalfEven(static_cast<double>(10.0f / rate));
}

// Ties go to the even neighbour: 2.5 shows as 2 and 3.5 as 4.
int WeaponDetModal::BarValue(float value) { return Base::Util::RoundHalfEven(static_cast<double>(value)); }

void WeaponDetModal::Awake() {
    EquipDetBaseModal::Awake();
    AddEventListener("Content/Reset")->OnClick.AddListener([this](eng::GameObject*, eng::PointerEventData&) {
        OpenReset();
    });
}

void WeaponDetModal::OnDestroy() {
    BaseUi::OnDestroy();
    if (eng::GameObject* icon = Child("Content/WeaponEffect/Icon")) {
        // Tweens are cancelled per target, so the object and its rect transform each need a call;
        // a tween left running would go on driving an icon that is being destroyed.
        eng::Tweens::Kill(icon);
        if (auto* rect = eng::RectTransform::Of(*icon)) eng::Tweens::Kill(rect);
    }
}

// Null when there is no record yet or when the record is not a weapon, so callers check the
// result.
WeaponInst* WeaponDetModal::Weapon() const { return dynamic_cast<WeaponInst*>(_equipInst.get()); }

void WeaponDetModal::Set(const cfg::CfgWeapon& weapon) {
    std::shared_ptr<WeaponInst> record = GameRuntimeData::Instance().Weapon(weapon.Id);
    // No saved record means the player does not have the weapon.
    _preview = !record;
    if (_preview) {
        // These controls work on an owned weapon, so a preview hides them and the list below is
        // made taller.
        for (const char* path : {"Content/DuanZhaoBtn", "Content/DuanZhaoShi", "Content/LevelUpBtn", "Content/TuZhi"})
            st::Show(Child(path), false);
        if (eng::GameObject* list = Child("Content/JingHeList"))
            if (auto* rect = eng::RectTransform::Of(*list))
                rect->SetSizeDelta(rect->SizeDelta() + eng::Vector2{0, PreviewListGrowth});
        // This record is not added to the saved data here; it lives only as long as something
        // holds the pointer. The growth above is added to the current size, so Set expects a
        // freshly opened modal: a second preview on the same one would enlarge the list again.
        record = std::make_shared<WeaponInst>(weapon.Id);
    }
    if (eng::GameObject* banner = Child("Content/WeaponEffect"))
        if (auto* effect = banner->GetComponent<WeaponEffect>())
            effect->Set(weapon, record->Quality, record->QualityStar);
    st::SetId(Child("Content/Name"), weapon.Name);
    st::SetId(Child("Content/Type/Name"), weapon.Type);
    st::SetSuffix(Child("Content/Grow"), " " + GameHelper::FormatDecimals(weapon.Grow, DecimalPlaces));
    SetAttr("Content/Attr/Rate", RateValue(weapon.Rate), RateMax);
    SetAttr("Content/Attr/ShootNum", weapon.ShootNum, ShootNumMax);
    SetAttr("Content/Attr/Capacity", weapon.Capacity, CapacityMax);
    SetAttr("Content/Attr/Baoji", BarValue(weapon.Baoji), BaojiMax);
    SetAttr("Content/Attr/Range", BarValue(weapon.Range), RangeMax);
    SetAttr("Content/Attr/ReloadTime", BarValue(weapon.ReloadTime), ReloadTimeMax);
    SetAttr("Content/Attr/Penetration", BarValue(weapon.Penetration), PenetrationMax);
    // Comes after the preview flag is settled, since OnRefresh reads the flag together with the
    // record passed here.
    EquipDetBaseModal::Set(record);
}

void WeaponDetModal::SetAttr(const std::string& attrPath, int num, int max) {
    st::SetText(Child(attrPath + "/ValueBg/Num"), std::to_string(num));
    // The bar is scaled by num / max: a capacity of 30 with a maximum of 60 gives 0.5. The ratio
    // is not clamped, and a maximum of zero gives an empty bar instead of a division by zero.
    if (eng::GameObject* bar = Child(attrPath + "/ValueBg/Value"))
        bar->GetTransform().SetLocalScale({max != 0 ? static_cast<float>(num) / static_cast<float>(max) : 0, 1, 0});
}

void WeaponDetModal::OnRefresh() {
    EquipDetBaseModal::OnRefresh();
    WeaponInst* weapon = Weapon();
    if (!weapon) return;
    RefreshJingShiList();
    // Reset is offered only for an owned weapon with something to give back: a level above zero,
    // or a positive return from ResetReturnDuanZhaoShi.
    st::Show(Child("Content/Reset"), !_preview && (weapon->Level > 0 || weapon->ResetReturnDuanZhaoShi() > 0));
    const cfg::CfgWeapon& row = weapon->Weapon();
    SetNameAndQuality(row.Name);
    st::SetText(Child("Content/Type/Level"), GameUtils::LvText(false) + ":" + std::to_string(weapon->Level) + "/" +
                                                 std::to_string(weapon->MaxLevel()));
    st::SetSuffix(Child("Content/Attack"), " " + std::to_string(weapon->Attack));
    st::SetText(Child("Content/Attr/Damage/ValueBg/Num"), GameHelper::FormatDecimals(row.DamageRate, DecimalPlaces));
    if (eng::GameObject* bar = Child("Content/Attr/Damage/ValueBg/Value"))
        bar->GetTransform().SetLocalScale({row.DamageRate, 1, 0});
}

void WeaponDetModal::OnPreAddJingShiList(eng::Transform& jingshiList) {
    if (WeaponInst* weapon = Weapon()) GameUtils::SetWeaponJingHe(*weapon, jingshiList);
}

void WeaponDetModal::OpenReset() {
    // Cast as a shared pointer, unlike Weapon(), because the reset modal is given shared ownership
    // of the record.
    auto weapon = std::dynamic_pointer_cast<WeaponInst>(_equipInst);
    // Checks the preview again, so the rule does not depend on the button being hidden.
    if (!weapon || _preview) return;
    Base::UI::CanvasUi* canvas = Base::UI::CanvasUi::Instance();
    eng::GameObject* go = canvas ? canvas->ShowModal(ResetModalPath) : nullptr;
    auto* modal = go ? go->GetComponent<WeaponResetModal>() : nullptr;
    if (!modal) {
        eng::Log::Error(std::string("WeaponDetModal: ") + ResetModalPath + " cannot be opened");
        return;
    }
    modal->Set(weapon);
}

}  // namespace GM
