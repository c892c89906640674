/*
 * Shows the hero's equipment slots and the bag of crystals, and turns taps into modals, filters
 * and loadout switches. Awake attaches the listeners once, while subscriptions to the record last
 * from OnEnable to OnDisable. Drawing reads the record afresh: Refresh covers the figure, the
 * weapon, the bag list and the slots, and narrower events redraw a part. The bag is sorted and
 * grouped by Groups, narrowed by _currentEquipType, and built item by item in AddItem, whose tap
 * listener leads to TapGroup.
 */
#include "Main/UI/RoleTabPanel.h"

#include <algorithm>

#include "Base/UI/CanvasUi.h"
#include "Base/UI/UIEventListener.h"
#include "Base/UI/UiSound.h"
#include "Base/Util/MyUtil.h"
#include "Gen/CfgJingShi.h"
#include "Main/Common/GameHelper.h"
#include "Main/Common/GameUtils.h"
#include "Main/UI/Common/JingShiKinds.h"
#include "Main/UI/Common/ScreenTexts.h"
#include "Main/UI/EquipDetModal.h"
#include "Main/UI/JingShiComposeModal.h"
#include "Main/UI/JingShiInLayModal.h"
#include "Main/UI/WeaponDetModal.h"
#include "Save/GameRuntimeData.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/res/Template.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace GM {

namespace st = ScreenTexts;

namespace {

eng::GameObject* ChildOf(eng::GameObject& item, const char* path) {
    eng::Transform* t = item.GetTransform().TryFind(path);
    return t ? t->GetGameObject() : nullptr;
}

// The slot's object is named by the enum's number, so type 1 gives "Equip1"; the enum values and
// the template's names must stay in step.
std::string SlotPath(EquipTypeEnum type) { return "Equip" + std::to_string(static_cast<int>(type)); }

// The toggles under a parent, each named by a number.
std::vector<eng::Toggle*> TogglesUnder(eng::GameObject* parent) {
    std::vector<eng::Toggle*> out;
    if (!parent) return out;
    eng::Transform& t = parent->GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i)
        if (auto* toggle = t.GetChild(i)->GetGameObject()->GetComponent<eng::Toggle>()) out.push_back(toggle);
    return out;
}

// Reads the leading number of the name: "3" gives 3. A name that does not start with a number, or
// whose number is too large for int, is logged and gives 0, which as a filter means all types.
int NameNumber(const eng::GameObject& go) {
    try {
        return std::stoi(go.Name());
    } catch (const std::exception&) {
        eng::Log::Error("RoleTabPanel: toggle \"" + go.Name() + "\" is not named by a number");
        return 0;
    }
}

}  // namespace

// ---- created, shown and hidden ----

void RoleTabPanel::Awake() {
    for (int t = 1; t <= TypeCount; ++t) {
        const auto type = static_cast<EquipTypeEnum>(t);
        AddEventListener(SlotPath(type))->OnClick.AddListener([this, type](eng::GameObject*, eng::PointerEventData&) {
            // The weapon has its own modal, opened by the weapon id in the record; other slots go
            // through the equipped item.
            if (type == EquipTypeEnum::Weapon)
                WeaponDetModal::Show(GameRuntimeData::Instance().WeaponId);
            else
                ShowEquipDetModal(type);
        });
    }
    AddEventListener("JingHaiBtn")->OnClick.AddListener([](eng::GameObject*, eng::PointerEventData&) {
        if (auto* canvas = Base::UI::CanvasUi::Instance()) canvas->ShowModal(OverviewPath);
    });
    AddEventListener("CombineBtn")->OnClick.AddListener([](eng::GameObject*, eng::PointerEventData&) {
        JingShiComposeModal::Show();
    });
    AddEventListener("EquipType")->OnClick.AddListener([this](eng::GameObject*, eng::PointerEventData&) {
        ToggleDropDown();
    });
    AddEventListener("EquipTypeMask")->OnClick.AddListener([this](eng::GameObject*, eng::PointerEventData&) {
        HideDropDown();
    });
    for (eng::Toggle* toggle : TogglesUnder(Child("EquipType/List"))) {
        const int type = NameNumber(*toggle->GetGameObject());
        toggle->OnValueChanged.AddListener([this, type](bool on) {
            // A switch also reports the toggle that went off; reacting to it would set the filter
            // to the type just left.
            if (!on) return;
            HideDropDown();
            Base::UI::UiSound::Play(FilterSound, false);
            SetFilter(type);
        });
    }
    for (eng::Toggle* toggle : TogglesUnder(Child("TypeList"))) {
        const int type = NameNumber(*toggle->GetGameObject());
        toggle->OnValueChanged.AddListener([this, type](bool on) {
            if (on) SetFilter(type);
        });
        // The ordinary click sound is switched off and the filter sound tied to the tap, not to
        // the value change, so the reset in OnEnable stays silent.
        AddEventListener(toggle->GetGameObject())
            ->SetPlayAudioEffect(false)
            ->OnClick.AddListener(
                [](eng::GameObject*, eng::PointerEventData&) { Base::UI::UiSound::Play(FilterSound, false); });
    }
    for (int key = 1; key <= 3; ++key)
        if (auto* toggle = ChildComponent<eng::Toggle>("SwitchJsBtn" + std::to_string(key)))
            toggle->OnValueChanged.AddListener([this, key](bool on) {
                if (on) SwitchLoadout(key);
            });
}

