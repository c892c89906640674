/*
 * Shows the house record on screen and turns presses into changes of it. Awake wires the controls
 * once and looks up the world's house object; each OnEnable redraws and subscribes to the record's
 * device events, and OnDisable or OnDestroy drops those subscriptions. RefreshInfo redraws the
 * wall's numbers and rebuilds the previews, while RefreshEquipList rebuilds the tiles of the
 * unmounted devices. Mounting and unmounting arrive as events and lead to RefreshInfo; a change of
 * the bag leads to RefreshEquipList. The previews hang under the scene's house object and not
 * under this panel, so the panel has to remove them itself.
 */
#include "Main/UI/HouseBuildPanel.h"

#include <exception>
#include <string>
#include <vector>

#include "Base/UI/UIEventListener.h"
#include "Base/UI/UiSound.h"
#include "Base/Util/TablesUtil.h"
#include "Base/Util/TipHook.h"
#include "Base/i18n/I18NTranslation.h"
#include "Gen/CfgHouseEquip.h"
#include "Main/Common/GameUtils.h"
#include "Main/Common/TableHelper.h"
#include "Main/Fight/Skill/SkillFactory.h"
#include "Main/UI/Common/HouseEquipItem.h"
#include "Main/UI/Common/MaterialCost.h"
#include "Main/UI/Common/ScreenTexts.h"
#include "Main/UI/HouseBuild.h"
#include "Main/UI/HouseEquipComposeModal.h"
#include "Main/UI/HouseEquipDetModal.h"
#include "Main/UI/HouseParts.h"
#include "Main/UI/MainPanel.h"
#include "Main/UI/WuPinDetModal.h"
#include "Save/GameRuntimeData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/Settings.h"
#include "engine/log/Log.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace GM {

namespace st = ScreenTexts;

namespace {

// A missing path gives null, so callers test the result before they use it.
eng::GameObject* Under(eng::GameObject& go, const std::string& path) {
    eng::Transform* t = go.GetTransform().TryFind(path);
    return t ? t->GetGameObject() : nullptr;
}

void Tip(const char* id) { Base::Util::TipHook::ShowTip(Base::Util::i18n::I18NTranslation::FormatText(id)); }

}  // namespace

// ---- created, shown, hidden, destroyed ----

void HouseBuildPanel::Awake() {
    // LevelUp plays its own sound for success and for refusal, so the listener's sound is switched
    // off; otherwise two would play on one press.
    AddEventListener("LevelUpBtn")
        ->SetPlayAudioEffect(false)
        ->OnClick.AddListener([this](eng::GameObject*, eng::PointerEventData&) { LevelUp(); });
    AddEventListener("StageUpBtn")->OnClick.AddListener([this](eng::GameObject*, eng::PointerEventData&) {
        StageUp();
    });
    AddEventListener("LevelUpBtn/Cost")->OnClick.AddListener([](eng::GameObject*, eng::PointerEventData&) {
        WuPinDetModal::Show(MaterialInst::ID_HouseLevelUp);
    });
    AddEventListener("StageUpBtn/Cost")->OnClick.AddListener([](eng::GameObject*, eng::PointerEventData&) {
        WuPinDetModal::Show(MaterialInst::ID_HouseStageUp);
    });
    AddEventListener("Center/CombineBtn")->OnClick.AddListener([](eng::GameObject*, eng::PointerEventData&) {
        HouseEquipComposeModal::Show();
    });
    // Only the toggles that exist when Awake runs get a listener. Each plays ToggleSound in place
    // of the listener's own sound and rebuilds the list for the type that is then selected.
    if (eng::GameObject* types = Child(TypeListPath))
        for (int i = 0; i < types->GetTransform().ChildCount(); ++i)
            AddEventListener(types->GetTransform().GetChild(i)->GetGameObject())
                ->SetPlayAudioEffect(false)
                ->OnClick.AddListener([this](eng::GameObject*, eng::PointerEventData&) {
                    Base::UI::UiSound::Play(ToggleSound, false);
                    RefreshEquipList();
                });
    // Each part has two press targets, for example "House/HeXin" and "House/HeXinClick".
    // RefreshHousePart hides the first while a device is mounted, so the second one has to take
    // the press that opens the device's detail.
    for (HousePartEnum part : HouseParts::All) {
        const std::string name = std::string("House/") + HouseParts::Name(part);
        for (const std::string& path : {name, name + "Click"})
            AddEventListener(path)->OnClick.AddListener(
                [this, part](eng::GameObject*, eng::PointerEventData&) { ShowHousePartEquip(part); });
    }
    // The house object is inactive until Start shows it, so the search is told to include inactive
    // objects. It is kept as a handle, and each use calls Get() and tests for null, because the
    // scene object can go away before the panel does.
    _houseBuild = eng::FindObjectOfType<HouseBuild>(true);
    if (!_houseBuild) eng::Log::Error("HouseBuildPanel: the scene has no HouseBuild object");
}

