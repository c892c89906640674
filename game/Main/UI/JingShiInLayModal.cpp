/*
 * Puts a bag crystal into the item it fits and draws the modal around that crystal. Set stores the
 * crystal and rebuilds the controls and socket entries, and the tap handlers registered in Awake
 * and AddSocket act on the stored crystal. Ok either finishes at once or, when the item is full,
 * turns on the replace tip. The tip's active state is itself the replace mode, with no separate
 * flag, and TapSocket and TapMask read it to decide what a tap means. Changes to the sockets go
 * through GameRuntimeData.
 */
#include "Main/UI/JingShiInLayModal.h"

#include "Base/UI/CanvasUi.h"
#include "Base/UI/UIEventListener.h"
#include "Base/UI/UiSound.h"
#include "Base/Util/TipHook.h"
#include "Base/i18n/I18NTranslation.h"
#include "Gen/CfgJingShi.h"
#include "Main/Common/GameUtils.h"
#include "Main/UI/Common/JingShiDet.h"
#include "Main/UI/Common/JingShiKinds.h"
#include "Main/UI/Common/ScreenTexts.h"
#include "Main/UI/JingShiXiLianModal.h"
#include "Save/GameRuntimeData.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/res/Template.h"
#include "engine/ui/Image.h"

namespace GM {

namespace st = ScreenTexts;
using Base::UI::UiSound;

namespace {

eng::GameObject* ChildOf(eng::GameObject& item, const char* path) {
    eng::Transform* t = item.GetTransform().TryFind(path);
    return t ? t->GetGameObject() : nullptr;
}

// The socket list of the item the crystal fits, under the active loadout; null when the kind is unknown
// or no such item is owned.
std::vector<JingShiInstPtr>* SocketsOf(const JingShiInst& crystal) {
    const cfg::CfgJingShi* row = JingShiKinds::Find(crystal);
    if (!row) return nullptr;
    GameRuntimeData& record = GameRuntimeData::Instance();
    const auto type = static_cast<EquipTypeEnum>(row->EquipType);
    // The item type picks both the equipped id and the list, so the result depends on what is
    // equipped at the time of the call; Set and Ok each ask again instead of keeping the pointer.
    return record.EquipJingShis(type, record.EquipedId(type));
}

}  // namespace

void JingShiInLayModal::Awake() {
    // The automatic tap sound is off here and on the mask because Ok and TapMask choose a sound
    // themselves, depending on the outcome.
    AddEventListener("Content/Btns/OkBtn")
        ->SetPlayAudioEffect(false)
        ->OnClick.AddListener([this](eng::GameObject*, eng::PointerEventData&) { Ok(); });
    AddEventListener("Content/Btns/XiLianBtn")->OnClick.AddListener([this](eng::GameObject*, eng::PointerEventData&) {
        OpenWash();
    });
    // The visible button shows the present state, not the action: "Lock" appears on a locked
    // crystal and a tap on it unlocks.
    AddEventListener("Content/Lock")->OnClick.AddListener([this](eng::GameObject*, eng::PointerEventData&) {
        SetLock(false);
    });
    AddEventListener("Content/Unlock")->OnClick.AddListener([this](eng::GameObject*, eng::PointerEventData&) {
        SetLock(true);
    });
    AddEventListener("Mask")->SetPlayAudioEffect(false)->OnClick.AddListener(
        [this](eng::GameObject*, eng::PointerEventData&) { TapMask(); });
}

bool JingShiInLayModal::IsChooseReplace() const {
    eng::GameObject* tip = Child("Content/ReplaceTip");
    return tip && tip->ActiveSelf();
}

std::vector<eng::GameObject*> JingShiInLayModal::Sockets() const {
    std::vector<eng::GameObject*> out;
    // Entries whose handle no longer yields an object are left out, so a position in the result
    // need not equal the socket index.
    for (const auto& h : _sockets)
        if (eng::GameObject* go = h.Get()) out.push_back(go);
    return out;
}

void JingShiInLayModal::Set(const JingShiInstPtr& jingshiInst) {
    _jingShiInst = jingshiInst;
    // A null crystal is stored but draws nothing; the other actions check for it before they use
    // the crystal.
    if (!_jingShiInst) return;
    const JingShiInst& c = *_jingShiInst;
    st::Show(Child("Content/Lock"), c.IsLock);
    st::Show(Child("Content/Unlock"), !c.IsLock);
    st::Show(Child("Content/Btns/XiLianBtn"), c.Quality >= LowestWashQuality);
    if (eng::GameObject* bg = Child("Content/Bg"))
        if (auto* det = bg->GetComponentInChildren<JingShiDet>()) det->Set(c);

    eng::GameObject* list = Child(ListPath);
    if (!list) {
        eng::Log::Error(std::string("JingShiInLayModal: no \"") + ListPath + "\"");
        return;
    }
    ClearChild(list);
    _sockets.clear();
    // Stays empty when SocketsOf finds no list, so the modal then shows five empty sockets instead
    // of failing.
    std::vector<JingShiInstPtr> socketed;
    if (const auto* sockets = SocketsOf(c)) socketed = *sockets;
    // With two crystals socketed, indexes 0 and 1 receive them and 2 to 4 receive null, which
    // AddSocket draws as empty.
    for (int i = 0; i < SocketCount; ++i)
        AddSocket(list->GetTransform(), i < static_cast<int>(socketed.size()) ? socketed[i] : nullptr, i);
}

void JingShiInLayModal::AddSocket(eng::Transform& list, const JingShiInstPtr& socketed, int index) {
    eng::GameObject* item = eng::Templates::Instantiate(SocketPath, &list);
    if (!item) {
        eng::Log::Error(std::string("JingShiInLayModal: the template \"") + SocketPath + "\" cannot be instantiated");
        return;
    }
    _sockets.emplace_back(item);
    st::Show(ChildOf(*item, "Blink"), false);
    st::Show(ChildOf(*item, "Empty"), !socketed);
    st::Show(ChildOf(*item, "Icon"), socketed != nullptr);
    st::Show(ChildOf(*item, "Desc"), socketed != nullptr);
    // An empty entry gets neither a name nor a tap handler, so only filled sockets can be picked
    // in replace mode.
    if (!socketed) return;
    // The kind's id serves as the object's name; Ok compares against it to find the entry that
    // should blink.
    item->SetName(std::to_string(socketed->DataId));
    if (eng::GameObject* icon = ChildOf(*item, "Icon"))
        if (auto* image = icon->GetComponent<eng::Image>())
            image->SetSprite(GameUtils::LoadJingShiIcon(socketed->Quality));
    if (const cfg::CfgJingShi* row = JingShiKinds::Find(*socketed))
        st::SetText(ChildOf(*item, "Desc"),
                    Base::Util::i18n::I18NTranslation::FormatText(row->Desc, socketed->DescParams()));
    AddEventListener(item)->OnClick.AddListener(
        [this, index](eng::GameObject*, eng::PointerEventData&) { TapSocket(index); });
}

void JingShiInLayModal::Ok() {
    if (!_jingShiInst) return;
    const JingShiInstPtr& c = _jingShiInst;
    std::vector<JingShiInstPtr>* sockets = SocketsOf(*c);
    if (!sockets) {
        eng::Log::Error("JingShiInLayModal: no item to socket crystal \"" + c->Id + "\" (kind " +
                        std::to_string(c->DataId) + ") into");
        return;
    }
    GameRuntimeData& record = GameRuntimeData::Instance();
    const JingShiInstPtr same = c->EquipSameJingShiInst();
    // The same-kind check comes before the free-socket check. With quality 3 socketed, a quality 4
    // crystal replaces it even when the item is full, while a quality 3 one is refused with the
    // tip and the blinking entry.
    if (same && same->Quality >= c->Quality) {
        UiSound::Play(UiSound::Click, false);
        Base::Util::TipHook::ShowTip(Base::Util::i18n::I18NTranslation::FormatText(BetterSocketedTip));
        const std::string name = std::to_string(same->DataId);
        for (eng::GameObject* socket : Sockets())
            if (socket->Name() == name) st::Show(ChildOf(*socket, "Blink"), true);
        return;
    }
    if (same) {
        if (!record.ReplaceEquipJingShi(c, same)) return;
    } else {
        // Five crystals in the list and none of this kind: nothing is changed yet, and the modal
        // stays open until TapSocket receives the player's pick.
        if (sockets->size() >= static_cast<size_t>(SocketCount)) {
            UiSound::Play(UiSound::Click, false);
            st::Show(Child("Content/ReplaceTip"), true);
            return;
        }
        if (!record.EquipJingShi(c)) return;
        record.OpSave();
    }
    UiSound::Play(SocketSound, false);
    Close();
}

void JingShiInLayModal::TapSocket(int index) {
    // Outside replace mode a tap on a filled socket does nothing.
    if (!_jingShiInst || !IsChooseReplace()) return;
    GameRuntimeData& record = GameRuntimeData::Instance();
    if (!record.ReplaceEquipJingShi(_jingShiInst, index)) return;
    record.OpSave();
    UiSound::Play(SocketSound, false);
    Close();
}

void JingShiInLayModal::TapMask() {
    // The first tap in replace mode only cancels the choice; a further tap closes the modal.
    if (IsChooseReplace()) {
        UiSound::Play(UiSound::Click, false);
        st::Show(Child("Content/ReplaceTip"), false);
        return;
    }
    UiSound::Play(UiSound::Close, false);
    Close();
}

void JingShiInLayModal::SetLock(bool locked) {
    if (!_jingShiInst) return;
    _jingShiInst->IsLock = locked;
    // The flag is written through the stored pointer first, because Set reads it back to choose
    // which of the two buttons to show. Set does not touch the replace tip, so the mode survives
    // the rebuild.
    Set(_jingShiInst);
    GameRuntimeData::OnJingShiChange();
}

void JingShiInLayModal::OpenWash() {
    // A local copy keeps the crystal available after Close, so the wash modal can be filled
    // without reading this modal's members again.
    JingShiInstPtr crystal = _jingShiInst;
    Close();
    Base::UI::CanvasUi* canvas = Base::UI::CanvasUi::Instance();
    eng::GameObject* go = canvas ? canvas->ShowModal(WashPath) : nullptr;
    auto* wash = go ? go->GetComponent<JingShiXiLianModal>() : nullptr;
    if (!wash) {
        eng::Log::Error(std::string("JingShiInLayModal: ") + WashPath + " cannot be opened");
        return;
    }
    wash->Set(crystal);
}

void JingShiInLayModal::Close() {
    if (auto* canvas = Base::UI::CanvasUi::Instance()) canvas->CloseModal(GetGameObject());
}

}  // namespace GM
