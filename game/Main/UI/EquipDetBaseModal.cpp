/*
 * Runs the item detail screen: costs, button states, crystal sockets, and the level-up, forging
 * and unequip actions. Set stores the item and fills everything; later OnRefresh renews costs and
 * captions, while RefreshJingShiList rebuilds the sockets only after Set or an unequip. The
 * actions test their own conditions before changing the shared item and the save record, and do
 * not rely on how the buttons look.
 */
#include "Main/UI/EquipDetBaseModal.h"

#include "Base/UI/CanvasUi.h"
#include "Base/UI/UIEventListener.h"
#include "Base/UI/UiSound.h"
#include "Base/Util/TipHook.h"
#include "Base/i18n/I18NTextMeshProUGUI.h"
#include "Base/i18n/I18NTranslation.h"
#include "Gen/CfgJingShi.h"
#include "Main/Common/GameHelper.h"
#include "Main/Common/GameUtils.h"
#include "Main/UI/BuyJinBiModal.h"
#include "Main/UI/Common/MaterialCost.h"
#include "Main/UI/Common/ScreenTexts.h"
#include "Main/UI/Common/WeaponEffect.h"
#include "Main/UI/DuanZhaoModal.h"
#include "Main/UI/WuPinDetModal.h"
#include "Save/GameRuntimeData.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/res/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace GM {

namespace st = ScreenTexts;

void EquipDetBaseModal::Awake() {
    Bind("OnActiveModal", [this] { OnActiveModal(); });
    // The click sound is switched off because LevelUp plays its own, and only once the step can be
    // paid.
    AddEventListener("Content/LevelUpBtn")
        ->SetIgnoreButtonStatus()
        ->SetPlayAudioEffect(false)
        ->OnClick.AddListener([this](eng::GameObject*, eng::PointerEventData&) { LevelUp(); });
    AddEventListener("Content/DuanZhaoBtn")
        ->SetIgnoreButtonStatus()
        ->OnClick.AddListener([this](eng::GameObject*, eng::PointerEventData&) { OpenDuanZhao(); });
    AddEventListener("Content/DuanZhaoShi")->OnClick.AddListener([](eng::GameObject*, eng::PointerEventData&) {
        WuPinDetModal::Show(MaterialInst::ID_DuanZhaoShi);
    });
    AddEventListener("Content/TuZhi")->OnClick.AddListener([this](eng::GameObject*, eng::PointerEventData&) {
        // The item is read at the time of the click, so a later Set is respected and a click
        // before the first Set does nothing.
        if (_equipInst) WuPinDetModal::Show(GameUtils::EquipTuZhiMaterialId(static_cast<int>(_equipInst->Type)));
    });
}

void EquipDetBaseModal::Update() {
#ifdef HOLDOUT_DEV_BUILD
    if (eng::Input::GetKeyDown(eng::Key::K)) MaxOut();
#endif
}

void EquipDetBaseModal::Set(std::shared_ptr<EquipInst> equipInst) {
    _equipInst = std::move(equipInst);
    if (!_equipInst) return;
    // The drawing icon depends only on the item's type, so it is set here and not on each
    // OnRefresh.
    if (auto* icon = ChildComponent<eng::Image>("Content/TuZhi/Icon"))
        icon->SetSprite(
            GameUtils::LoadMaterialSprite(GameUtils::EquipTuZhiMaterialId(static_cast<int>(_equipInst->Type))));
    OnRefresh();
    RefreshJingShiList();
}

// Costs, counts and captions may be out of date after a modal on top, such as forging, so they are
// read again. The socket list is not rebuilt.
void EquipDetBaseModal::OnActiveModal() {
    if (_equipInst) OnRefresh();
}