void HouseBuildPanel::OnEnable() {
    // Dropping old subscriptions first keeps a repeated enable from leaving two handlers for one
    // event. The full redraw then catches up on changes that happened while the panel was disabled
    // and not listening.
    Unsubscribe();
    RefreshInfo();
    RefreshEquipList();
    _changeSubscription = GameRuntimeData::OnHouseEquipChange.Add([this] { RefreshEquipList(); });
    _equipSubscription = GameRuntimeData::OnHouseEquip.Add([this](HouseEquipInst& d) { OnHouseEquip(d); });
    _unEquipSubscription = GameRuntimeData::OnHouseUnEquip.Add([this](HouseEquipInst& d) { OnHouseEquip(d); });
}

void HouseBuildPanel::OnDisable() { Unsubscribe(); }

// An id of 0 stands for no subscription. The ids are reset after removal, so a second call, such
// as OnDestroy after OnDisable, does not pass an old id again.
void HouseBuildPanel::Unsubscribe() {
    GameRuntimeData::OnHouseEquipChange.Remove(_changeSubscription);
    GameRuntimeData::OnHouseEquip.Remove(_equipSubscription);
    GameRuntimeData::OnHouseUnEquip.Remove(_unEquipSubscription);
    _changeSubscription = _equipSubscription = _unEquipSubscription = 0;
}

void HouseBuildPanel::Start() {
    GameRuntimeData& record = GameRuntimeData::Instance();
    // Two settings guard two separate steps: YaoSaiHelpKey the gift, HelpKey the pointer. HelpKey
    // is set only by PressTile, so a player who leaves without pressing a tile sees the pointer
    // again on the next visit but gets no second gift.
    if (eng::Settings::GetInt(YaoSaiHelpKey) == 0) {
        eng::Settings::SetInt(YaoSaiHelpKey, 1);
        GameUtils::PlayRandomDfy();
        // The gift is saved with the setting, so that it cannot be lost or granted twice.
        record.AddHouseEquipInst({std::make_shared<HouseEquipInst>(GiftDataId, GiftQuality)});
        record.OpSave();
    }
    if (eng::Settings::GetInt(HelpKey) == 0) {
        st::Show(Child("Help"), true);
        // This has to follow the grant above, since the pointer looks for a tile of the gift's
        // kind in the list.
        PointHelp();
    }
    MainPanel::HideTab();
    if (HouseBuild* house = _houseBuild.Get()) house->GetGameObject()->SetActive(true);
}

