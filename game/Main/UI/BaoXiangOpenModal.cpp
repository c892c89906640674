/*
 * Carries out chest openings that are already paid for and plays their reveal. Set draws the
 * results, stores and saves them, and PlayAnim then only shows what the player already owns. The
 * four opening buttons take the diamonds or keys first and call Set again on the same chest, so
 * one screen can serve many openings. Presses pass through ClickCheck, which spends them on
 * finishing a running reveal, and the opening buttons also wait for the _canOpen flag.
 */
#include "Main/UI/BaoXiangOpenModal.h"

#include <memory>
#include <string>

#include "Base/UI/CanvasUi.h"
#include "Base/UI/UIEventListener.h"
#include "Base/UI/UiSound.h"
#include "Gen/CfgBaoXiang.h"
#include "Main/Common/TableHelper.h"
#include "Main/UI/BuyZuanShiModal.h"
#include "Main/UI/Common/HouseEquipItem.h"
#include "Main/UI/Common/ScreenTexts.h"
#include "Main/UI/Common/StoreRows.h"
#include "Main/UI/HouseEquipDetModal.h"
#include "Main/UI/JingShiComposeModal.h"
#include "Main/UI/JingShiDetModal.h"
#include "Main/UI/MainPanel.h"
#include "Save/GameRuntimeData.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/res/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace GM {

namespace st = ScreenTexts;
using StoreRows::Under;

namespace {

// The text of a key button: its "Count" child.
void SetKeyCount(eng::GameObject* button, const std::string& value) {
    eng::GameObject* count = button ? Under(*button, "Count") : nullptr;
    st::SetText(count, value);
}

}  // namespace

// Chest 3 and any unlisted id, including the 0 passed when no chest is set, take the default
// animation.
const char* BaoXiangOpenModal::AnimationOf(int chestId) {
    switch (chestId) {
        case 1: return "putong";
        case 2: return "cui can";
        default: return "cheng qiang";
    }
}

BaoXiangOpenModal* BaoXiangOpenModal::Show(const cfg::CfgBaoXiang& baoXiang, int openNum) {
    eng::GameObject* go = MainPanel::ShowSecondPanel(TemplatePath);
    auto* screen = go ? go->GetComponent<BaoXiangOpenModal>() : nullptr;
    if (!screen) {
        eng::Log::Error(std::string("BaoXiangOpenModal: cannot open ") + TemplatePath);
        return nullptr;
    }
    screen->Set(baoXiang, openNum);
    return screen;
}

void BaoXiangOpenModal::Awake() {
    // The grid places the results once per reveal; between reveals it stays off so flying results keep still.
    if (eng::GameObject* list = Child(ListPath))
        if (auto* grid = list->GetComponent<eng::GridLayoutGroup>()) grid->SetEnabled(false);
    AddEventListener("OneBtn")->OnClick.AddListener([this](eng::GameObject*, eng::PointerEventData&) { ClickOne(); });
    AddEventListener("TenBtn")->OnClick.AddListener([this](eng::GameObject*, eng::PointerEventData&) { ClickTen(); });
    AddEventListener("OneYaoShiBtn")->OnClick.AddListener([this](eng::GameObject*, eng::PointerEventData&) {
        ClickOneYaoShi();
    });
    AddEventListener("TenYaoShiBtn")->OnClick.AddListener([this](eng::GameObject*, eng::PointerEventData&) {
        ClickTenYaoShi();
    });
    AddEventListener(GetGameObject())->OnClick.AddListener([this](eng::GameObject*, eng::PointerEventData&) {
        ClickOutside();
    });
}

// Neither checks nor charges the price, so a caller must have taken the payment before this call.
void BaoXiangOpenModal::Set(const cfg::CfgBaoXiang& baoXiang, int openNum) {
    // Only the address of the row is kept, for the buttons to open the same chest again, so the
    // row must outlive the screen.
    _baoXiang = &baoXiang;
    GameRuntimeData& record = GameRuntimeData::Instance();
    // Counts single openings, so a press for ten adds 10, and it is raised before the two reports
    // go out.
    record.BaoXiangOpenCount += openNum;
    TableHelper::Report(1);
    TableHelper::Report(2);
    // Runs after the payment, so the key counts shown are those left over.
    RefreshButtons();

    std::vector<HouseEquipInstPtr> devices;
    std::vector<JingShiInstPtr> crystals;
    if (baoXiang.Id == TableHelper::HouseEquipChestId) {
        // Every draw of one opening sees the devices owned before it.
        for (int i = 0; i < openNum; ++i)
            if (HouseEquipInstPtr d = TableHelper::RandomHouseEquip(baoXiang)) devices.push_back(d);
        record.AddHouseEquipInst(devices);
    } else {
        for (int i = 0; i < openNum; ++i)
            if (JingShiInstPtr c = TableHelper::RandomJingShi(baoXiang))
                crystals.push_back(c);
            else
                eng::Log::Error("BaoXiangOpenModal: chest " + std::to_string(baoXiang.Id) + " drew no crystal");
        record.AddJingShis(crystals);
        // One step of the daily task per call, whether one or ten were opened, and only for chests
        // that give crystals.
        record.FinishTask(DailyTaskId, 1);
    }
    PlayAnim(devices, crystals);
    // Saved in the same call as the draw, without waiting for the reveal, so closing the screen
    // early loses no result.
    record.OpSave();
    _canOpen = false;
    // A timer left from the previous opening would end the new wait too early, so it is cancelled
    // first. The wait matters when a press cuts the reveal short, since even a single result flies
    // until 1.7 s.
    CancelInvoke("OpenReady");
    Invoke("OpenReady", ReadyDelay, [this] { OpenReady(); });
}

