/*
 * Builds the weapon list by joining each table row with the player's record of that weapon, if
 * there is one, and handles taps on the rows. No row is ever updated in place: equipping,
 * unlocking, and level, quality and reset events all end in UpdateList, which clears the list and
 * builds it again. The record events are static and their handlers capture this, so the
 * subscriptions live only while the panel is enabled.
 */
#include "Main/UI/WeaponTabPanel.h"

#include <algorithm>
#include <vector>

#include "Base/UI/UIEventListener.h"
#include "Base/UI/UiSound.h"
#include "Base/Util/FloatNumeric.h"
#include "Base/Util/MyUtil.h"
#include "Base/Util/TablesUtil.h"
#include "Base/i18n/I18NTranslation.h"
#include "Gen/CfgWeapon.h"
#include "Main/Common/GameHelper.h"
#include "Main/Common/GameUtils.h"
#include "Main/UI/Common/AdProgressBtn.h"
#include "Main/UI/Common/ScreenTexts.h"
#include "Main/UI/Common/TipUI.h"
#include "Main/UI/Common/WeaponEffect.h"
#include "Main/UI/WeaponDetModal.h"
#include "Save/GameRuntimeData.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/res/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace GM {

namespace st = ScreenTexts;
using Base::Util::i18n::I18NTranslation;

namespace {

// Null when the item has no such child, so code that needs a component tests the result first.
eng::GameObject* ChildOf(eng::GameObject& item, const char* path) {
    eng::Transform* t = item.GetTransform().TryFind(path);
    return t ? t->GetGameObject() : nullptr;
}

// Fills the first "{}" only; a text without one comes back unchanged. "Clear {}" with "12" gives
// "Clear 12".
std::string Replaced(std::string text, const std::string& with) {
    if (auto at = text.find("{}"); at != std::string::npos) text.replace(at, 2, with);
    return text;
}

}  // namespace

// AddItem asks only for ids above LastPlainGoodsId, so with the list ending at 14 the default case
// serves weapon 14.
std::string WeaponTabPanel::WeaponGoodsId(int dataId) {
    switch (dataId) {
        case 9: return "Lightning";
        case 10: return "Ifrit";
        case 11: return "DeathStar";
        case 12: return "AntarcticShark";
        case 13: return "Phantom";
        default: return "Cuspirostrisornis";
    }
}

// ---- shown and hidden ----

void WeaponTabPanel::OnEnable() {
    // Drops earlier subscriptions first, so that enabling twice does not rebuild the list twice
    // per event. The UpdateList at the end picks up changes made while the panel was hidden.
    Unsubscribe();
    _levelUpSubscription = GameRuntimeData::OnEquipLevelUp.Add([this](EquipInst& e) { OnEquipChange(e); });
    _qualitySubscription = GameRuntimeData::OnEquipLevelUpQuality.Add([this](EquipInst& e) { OnEquipChange(e); });
    _resetSubscription = GameRuntimeData::OnEquipReset.Add([this](EquipInst& e) { OnEquipChange(e); });
    UpdateList();
}

void WeaponTabPanel::OnDisable() { Unsubscribe(); }

void WeaponTabPanel::OnDestroy() {
    Unsubscribe();
    BaseUi::OnDestroy();
}

// Called on enable, disable and destroy, so often with nothing subscribed. The ids go back to 0 so
// that a later call does not remove by an id that is already spent.
void WeaponTabPanel::Unsubscribe() {
    GameRuntimeData::OnEquipLevelUp.Remove(_levelUpSubscription);
    GameRuntimeData::OnEquipLevelUpQuality.Remove(_qualitySubscription);
    GameRuntimeData::OnEquipReset.Remove(_resetSubscription);
    _levelUpSubscription = _qualitySubscription = _resetSubscription = 0;
}

// The three events report every kind of equipment; the others do not appear in this list.
void WeaponTabPanel::OnEquipChange(EquipInst& equipInst) {
    if (equipInst.Type == EquipTypeEnum::Weapon) UpdateList();
}

// ---- the list ----

void WeaponTabPanel::UpdateList() {
    eng::GameObject* list = Child(ListPath);
    if (!list) {
        eng::Log::Error(std::string("WeaponTabPanel: no \"") + ListPath + "\"");
        return;
    }
    ClearChild(list);
    // Holds addresses of table rows, not copies. The tap handlers set in AddItem and AddSkills
    // keep the same addresses, so the table must outlive the list.
    std::vector<const cfg::CfgWeapon*> rows;
    for (const auto& row : Base::Util::TablesUtil::Tables().TbWeapon().DataList())
        if (!row.Name.empty() && row.Id <= LastListedId) rows.push_back(&row);
    // A stable sort, so rows with equal Order keep their table order from one rebuild to the next.
    std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->Order < b->Order; });
    for (const cfg::CfgWeapon* row : rows) AddItem(list->GetTransform(), *row);
}