void HouseBuildPanel::PointHelp() {
    eng::GameObject* list = Child(ListPath);
    eng::GameObject* pointer = Child("Help/Image");
    eng::Transform* tile = nullptr;
    for (int i = 0; list && i < list->GetTransform().ChildCount(); ++i) {
        eng::Transform* t = list->GetTransform().GetChild(i);
        // RefreshEquipList names each tile after its data id, so the gift's tile is called "9".
        // Tiles already marked for destruction may still be children of the list after a rebuild
        // and are passed over, or the pointer could be placed by a tile that is about to vanish.
        if (!t->GetGameObject()->IsDestroying() && t->GetGameObject()->Name() == std::to_string(GiftDataId)) {
            tile = t;
            break;
        }
    }
    // Without such a tile, for instance when the type filter hides it, the pointer stays where the
    // prefab put it.
    if (!tile || !pointer) return;
    // The tiles are laid out late in a frame: place them now.
    if (eng::RectTransform* rect = eng::RectTransform::Of(*list)) {
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        if (eng::RectTransform* tileRect = eng::RectTransform::Of(*tile->GetGameObject())) tileRect->ForceUpdate();
    }
    // A tile at (300, 500) puts the pointer at (400, 460), to the right of it and a little lower.
    pointer->GetTransform().SetPosition(tile->Position() + eng::Vector3{HelpOffsetX, HelpOffsetY, 0});
}

void HouseBuildPanel::OnDestroy() {
    Unsubscribe();
    BaseUi::OnDestroy();
    // The house belongs to the scene and outlives the panel, so its previews are removed and it is
    // hidden again here. If the scene went first, the handle is empty and nothing is left to do.
    if (HouseBuild* house = _houseBuild.Get()) {
        ClearHouseBuildEquipObjs();
        house->GetGameObject()->SetActive(false);
    }
}

HouseBuild* HouseBuildPanel::House() const { return _houseBuild.Get(); }

// ---- the house ----

void HouseBuildPanel::RefreshInfo() {
    GameRuntimeData& record = GameRuntimeData::Instance();
    HouseInst& house = record.HouseInst;
    st::SetText(Child("Top/Level"), GameUtils::LvText(true) + std::to_string(house.Level));
    st::SetText(Child("Top/Health/Value"), std::to_string(house.FinalHealth()));
    st::SetText(Child("Top/Defense/Value"), std::to_string(house.FinalDefense()));
    // NeedStageUp decides between the two steps, so exactly one of the two buttons shows at a
    // time.
    const bool stage = house.NeedStageUp();
    st::Show(Child("LevelUpBtn"), !stage);
    st::Show(Child("StageUpBtn"), stage);
    auto cost = [this](const char* path) {
        eng::GameObject* go = Child(path);
        return go ? go->GetComponent<MaterialCost>() : nullptr;
    };
    // A stage step shows a gain in defense and a level step a gain in health. The other gain is
    // set to an empty text each time, or the value from the former kind of step would stay on
    // screen.
    if (stage) {
        if (auto* c = cost("StageUpBtn/Cost"))
            c->SetCost(house.StageUpMaterial(), record.MaterialNum(MaterialInst::ID_HouseStageUp));
        st::SetText(Child("Top/Health/Add"), "");
        st::SetText(Child("Top/Defense/Add"), "+" + std::to_string(house.StageUpAddDefense()));
    } else {
        if (auto* c = cost("LevelUpBtn/Cost"))
            c->SetCost(house.LevelUpTuZhi(), record.MaterialNum(MaterialInst::ID_HouseLevelUp));
        st::SetText(Child("Top/Health/Add"), "+" + std::to_string(house.LevelUpAddHealth()));
        st::SetText(Child("Top/Defense/Add"), "");
    }
    // The cover and the other label mark the top level. LevelUp tests the same limit itself, so
    // the refusal does not depend on the cover.
    const bool top = house.Level >= HouseInst::MaxLevel();
    st::Show(Child("LevelUpBtn/Disable"), top);
    st::SetId(Child("LevelUpBtn/Text"), top ? "1023" : "1239");
    // RefreshHousePart only adds previews, so the old ones must go first; without this each
    // refresh would put another copy on top of the last.
    ClearHouseBuildEquipObjs();
    for (HousePartEnum part : HouseParts::All) RefreshHousePart(part);
}