void EquipDetBaseModal::OnRefresh() {
    if (!_equipInst) return;
    const EquipInst& e = *_equipInst;
    GameRuntimeData& record = GameRuntimeData::Instance();
    if (eng::GameObject* stones = Child("Content/DuanZhaoShi"))
        if (auto* cost = stones->GetComponent<MaterialCost>())
            cost->SetCost(e.LevelUpQualityDuanZaoShi(), record.MaterialNum(MaterialInst::ID_DuanZhaoShi));
    if (eng::GameObject* drawings = Child("Content/TuZhi"))
        if (auto* cost = drawings->GetComponent<MaterialCost>()) cost->SetCost(e.LevelUpTuZhi(), record.TuZhi(e.Type));
    st::SetText(Child("Content/LevelUpBtn/JinBi/Num"), std::to_string(e.LevelUpJingBi()));
    st::Show(Child("Content/LevelUpBtn/Disable"), !e.CanLevelUp());
    // The caption goes by level alone, separately from CanLevelUp: level 19 of 20 still reads as
    // level-up, and 20 of 20 shows the maximum text.
    st::SetId(Child("Content/LevelUpBtn/Text"), e.Level < e.MaxLevel() ? LevelUpCaption : MaxCaption);
    const bool top = e.IsQualityAndStarMax();
    st::Show(Child("Content/DuanZhaoBtn/Disable"), top);
    st::SetId(Child("Content/DuanZhaoBtn/Text"), top ? MaxCaption : DuanZhaoCaption);
}

// Call only once Set has stored an item, since _equipInst is dereferenced directly. The caller
// supplies the name's text id; stars, colour and quality text come from the item.
void EquipDetBaseModal::SetNameAndQuality(const std::string& nameId) {
    const EquipInst& e = *_equipInst;
    eng::GameObject* name = Child("Content/Name");
    st::SetId(name, nameId);
    st::SetSuffix(name, WeaponEffect::StarSuffix(e.QualityStar));
    if (auto* text = name ? name->GetComponent<eng::Text>() : nullptr) GameHelper::SetQualityColor(*text, e.Quality);
    st::SetId(Child("Content/Quality"), GameUtils::QualityTextId(e.Quality));
}

// ---- crystal list ----

void EquipDetBaseModal::OnPreAddJingShiList(eng::Transform&) {}

void EquipDetBaseModal::RefreshJingShiList() {
    eng::GameObject* list = Child(JingShiListPath);
    if (!list) {
        eng::Log::Error(std::string("EquipDetModal: no \"") + JingShiListPath + "\"");
        return;
    }
    ClearChild(list);
    std::vector<JingShiInstPtr> sockets;
    if (_equipInst) sockets = _equipInst->JingShiInsts();
    // Runs after the clear and before the sockets, so entries added in this step stand ahead of
    // them.
    OnPreAddJingShiList(list->GetTransform());
    // Adds SocketCount entries however many crystals there are. With two crystals, i = 0 and 1
    // pass them on, and each higher i passes null for an empty socket.
    for (int i = 0; i < SocketCount; ++i)
        AddSocket(list->GetTransform(), i < static_cast<int>(sockets.size()) ? sockets[i] : nullptr);
}

// Adds one entry to the list; a null crystal gives the empty look and returns before any text or
// unequip action is set up.
void EquipDetBaseModal::AddSocket(eng::Transform& list, const JingShiInstPtr& jingshi) {
    eng::GameObject* item = eng::Templates::Instantiate(JingHeItemPath, &list);
    if (!item) {
        eng::Log::Error(std::string("EquipDetModal: the template \"") + JingHeItemPath + "\" cannot be instantiated");
        return;
    }
    auto child = [item](const char* path) {
        eng::Transform* t = item->GetTransform().TryFind(path);
        return t ? t->GetGameObject() : nullptr;
    };
    st::Show(child("IconNo"), !jingshi);
    st::Show(child("Icon"), jingshi != nullptr);
    st::Show(child("Text"), jingshi != nullptr);
    st::Show(child("UnEquipBtn"), jingshi != nullptr);
    if (!jingshi) return;
    if (eng::GameObject* icon = child("Icon"))
        if (auto* image = icon->GetComponent<eng::Image>())
            image->SetSprite(GameUtils::LoadJingShiIcon(jingshi->Quality));
    if (auto* text = st::Translated(child("Text"))) {
        // The parameters go in before the id, so that the new description is not set while those
        // of another text are still in place.
        text->SetParamArr(jingshi->DescParams());
        text->SetID(jingshi->Data().Desc);
    }
    // The listener captures the crystal itself and not its socket index, so it still means the
    // right one if the order changes.
    AddEventListener(child("UnEquipBtn"))
        ->SetPlayAudioEffect(false)
        ->OnClick.AddListener([this, jingshi](eng::GameObject*, eng::PointerEventData&) { UnEquip(jingshi); });
}