void WeaponTabPanel::AddItem(eng::Transform& list, const cfg::CfgWeapon& row) {
    eng::GameObject* item = eng::Templates::Instantiate(ItemPath, &list);
    if (!item) {
        eng::Log::Error(std::string("WeaponTabPanel: the template \"") + ItemPath + "\" cannot be instantiated");
        return;
    }
    item->SetName(std::to_string(row.Id));
    GameRuntimeData& record = GameRuntimeData::Instance();
    const WeaponInstPtr owned = record.Weapon(row.Id);
    const int quality = owned ? owned->Quality : row.Quality;
    // An owned weapon shows its current attack, any other the table's base value rounded half to
    // even: 12.5 shows 12 and 13.5 shows 14.
    const int attack = owned ? owned->Attack : Base::Util::RoundHalfEven(static_cast<double>(row.Attack));
    auto at = [item](const char* path) { return ChildOf(*item, path); };

    eng::GameObject* name = at("Name");
    st::SetId(name, row.Name);
    st::SetSuffix(name, owned ? WeaponEffect::StarSuffix(owned->QualityStar) : "");
    if (auto* text = name ? name->GetComponent<eng::Text>() : nullptr) GameHelper::SetQualityColor(*text, quality);
    st::SetSuffix(at("Attack"), "   " + MyUtil::WrapColor(std::to_string(attack), AttackColor));
    if (eng::GameObject* picture = at("Icon/Image"))
        if (auto* image = picture->GetComponent<eng::Image>()) {
            image->SetSprite("Weapon/" + std::to_string(row.Id) + "big");
            image->SetNativeSize();
        }
    if (eng::GameObject* icon = at("Icon"))
        if (auto* image = icon->GetComponent<eng::Image>())
            image->SetSprite("Weapon/quality" + std::to_string(quality) + "bg");
    st::SetId(at("Icon/Quality"), GameUtils::QualityTextId(quality));

    // Sets all lock parts by ownership first; the advert branch below hides two of them again, so
    // it has to run after this loop.
    for (const char* path : {"LockBg", "Lock", "LockText", "LockMask"}) st::Show(at(path), !owned);
    if (owned) {
        // For an owned weapon either the equip button with its background or the equipped mark
        // with its own is visible, never both.
        const bool equipped = record.WeaponId == row.Id;
        st::Show(at("New"), owned->IsNew);
        st::SetSuffix(at("Level"), "  " + std::to_string(owned->Level));
        st::Show(at("UnlockBg"), !equipped);
        st::Show(at("EquipBtn"), !equipped);
        st::Show(at("EquipedBtn"), equipped);
        st::Show(at("EquipBg"), equipped);
    } else {
        st::Show(at("New"), false);
        st::SetText(at("LockText"), Replaced(I18NTranslation::FormatText(row.UnlockDesc), row.UnlockPassLevel));
        for (const char* path : {"UnlockBg", "EquipBtn", "EquipedBtn", "EquipBg"}) st::Show(at(path), false);
        st::SetSuffix(at("Level"), "  1");
        // Unowned weapons other than this one trade the lock and unlock text for the advert
        // button, while LockBg and LockMask stay visible.
        if (row.Id != NoAdvertId) {
            st::Show(at("Lock"), false);
            st::Show(at("LockText"), false);
            eng::GameObject* advert = at("AdProgressBtn");
            if (auto* button = advert ? advert->GetComponent<AdProgressBtn>() : nullptr) {
                // Weapon 5 gets "weapon5", weapon 9 gets "Lightning" from WeaponGoodsId.
                button->SetGoodsId(row.Id <= LastPlainGoodsId ? "weapon" + std::to_string(row.Id)
                                                              : WeaponGoodsId(row.Id));
                advert->SetActive(true);
                // The button's callback may run after the panel is gone, so it holds a handle and
                // tests it rather than capturing this.
                eng::Handle<WeaponTabPanel> self(this);
                button->Set([self] {
                    if (WeaponTabPanel* panel = self.Get()) panel->UpdateList();
                });
            }
        }
    }
    AddSkills(*item, row, owned != nullptr, quality);

    // The click handlers run long after this call has returned, so they capture the id and the
    // row's address by value, not references to locals.
    const int id = row.Id;
    if (eng::GameObject* equip = at("EquipBtn"))
        AddEventListener(equip)->SetPlayAudioEffect(false)->OnClick.AddListener(
            [this, id](eng::GameObject*, eng::PointerEventData&) { Equip(id); });
    const cfg::CfgWeapon* rowPtr = &row;
    AddEventListener(item)->OnClick.AddListener(
        [this, rowPtr](eng::GameObject*, eng::PointerEventData&) { TapItem(*rowPtr); });
}