void HouseBuildPanel::ClearHouseBuildEquipObjs() {
    HouseBuild* house = _houseBuild.Get();
    if (!house) return;
    eng::Transform& t = house->GetTransform();
    // The previews are collected before any is destroyed, so the walk by index does not depend on
    // when Destroy takes a child out. Whatever is not named "Bg", "Bg2" or "House" counts as a
    // preview, so a new fixed child must be added to IsFixedPart or it is removed here.
    std::vector<eng::GameObject*> previews;
    for (int i = 0; i < t.ChildCount(); ++i) {
        eng::GameObject* child = t.GetChild(i)->GetGameObject();
        if (!HouseBuild::IsFixedPart(child->Name())) previews.push_back(child);
    }
    for (eng::GameObject* preview : previews) eng::Object::Destroy(preview);
}

void HouseBuildPanel::RefreshHousePart(HousePartEnum part) {
    if (!HouseParts::IsPart(static_cast<int>(part))) {
        eng::Log::Error("HouseBuildPanel: no house part " + std::to_string(static_cast<int>(part)));
        return;
    }
    const std::string name = std::string("House/") + HouseParts::Name(part);
    // A null slot means the part is locked. Locked shows the picture with its lock, unlocked and
    // empty shows the picture alone, and a mounted device hides the picture and puts a preview on
    // the house. The lock is a child of the picture, so the picture must stay visible for a locked
    // part.
    HousePartInst* slot = HouseParts::Slot(part);
    st::Show(Child(name + "/Lock"), slot == nullptr);
    st::Show(Child(name), !slot || !slot->HasEquip());
    if (!slot || !slot->HasEquip()) return;
    HouseBuild* house = _houseBuild.Get();
    if (!house) return;
    HouseEquipInst& device = *slot->EquipInst;
    // An exception from one device's modifier is logged and ends here, so that RefreshInfo can
    // still draw the remaining parts.
    try {
        // The preview is parented to the house object, which is where ClearHouseBuildEquipObjs
        // looks for it later.
        Main::Fight::SkillFactory::HouseEquipModifier(device.DataId)
            ->OnInitFight(*slot, device, &house->GetTransform(), PreviewDisY, false);
    } catch (const std::exception& e) {
        eng::Log::Error("HouseBuildPanel: no preview of device " + std::to_string(device.DataId) + ": " + e.what());
    }
}

void HouseBuildPanel::ShowHousePartEquip(HousePartEnum part) {
    if (!HouseParts::IsPart(static_cast<int>(part))) {
        eng::Log::Error("HouseBuildPanel: no house part " + std::to_string(static_cast<int>(part)));
        return;
    }
    HousePartInst* slot = HouseParts::Slot(part);
    if (!slot) {
        HouseParts::ShowLockedTip(part);
        return;
    }
    if (slot->HasEquip()) HouseEquipDetModal::Show(slot->EquipInst, ShowType::Normal);
}

// Serves both mounting and unmounting. The device is ignored because RefreshInfo clears and
// rebuilds all previews together.
void HouseBuildPanel::OnHouseEquip(HouseEquipInst&) { RefreshInfo(); }

void HouseBuildPanel::LevelUp() {
    GameRuntimeData& record = GameRuntimeData::Instance();
    HouseInst& house = record.HouseInst;
    // While a stage step is due no level can be bought; StageUp has the opposite test, so one
    // state of the house never allows both.
    if (house.NeedStageUp()) return;
    if (house.Level >= HouseInst::MaxLevel()) {
        Base::UI::UiSound::Play(Base::UI::UiSound::Click, false);
        return;
    }
    // The payment is the last test, because it takes the material when it succeeds; a refusal
    // after it would cost the player material for nothing. The price is also read before the level
    // rises, since it belongs to the step being bought.
    if (!record.CostMaterial(MaterialInst::ID_HouseLevelUp, house.LevelUpTuZhi())) {
        Base::UI::UiSound::Play(Base::UI::UiSound::Click, false);
        Tip("777");
        return;
    }
    Base::UI::UiSound::Play(LevelUpSound, false);
    house.LevelUp();
    RefreshInfo();
    TableHelper::Report(5);
    TableHelper::Report(6);
}