void BaoXiangOpenModal::RefreshButtons() {
    if (!_baoXiang) return;
    // A chest without a key material counts as 0 keys, so its diamond buttons show. Each pair
    // shows one button: with 3 keys the single opening offers the key button ("3/1") and the ten
    // opening the diamond button.
    const int key = TableHelper::YaoShiMaterialId(*_baoXiang);
    const int keys = key > 0 ? GameRuntimeData::Instance().MaterialNum(key) : 0;
    st::Show(Child("OneYaoShiBtn"), keys > 0);
    st::Show(Child("OneBtn"), keys <= 0);
    SetKeyCount(Child("OneYaoShiBtn"), std::to_string(keys) + "/1");
    st::Show(Child("TenYaoShiBtn"), keys >= 10);
    st::Show(Child("TenBtn"), keys < 10);
    SetKeyCount(Child("TenYaoShiBtn"), std::to_string(keys) + "/10");
    st::SetText(Child("OneBtn/Cost/Value"), std::to_string(_baoXiang->CostZuanshi));
    st::SetText(Child("TenBtn/Cost/Value"), std::to_string(_baoXiang->CostZuanshiTen));
}

void BaoXiangOpenModal::PlayAnim(const std::vector<HouseEquipInstPtr>& equipInsts,
                                 const std::vector<JingShiInstPtr>& jingShiInsts) {
    Base::UI::UiSound::Play(ChargeSound, true);
    if (auto* anim = ChildComponent<eng::SkeletonAnimation>("Anim"))
        anim->SetAnimation(0, AnimationOf(_baoXiang ? _baoXiang->Id : 0), false);
    // The old reveal is killed, not completed, because its items are cleared just below.
    if (_animSequence) _animSequence->Kill();
    _animSequence = nullptr;
    eng::GameObject* list = Child(ListPath);
    if (!list) return;
    ClearChild(list);
    eng::GameObject* anim = Child("Anim");
    const eng::Vector3 flyStart = anim ? anim->GetTransform().Position() : GetTransform().Position();

    // The results, devices first, each hidden until its turn.
    auto results = std::make_shared<std::vector<eng::Handle<eng::GameObject>>>();
    auto add = [&](const char* path) -> eng::GameObject* {
        eng::GameObject* item = eng::Templates::Instantiate(path, &list->GetTransform());
        if (!item) return nullptr;
        item->GetTransform().SetLocalScale(eng::Vector3(1.1f, 1.1f, 1));
        st::Show(Under(*item, "New"), false);
        item->SetActive(false);
        // Only items that were really made are listed, so an index k means the same result in the
        // list, in the places and in the reveal times.
        results->push_back(item);
        return item;
    };
    for (const HouseEquipInstPtr& device : equipInsts) {
        eng::GameObject* item = add(DeviceItemPath);
        if (!item) continue;
        if (auto* tile = item->GetComponent<HouseEquipItemSmall>()) tile->Set(*device);
        st::Show(Under(*item, "New"), false);
        // The listener keeps its own copy of the pointer, as the vector in Set is gone by the time
        // the item is pressed.
        AddEventListener(item)->OnClick.AddListener(
            [device](eng::GameObject*, eng::PointerEventData&) { HouseEquipDetModal::Show(device, ShowType::Normal); });
    }
    for (const JingShiInstPtr& crystal : jingShiInsts) {
        eng::GameObject* item = add(JingShiItemPath);
        if (!item) continue;
        JingShiComposeModal::SetItemPictures(*item, *crystal);
        st::Show(Under(*item, "New"), false);
        AddEventListener(item)->OnClick.AddListener(
            [crystal](eng::GameObject*, eng::PointerEventData&) { JingShiDetModal::Show(*crystal); });
    }

    // Lays the results out once (shown, grid on, rebuilt, grid off, hidden) and keeps their places.
    auto places = std::make_shared<std::vector<eng::Vector3>>();
    eng::Handle<eng::GameObject> weakList(list);
    // Runs inside the sequence after RevealWait, so the places stay empty until then. The list and
    // the items are held by handles and may be gone when it fires.
    auto layOut = [results, places, weakList] {
        Base::UI::UiSound::Play(RevealSound, true);
        eng::GameObject* content = weakList.Get();
        auto* grid = content ? content->GetComponent<eng::GridLayoutGroup>() : nullptr;
        auto* rect = content ? eng::RectTransform::Of(*content) : nullptr;
        for (auto& r : *results)
            if (eng::GameObject* go = r.Get()) go->SetActive(true);
        if (grid && rect) {
            grid->SetEnabled(true);
            eng::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
            grid->SetEnabled(false);
        }
        places->clear();
        for (auto& r : *results) {
            eng::GameObject* go = r.Get();
            // A lost item still adds a zero place, or every later result would fly to its
            // neighbour's place.
            places->push_back(go ? go->GetTransform().Position() : eng::Vector3());
            if (go) go->SetActive(false);
        }
    };
    eng::SequencePtr sequence = eng::Tweens::NewSequence();
    sequence->AppendInterval(RevealWait);
    sequence->AppendCallback(layOut);
    for (size_t k = 0; k < results->size(); ++k) {
        // Start times are 0.2 s apart: the first result starts at 1.2 s, the second at 1.4 s and
        // the tenth at 3.0 s. A flight takes 0.5 s, so neighbouring flights overlap.
        const float at = RevealWait + ResultStep + (ResultStep + ResultPause) * static_cast<float>(k);
        eng::Handle<eng::GameObject> item = (*results)[k];
        // Moves the item to the chest before showing it, or it would flash at its grid place for a
        // moment.
        sequence->InsertCallback(at, [item, flyStart] {
            if (eng::GameObject* go = item.Get()) {
                go->GetTransform().SetPosition(flyStart);
                go->SetActive(true);
            }
        });
        // A straight line from the chest to the grid place: t = 0 is the chest, t = 1 the exact
        // place. The size check skips the move while no place is known.
        sequence->Insert(at, eng::Tweens::Value(0, 1, ResultFly, [item, places, k, flyStart](float t) {
                             eng::GameObject* go = item.Get();
                             if (!go || k >= places->size()) return;
                             go->GetTransform().SetPosition(flyStart + ((*places)[k] - flyStart) * t);
                         }));
    }
    _animSequence = sequence;
    ManageTween(sequence);
}