void WeaponTabPanel::AddSkills(eng::GameObject& item, const cfg::CfgWeapon& row, bool owned, int quality) {
    eng::GameObject* list = ChildOf(item, "SkillList");
    if (!list) return;
    ClearChild(list);
    const int qualities[] = {row.Skill1quality, row.Skill2quality, row.Skill3quality};
    const cfg::CfgWeapon* rowPtr = &row;
    for (int n = 0; n < 3; ++n) {
        eng::GameObject* skill = eng::Templates::Instantiate(SkillItemPath, &list->GetTransform());
        if (!skill) {
            eng::Log::Error(std::string("WeaponTabPanel: the template \"") + SkillItemPath +
                            "\" cannot be instantiated");
            return;
        }
        if (auto* image = skill->GetComponent<eng::Image>())
            image->SetSprite(GameUtils::LoadJingShiSmallIcon(qualities[n]));
        // Locks appear only on owned weapons; an unowned one shows its skills open. A skill of
        // quality 4 is locked while the weapon is at 3 and opens once it reaches 4.
        const bool locked = owned && quality < qualities[n];
        st::Show(ChildOf(*skill, "Lock"), locked);
        if (locked)
            if (eng::GameObject* lock = ChildOf(*skill, "Lock/Image"))
                if (auto* image = lock->GetComponent<eng::Image>())
                    image->SetSprite("Weapon/lock" + std::to_string(qualities[n]));
        // Skills are counted from 1 for ShowSkillTip, which turns the number back into an array
        // index.
        const int index = n + 1;
        AddEventListener(skill)->SetPlayAudioEffect(false)->OnClick.AddListener(
            [this, rowPtr, index](eng::GameObject* icon, eng::PointerEventData&) {
                if (icon) ShowSkillTip(*rowPtr, index, *icon);
            });
    }
}

// ---- actions ----

void WeaponTabPanel::Equip(int weaponId) {
    GameRuntimeData& record = GameRuntimeData::Instance();
    const WeaponInstPtr weapon = record.Weapon(weaponId);
    // A weapon the player does not own cannot be equipped; the call changes nothing.
    if (!weapon) return;
    // Cleared before the tab tip is updated, so that the tip is worked out without this weapon's
    // new mark.
    weapon->IsNew = false;
    GameRuntimeData::OnUpdateMainTabTip();
    // Has to run while WeaponId still names the old weapon. The comparison keeps the crystals in
    // place when the weapon already equipped is equipped again.
    if (const WeaponInstPtr previous = record.Weapon(record.WeaponId); previous && previous != weapon)
        record.UnEquipJingShiAll(*previous);
    record.WeaponId = weaponId;
    record.OpSave();
    Base::UI::UiSound::Play(EquipSound, false);
    UpdateList();
}

void WeaponTabPanel::TapItem(const cfg::CfgWeapon& row) {
    GameRuntimeData& record = GameRuntimeData::Instance();
    if (const WeaponInstPtr owned = record.Weapon(row.Id)) {
        owned->IsNew = false;
        GameRuntimeData::OnUpdateMainTabTip();
        record.OpSave();
        UpdateList();
    }
    // UpdateList has just cleared the tapped item, but row belongs to the table and not to the
    // item, so it can still be used here.
    WeaponDetModal::Show(row);
}

void WeaponTabPanel::ShowSkillTip(const cfg::CfgWeapon& row, int skillIndex, eng::GameObject& icon) {
    Base::UI::UiSound::Play(SkillTapSound, false);
    TipUI* tip = TipUI::ShowOnPosition(LoadPrefab(SkillTipPath), icon.GetTransform().Position(), SkillTipRise);
    if (!tip) return;
    tip->SetDelayHide(SkillTipSeconds);
    const std::string skills[] = {row.Skill1, row.Skill2, row.Skill3};
    const int qualities[] = {row.Skill1quality, row.Skill2quality, row.Skill3quality};
    // An index out of range goes to the nearest skill: 0 gives the first, 9 the third.
    const int n = std::clamp(skillIndex, 1, 3) - 1;
    st::SetId(tip->Child("Desc"), skills[n]);
    const WeaponInstPtr owned = GameRuntimeData::Instance().Weapon(row.Id);
    // The same rule as in AddSkills, so the tip and the lock on the icon agree.
    const bool locked = owned && owned->Quality < qualities[n];
    st::Show(tip->Child("UnlockTip"), locked);
    if (!locked) return;
    if (auto* image = tip->ChildComponent<eng::Image>("UnlockTip/Image"))
        image->SetSprite("Weapon/lock" + std::to_string(qualities[n]));
    // The quality's name is translated first and then put into the "{}" of the translated tip.
    st::SetText(tip->Child("UnlockTip/Desc"),
                Replaced(I18NTranslation::FormatText(UnlockQualityTipId),
                         I18NTranslation::FormatText(GameUtils::QualityTextId(qualities[n]))));
}

}  // namespace GM