void RoleTabPanel::Start() {
    // The active loadout's toggle, without switching (the record already has that key).
    if (auto* toggle = ChildComponent<eng::Toggle>("SwitchJsBtn" + GameRuntimeData::Instance().NowJingShiKey))
        toggle->SetIsOnWithoutNotify(true);
}

void RoleTabPanel::OnEnable() {
    Subscribe();
    // The tab reopens unfiltered. The field is cleared first, then the toggles are made to match
    // it.
    if (_currentEquipType != 0) {
        _currentEquipType = 0;
        // "0" on first: a group that keeps one toggle on lets the others go off only then.
        const auto toggles = TogglesUnder(Child("TypeList"));
        for (eng::Toggle* toggle : toggles)
            if (toggle->GetGameObject()->Name() == "0") toggle->SetIsOn(true);
        for (eng::Toggle* toggle : toggles)
            if (toggle->GetGameObject()->Name() != "0") toggle->SetIsOn(false);
    }
    Refresh();
}

void RoleTabPanel::OnDisable() { Unsubscribe(); }

void RoleTabPanel::OnDestroy() {
    Unsubscribe();
    BaseUi::OnDestroy();
}

// Drops earlier subscriptions first, so that calling it twice does not leave listeners that run
// twice.
void RoleTabPanel::Subscribe() {
    Unsubscribe();
    _equipId = GameRuntimeData::OnJingShiEquip.Add([this](JingShiInst& c) { OnJingShiEquip(c); });
    _unEquipId = GameRuntimeData::OnJingShiUnEquip.Add([this](JingShiInst& c) { OnJingShiUnEquip(c); });
    _changeId = GameRuntimeData::OnJingShiChange.Add([this] { RefreshJingShiList(); });
    _levelUpId = GameRuntimeData::OnEquipLevelUp.Add([this](EquipInst& e) { OnEquipLevelUp(e); });
    _qualityId = GameRuntimeData::OnEquipLevelUpQuality.Add([this](EquipInst& e) { OnEquipLevelUp(e); });
    _resetId = GameRuntimeData::OnEquipReset.Add([this](EquipInst& e) { OnEquipLevelUp(e); });
}

void RoleTabPanel::Unsubscribe() {
    GameRuntimeData::OnJingShiEquip.Remove(_equipId);
    GameRuntimeData::OnJingShiUnEquip.Remove(_unEquipId);
    GameRuntimeData::OnJingShiChange.Remove(_changeId);
    GameRuntimeData::OnEquipLevelUp.Remove(_levelUpId);
    GameRuntimeData::OnEquipLevelUpQuality.Remove(_qualityId);
    GameRuntimeData::OnEquipReset.Remove(_resetId);
    // The ids are zeroed because OnDisable and OnDestroy can both come here, and an old id must
    // not be removed a second time.
    _equipId = _unEquipId = _changeId = _levelUpId = _qualityId = _resetId = 0;
}

void RoleTabPanel::OnJingShiEquip(JingShiInst&) { Refresh(); }
void RoleTabPanel::OnJingShiUnEquip(JingShiInst&) { Refresh(); }

void RoleTabPanel::OnEquipLevelUp(EquipInst&) {
    RefreshAttack();
    RefreshEquip();
}

void RoleTabPanel::Update() {
#ifdef HOLDOUT_DEV_BUILD
    // Compiled only with HOLDOUT_DEV_BUILD: key A plays a looping animation on track 0 and a
    // single pass of another on track 1, over it.
    if (eng::Input::GetKeyDown(eng::Key::A))
        if (auto* figure = ChildComponent<eng::SkeletonAnimation>("Icon")) {
            figure->SetAnimation(0, "yidong.tui", true);
            figure->SetAnimation(1, "yidong.huandan", false);
        }
#endif
}

// ---- drawing ----