// The press that finishes a reveal does nothing else: it neither buys nor closes, and the next one
// acts. Each of the five press handlers calls this first.
bool BaoXiangOpenModal::ClickCheck() {
    if (!Revealing()) return true;
    _animSequence->Complete();
    _animSequence = nullptr;
    return false;
}

void BaoXiangOpenModal::ClickOne() {
    // ClickCheck stands first in the condition, so a press still finishes the reveal while
    // _canOpen is false.
    if (!ClickCheck() || !_canOpen || !_baoXiang) return;
    // The payment is the condition: when it fails nothing is opened and the diamond shop is
    // offered instead.
    if (!GameRuntimeData::Instance().CostZuanShi(_baoXiang->CostZuanshi)) {
        BuyZuanShiModal::Show();
        return;
    }
    Set(*_baoXiang, 1);
}

void BaoXiangOpenModal::ClickTen() {
    if (!ClickCheck() || !_canOpen || !_baoXiang) return;
    // The price for ten is a table value of its own, not ten times the single price.
    if (!GameRuntimeData::Instance().CostZuanShi(_baoXiang->CostZuanshiTen)) {
        BuyZuanShiModal::Show();
        return;
    }
    Set(*_baoXiang, 10);
}

void BaoXiangOpenModal::ClickOneYaoShi() {
    if (!ClickCheck() || !_canOpen || !_baoXiang) return;
    const int key = TableHelper::YaoShiMaterialId(*_baoXiang);
    // Too few keys, or a chest without a key, ends the press silently, with no shop dialog.
    if (key > 0 && GameRuntimeData::Instance().CostMaterial(key, 1)) Set(*_baoXiang, 1);
}

void BaoXiangOpenModal::ClickTenYaoShi() {
    if (!ClickCheck() || !_canOpen || !_baoXiang) return;
    const int key = TableHelper::YaoShiMaterialId(*_baoXiang);
    // All 10 keys are asked for in one call, before anything is drawn.
    if (key > 0 && GameRuntimeData::Instance().CostMaterial(key, 10)) Set(*_baoXiang, 10);
}

void BaoXiangOpenModal::ClickOutside() {
    // _canOpen is not asked here, so the screen can be closed during the wait that holds back
    // further openings.
    if (!ClickCheck()) return;
    // Listeners are told before the object is destroyed, so they still receive a live one.
    if (Base::UI::CanvasUi* canvas = Base::UI::CanvasUi::Instance()) canvas->OnModalClose.Invoke(GetGameObject());
    eng::Object::Destroy(GetGameObject());
}

}  // namespace GM