void EquipDetBaseModal::UnEquip(const JingShiInstPtr& jingshi) {
    if (!_equipInst) return;
    GameRuntimeData& record = GameRuntimeData::Instance();
    // Saves only if the crystal really came off; the sound and the rebuild follow in either case.
    if (record.UnEquipJingShi(*_equipInst, jingshi)) record.OpSave();
    Base::UI::UiSound::Play(UnEquipSound, false);
    // Kept last: the rebuild clears the entry whose button led here, and jingshi refers to the
    // pointer held by that button's listener.
    RefreshJingShiList();
}

// ---- level-up and forging ----

void EquipDetBaseModal::LevelUp() {
    if (!_equipInst) return;
    EquipInst& e = *_equipInst;
    GameRuntimeData& record = GameRuntimeData::Instance();
    if (e.Level >= e.MaxLevel()) return;
    // Both stocks are tested before either is spent, so a shortage never takes half the price.
    // Coins come first: if both are short, the coin purchase opens and the drawing tip is not
    // shown.
    if (record.JinBi < e.LevelUpJingBi()) {
        BuyJinBiModal::Show();
        return;
    }
    if (record.TuZhi(e.Type) < e.LevelUpTuZhi()) {
        Base::Util::TipHook::ShowTip(Base::Util::i18n::I18NTranslation::FormatText(ShortTip));
        return;
    }
    Base::UI::UiSound::Play(LevelUpSound, false);
    // Both costs are taken while the item is still at its old level; after LevelUp the same calls
    // would answer for the next step.
    record.CostJinBi(e.LevelUpJingBi());
    record.CostTuZhi(e.Type, e.LevelUpTuZhi());
    e.LevelUp(true);
    record.OpSave();
    Pulse(LevelTextPath());
    Pulse("Content/Attack");
    OnRefresh();
}

void EquipDetBaseModal::Pulse(const char* path) {
    eng::GameObject* go = Child(path);
    if (!go) return;
    // A quick second level-up can arrive in the middle of a pulse. Without stopping it and
    // resetting the scale, a pulse started at 1.1 would also return to 1.1 and leave the text
    // enlarged.
    eng::Tweens::Kill(go);
    go->GetTransform().SetLocalScale(eng::Vector3::One());
    // Two yoyo loops are one growth and one return, so the text ends at its normal size.
    ManageTween(eng::Tweens::Scale(go, PulseScale, PulseSeconds)->SetLoops(2, eng::LoopType::Yoyo));
}

void EquipDetBaseModal::OpenDuanZhao() {
    if (!_equipInst || _equipInst->IsQualityAndStarMax()) return;
    Base::UI::CanvasUi* canvas = Base::UI::CanvasUi::Instance();
    if (!canvas) return;
    // Weapons and equipment have separate templates, but both carry DuanZhaoModal, so the code
    // after this choice is shared.
    const bool weapon = _equipInst->Type == EquipTypeEnum::Weapon;
    eng::GameObject* go = canvas->ShowModal(weapon ? DuanZhaoWeaponPath : DuanZhaoEquipPath);
    auto* modal = go ? go->GetComponent<DuanZhaoModal>() : nullptr;
    if (!modal) {
        eng::Log::Error("EquipDetModal: the forging modal cannot be opened");
        return;
    }
    // Passes the same item, not a copy, so a forging step is already in _equipInst when
    // OnActiveModal refreshes this screen.
    modal->Set(_equipInst);
}

#ifdef HOLDOUT_DEV_BUILD
void EquipDetBaseModal::MaxOut() {
    if (!_equipInst) return;
    EquipInst& e = *_equipInst;
    // Quality goes first because it can raise the maximum level, which bounds the second loop.
    // Each loop also ends when a step reports failure, so a refused step cannot keep it running
    // forever.
    while (!e.IsQualityAndStarMax() && e.LevelUpQuality(false)) {}
    while (e.Level < e.MaxLevel() && e.LevelUp(false)) {}
    // Called once for the final state, after all the steps.
    GameRuntimeData::OnEquipLevelUp(e);
    OnRefresh();
}
#endif

}  // namespace GM