void RoleTabPanel::Refresh() {
    GameRuntimeData& record = GameRuntimeData::Instance();
    if (auto* figure = ChildComponent<eng::SkeletonAnimation>("Icon")) GameHelper::SetHeroSkin(*figure);
    if (auto* weapon = ChildComponent<eng::Image>("Equip1/Icon")) {
        weapon->SetSprite("Weapon/" + std::to_string(record.WeaponId));
        // Comes after the sprite is set, since the size is taken from the new picture.
        weapon->SetNativeSize();
    }
    RefreshJingShiList();
    RefreshEquip();
}

void RoleTabPanel::RefreshAttack() {
    st::SetSuffix(Child("Attack/Value"),
                  ":" + MyUtil::WrapColor(std::to_string(GameRuntimeData::Instance().TotalAttack()), AttackColor));
}

void RoleTabPanel::RefreshEquip() {
    for (int t = 1; t <= TypeCount; ++t) RefreshEquip(static_cast<EquipTypeEnum>(t));
    RefreshAttack();
}

void RoleTabPanel::RefreshEquip(EquipTypeEnum equipType) {
    const std::string slot = SlotPath(equipType);
    const EquipInstPtr item = GameRuntimeData::Instance().Equiped(equipType);
    // The old pips are cleared before the item is checked, so an empty slot does not keep those of
    // the previous item.
    eng::GameObject* list = Child(slot + "/List");
    if (list) ClearChild(list);
    if (!item) {
        eng::Log::Error("RoleTabPanel: no item equipped in slot " + slot);
        return;
    }
    if (auto* frame = ChildComponent<eng::Image>(slot)) frame->SetSprite("Equip/bg" + std::to_string(item->Quality));
    st::Show(Child(slot + "/Up"), item->CanLevelUpForTip() || item->CanLevelUpQuality());
    st::SetText(Child(slot + "/Level"), GameUtils::LvText(true) + std::to_string(item->Level));
    if (!list) return;
    const std::vector<JingShiInstPtr>& socketed = item->JingShiInsts();
    for (const JingShiInstPtr& c : socketed)
        if (c) AddPip(list->GetTransform(), c->Id, c->Quality, false);
    // Fills the row up to SocketCount with dark pips: if that were 5 and two crystals were
    // socketed, three would be added.
    for (int i = static_cast<int>(socketed.size()); i < SocketCount; ++i)
        AddPip(list->GetTransform(), "empty", 1, true);
}

void RoleTabPanel::AddPip(eng::Transform& list, const std::string& name, int quality, bool empty) {
    eng::GameObject* pip = eng::GameObject::Create(name, &list);
    eng::RectTransform::Ensure(*pip);
    auto* image = pip->AddComponent<eng::Image>();
    // Lets a tap on the pip reach the slot beneath, which opens the details.
    image->RaycastTarget = false;
    image->SetSprite("JingShi/s" + std::to_string(quality));
    image->SetNativeSize();
    // Black tint leaves just the shape of the quality 1 picture, which marks the socket as empty.
    if (empty) image->SetColor(eng::Color{0, 0, 0, 1});
}

// Collects equal crystals into groups, best quality first and lower DataId first within a quality.
// As quality/DataId, a bag of 2/7, 3/5, 2/7, 3/1 becomes 3/1, 3/5 and a pair of 2/7. Groups are
// never empty and hold no null, which the callers rely on when they use front().
std::vector<std::vector<JingShiInstPtr>> RoleTabPanel::Groups() {
    std::vector<JingShiInstPtr> bag;
    for (const JingShiInstPtr& c : GameRuntimeData::Instance().JingShiInsts)
        if (c) bag.push_back(c);
    // A stable sort keeps bag order among equals, so the front of a group is the crystal that
    // comes first in the bag.
    std::stable_sort(bag.begin(), bag.end(), [](const JingShiInstPtr& a, const JingShiInstPtr& b) {
        return a->Quality != b->Quality ? a->Quality > b->Quality : a->DataId < b->DataId;
    });
    std::vector<std::vector<JingShiInstPtr>> groups;
    for (const JingShiInstPtr& c : bag) {
        auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) {
            return g.front()->DataId == c->DataId && g.front()->Quality == c->Quality;
        });
        if (it == groups.end())
            groups.push_back({c});
        else
            it->push_back(c);
    }
    return groups;
}

void RoleTabPanel::RefreshJingShiList() {
    eng::GameObject* list = Child(ListPath);
    if (!list) {
        eng::Log::Error(std::string("RoleTabPanel: no \"") + ListPath + "\"");
        return;
    }
    ClearChild(list);
    for (const auto& group : Groups()) {
        const cfg::CfgJingShi* row = JingShiKinds::Find(*group.front());
        // Type 0 shows everything, even crystals without a table row; any other type drops those,
        // as their equipment type is unknown.
        if (_currentEquipType > 0 && (!row || row->EquipType != _currentEquipType)) continue;
        AddItem(list->GetTransform(), group);
    }
}