void HouseBuildPanel::StageUp() {
    GameRuntimeData& record = GameRuntimeData::Instance();
    HouseInst& house = record.HouseInst;
    if (!house.NeedStageUp()) return;
    if (!record.CostMaterial(MaterialInst::ID_HouseStageUp, house.StageUpMaterial())) {
        Base::UI::UiSound::Play(Base::UI::UiSound::Click, false);
        Tip("777");
        return;
    }
    Base::UI::UiSound::Play(LevelUpSound, false);
    house.StageUp();
    // The redraw also swaps the buttons back once the house no longer needs a stage step.
    RefreshInfo();
}

// ---- the device list ----

int HouseBuildPanel::SelectedType() const {
    eng::GameObject* types = Child(TypeListPath);
    auto* group = types ? types->GetComponent<eng::ToggleGroup>() : nullptr;
    eng::Toggle* on = group ? group->GetFirstActiveToggle() : nullptr;
    if (!on) return 0;
    // A toggle named "2" selects type 2. A name that does not start with a number makes stoi
    // throw, and the result is then 0, which the list treats as no filter.
    try {
        return std::stoi(on->GetGameObject()->Name());
    } catch (const std::exception&) {
        eng::Log::Error("HouseBuildPanel: the type toggle \"" + on->GetGameObject()->Name() + "\" is not a number");
        return 0;
    }
}

void HouseBuildPanel::RefreshEquipList() {
    eng::GameObject* list = Child(ListPath);
    if (!list) {
        eng::Log::Error(std::string("HouseBuildPanel: no \"") + ListPath + "\"");
        return;
    }
    // The old tiles go before the prefab is loaded, so a failed load leaves an empty list and not
    // tiles of devices that may be gone.
    ClearChild(list);
    auto prefab = LoadPrefab(TilePath);
    if (!prefab) return;
    const int type = SelectedType();
    const auto& rows = Base::Util::TablesUtil::Tables().TbHouseEquip();
    for (const HouseEquipInstPtr& device : GameRuntimeData::Instance().HouseEquipInsts) {
        if (!device) continue;
        const auto* row = rows.GetOrDefault(device->DataId);
        // Type 0 lets every device through. With type 2 only rows of Type 2 pass, so a device
        // without a table row shows only in the unfiltered list.
        if (type > 0 && (!row || row->Type != type)) continue;
        eng::GameObject* tile = prefab->Instantiate(&list->GetTransform());
        if (!tile) continue;
        // PointHelp finds tiles by this name. It is not unique: two devices of one kind give two
        // tiles with the same name.
        tile->SetName(std::to_string(device->DataId));
        if (auto* small = tile->GetComponent<HouseEquipItemSmall>()) small->Set(*device);
        if (!row) {
            // The record repairs such entries on load; until then only the frame shows.
            eng::Log::Error("HouseBuildPanel: device " + std::to_string(device->DataId) + " has no table row");
            for (const char* path : {"Icon", "Type"})
                if (eng::GameObject* part = Under(*tile, path)) part->SetActive(false);
        }
        // The shared pointer is captured by value, so the device stays alive for the press even if
        // it has left the bag in the meantime.
        AddEventListener(tile)->OnClick.AddListener(
            [this, device, tile](eng::GameObject*, eng::PointerEventData&) { PressTile(device, tile); });
    }
}

void HouseBuildPanel::PressTile(const HouseEquipInstPtr& device, eng::GameObject* tile) {
    // The record is saved only when the mark really changes, so later presses on the same device
    // write nothing.
    if (device->isNew) {
        device->isNew = false;
        GameRuntimeData::Instance().OpSave();
    }
    // Only the mark is hidden; rebuilding the list here would destroy the tile whose press is
    // being handled.
    if (eng::GameObject* mark = Under(*tile, "New")) mark->SetActive(false);
    HouseEquipDetModal::Show(device, ShowType::Normal);
    // A press on any tile ends the help for good, not just one on the gift.
    eng::Settings::SetInt(HelpKey, 1);
    st::Show(Child("Help"), false);
}

}  // namespace GM