void RoleTabPanel::AddItem(eng::Transform& list, const std::vector<JingShiInstPtr>& group) {
    eng::GameObject* item = eng::Templates::Instantiate(ItemPath, &list);
    if (!item) {
        eng::Log::Error(std::string("RoleTabPanel: the template \"") + ItemPath + "\" cannot be instantiated");
        return;
    }
    const JingShiInst& first = *group.front();
    const cfg::CfgJingShi* row = JingShiComposeModal::SetItemPictures(*item, first);
    st::Show(ChildOf(*item, "New"), row && first.isNew);
    st::Show(ChildOf(*item, "Lock"), row && first.IsLock);
    // The marks compare this crystal with its equipped counterpart. For quality 3, an equipped
    // quality 2 shows "Tip", an equipped 3 or 4 shows "Mask", and with none equipped both stay
    // hidden.
    const JingShiInstPtr same = row ? first.EquipSameJingShiInst() : nullptr;
    st::Show(ChildOf(*item, "Tip"), same && same->Quality < first.Quality);
    st::Show(ChildOf(*item, "Mask"), same && same->Quality >= first.Quality);
    st::Show(ChildOf(*item, "Num"), row && group.size() > 1);
    st::SetText(ChildOf(*item, "Num/Value"), std::to_string(group.size()));
    if (!row) return;  // a kind the tables lack: its quality picture only, no taps
    // Captures a copy of the group, because the list built by Groups is gone by the time of the
    // tap.
    AddEventListener(item)->OnClick.AddListener([this, group](eng::GameObject* go, eng::PointerEventData&) {
        if (go) TapGroup(group, *go);
    });
}

// ---- actions ----

void RoleTabPanel::TapGroup(const std::vector<JingShiInstPtr>& group, eng::GameObject& item) {
    if (group.empty()) return;
    // The record is saved only if a mark really changes, so repeated taps do not write it again.
    if (std::any_of(group.begin(), group.end(), [](const JingShiInstPtr& c) { return c->isNew; })) {
        for (const JingShiInstPtr& c : group) c->isNew = false;
        GameRuntimeData::Instance().OpSave();
    }
    // Hides the mark on the tapped item directly; rebuilding the list would remove the item whose
    // click is being handled.
    st::Show(ChildOf(item, "New"), false);
    Base::UI::CanvasUi* canvas = Base::UI::CanvasUi::Instance();
    eng::GameObject* go = canvas ? canvas->ShowModal(InLayPath, true, false) : nullptr;
    auto* modal = go ? go->GetComponent<JingShiInLayModal>() : nullptr;
    if (!modal) {
        eng::Log::Error(std::string("RoleTabPanel: ") + InLayPath + " cannot be opened");
        return;
    }
    // Members of a group share kind and quality, so the first one stands for them all.
    modal->Set(group.front());
}

void RoleTabPanel::ShowEquipDetModal(EquipTypeEnum equipType) {
    GameRuntimeData& record = GameRuntimeData::Instance();
    EquipInstPtr item = record.Equip(record.EquipedId(equipType));
    if (!item) {
        eng::Log::Error("RoleTabPanel: no item equipped in slot " + SlotPath(equipType));
        return;
    }
    EquipDetModal::Show(std::move(item));
}

void RoleTabPanel::SetFilter(int equipType) {
    _currentEquipType = equipType;
    RefreshJingShiList();
}

void RoleTabPanel::SwitchLoadout(int key) {
    GameRuntimeData& record = GameRuntimeData::Instance();
    // Must be set before the redraws below, since they read the active loadout from the record.
    record.NowJingShiKey = std::to_string(key);
    record.OpSave();
    RefreshEquip();
    // The bag's marks compare with the active loadout: they follow the switch.
    RefreshJingShiList();
}

void RoleTabPanel::ToggleDropDown() {
    eng::GameObject* mask = Child("EquipTypeMask");
    // The mask alone tells whether the menu is open: active means close, inactive or missing means
    // open.
    const bool show = !(mask && mask->ActiveSelf());
    st::Show(Child("EquipType/List"), show);
    st::Show(mask, show);
}

// List and mask go together; a mask left active would make the next ToggleDropDown close instead
// of open.
void RoleTabPanel::HideDropDown() {
    st::Show(Child("EquipType/List"), false);
    st::Show(Child("EquipTypeMask"), false);
}

}  // namespace GM
