/*
 * Manages what a canvas shows: a stack of panels, a stack of modals, toasts, an info tip, a
 * confirm dialog and an exit screen. SceneLoaded installs the hooks and InitScene opens the first
 * panel. Showing pushes an entry that records whether the object was created or found, and closing
 * pops it and accordingly destroys or hides the object. Opening a panel clears the modals, and
 * closing the last modal hands activity back to the top panel. Objects are kept in handles and
 * tested before use, because they may have been destroyed elsewhere.
 */
#include "Base/UI/CanvasUi.h"

#include <algorithm>

#include "Base/Util/TipHook.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/time/Clock.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace Base::UI {
namespace {

constexpr const char* InfoTipHide = "HideInfoTip";

// rfind with position 0 only tests the start. "Prefabs/UIMain/X" counts as a template path to
// create, a plain name such as "Main" as a child to look up.
bool StartsWithPrefabs(const std::string& name) { return name.rfind("Prefabs", 0) == 0; }

eng::Text* TextIn(eng::GameObject* go) { return go ? go->GetComponentInChildren<eng::Text>(true) : nullptr; }

void SetTextAt(eng::GameObject* root, const std::string& path, const std::string& text) {
    eng::Transform* t = root->GetTransform().TryFind(path);
    eng::Text* label = t ? TextIn(t->GetGameObject()) : nullptr;
    if (label)
        label->SetText(text);
    else
        eng::Log::Error(root->Name() + ": no text at \"" + path + "\"");
}

// Complete and kill the running fade and position tweens of a toast-like object.
void FinishTweens(eng::CanvasGroup* group, eng::RectTransform* rect) {
    if (group) eng::Tweens::Kill(group, true);
    if (rect) eng::Tweens::Kill(rect, true);
}

}  // namespace

CanvasUi* CanvasUi::Instance() {
    // Prefers a live existing component; otherwise the first root object with a Canvas gets one.
    // The result is null when neither exists, so callers test it.
    for (CanvasUi* c : eng::FindObjectsOfType<CanvasUi>())
        if (c && !c->IsDestroying()) return c;
    for (eng::GameObject* root : eng::SceneManager::GetActiveScene().GetRootGameObjects()) {
        if (root->IsDestroying() || !root->GetComponent<eng::Canvas>()) continue;
        return root->AddComponent<CanvasUi>();
    }
    return nullptr;
}

void CanvasUi::SceneLoaded() {
    eng::Random::Shared().Seed(static_cast<uint64_t>(eng::Clock::NowMs() % 1000));
    // Only covers later scenes; the InitScene call at the end handles the one already loaded.
    eng::SceneManager::AddSceneLoaded([](eng::Scene&) { InitScene(); });
    Base::Util::TipHook::Show = [](const std::string& text) {
        if (CanvasUi* canvas = Instance())
            canvas->ShowTip(text);
        else
            eng::Log::Info("tip: " + text);
    };
    InitScene();
}

void CanvasUi::InitScene() {
    for (eng::GameObject* root : eng::SceneManager::GetActiveScene().GetRootGameObjects()) {
        if (root->IsDestroying() || !root->GetComponent<eng::Canvas>()) continue;
        eng::Transform* match = root->GetTransform().TryFind(MatchName);
        if (!match) continue;
        for (int i = 0; i < match->ChildCount(); ++i) {
            eng::GameObject* child = match->GetChild(i)->GetGameObject();
            if (!child->GetComponent<BaseUi>()) continue;
            if (CanvasUi* canvas = Instance()) canvas->ShowPanel(child->Name());
            break;
        }
    }
}

eng::Transform* CanvasUi::TalkParent() {
    CanvasUi* canvas = Instance();
    return canvas ? canvas->GetTransform().TryFind(TalkName) : nullptr;
}

void CanvasUi::Awake() {
    // A click on the canvas itself dismisses the info tip, without a click sound; OnClickAny does
    // the same for clicks reported through TriggerClickAny.
    GetOrAddEventListener(GetGameObject())
        ->SetPlayAudioEffect(false)
        ->OnClick.AddListener([this](eng::GameObject*, eng::PointerEventData&) { HideInfoTip(); });
    _clickAnyId = OnClickAny.AddListener([this](eng::GameObject*, eng::PointerEventData&) { HideInfoTip(); });
}

void CanvasUi::Update() {
    if (eng::Input::GetKeyDown(eng::Key::Back)) ShowEndGame();
}

eng::GameObject* CanvasUi::Instantiate(const std::string& path, eng::Transform* parent) const {
    eng::GameObject* go = eng::Templates::Instantiate(path, parent);
    if (!go) eng::Log::Error("the template \"" + path + "\" cannot be instantiated");
    return go;
}

// Panels.

eng::GameObject* CanvasUi::ShowPanel(const std::string& name) { return ShowPanel(name, StartsWithPrefabs(name), 0); }

// Puts a panel on top of the stack. Tips and listed modals are dropped before the panel is looked
// up, so they are gone even when null is returned; the panel stack changes only on success. A
// delayHideLastTime above 0 keeps the previous panel visible for that many seconds.
eng::GameObject* CanvasUi::ShowPanel(const std::string& name, bool bCreate, float delayHideLastTime) {
    HideInfoTip();
    HideTipMid();
    // Forgotten modals: created ones are destroyed (their destroy hooks run), found ones hidden.
    for (auto& info : _modalList) {
        eng::GameObject* m = info.ui.Get();
        if (!m) continue;
        if (info.isCreate)
            eng::Object::Destroy(m);
        else
            m->SetActive(false);
    }
    _modalList.clear();

    eng::GameObject* panel = nullptr;
    if (bCreate) {
        eng::Transform* match = GetTransform().TryFind(MatchName);
        if (!match)
            eng::Log::Error("the canvas has no \"Match\" child");
        else
            panel = Instantiate(name, match);
    } else if (eng::Transform* found = GetTransform().TryFind(std::string(MatchName) + "/" + name)) {
        panel = found->GetGameObject();
    }
    if (!panel) {
        eng::Log::Error("not Panel " + name);
        return nullptr;
    }

    if (!_panelList.empty()) {
        if (eng::GameObject* old = _panelList.back().ui.Get()) {
            if (delayHideLastTime > 0) {
                // The tween serves as a timer on the old panel: it moves Z to 0 and hides the
                // panel at the end. Handles are captured since either panel may be destroyed
                // meanwhile.
                eng::Handle<eng::GameObject> oldH(old), newH(panel);
                eng::Tweens::To([oldH] { return oldH ? oldH->GetTransform().Position().Z : 0.0f; },
                                [oldH](float z) {
                                    if (!oldH) return;
                                    auto p = oldH->GetTransform().Position();
                                    p.Z = z;
                                    oldH->GetTransform().SetPosition(p);
                                },
                                0, delayHideLastTime)
                    ->SetTarget(old, old)
                    ->OnComplete([oldH, newH] {
                        // If the new panel was closed in the meantime, the old one is in use again
                        // and must stay visible.
                        if (oldH && newH && newH->ActiveSelf()) oldH->SetActive(false);
                    });
            } else {
                old->SetActive(false);
            }
        }
    }
    panel->SetActive(true);
    panel->SendMessage("OnActivePanel");
    _panelList.push_back({panel, bCreate});
    return panel;
}

// Pops entries down to and including panel. With A, B, C stacked, closing B removes C and B and
// reactivates A. Null closes only the top entry, and a panel that is not stacked empties the whole
// stack.
void CanvasUi::ClosePanel(eng::GameObject* panel) {
    while (!_panelList.empty()) {
        UIInfo info = _panelList.back();
        _panelList.pop_back();
        eng::GameObject* go = info.ui.Get();
        if (go) {
            if (info.isCreate)
                eng::Object::Destroy(go);
            else
                go->SetActive(false);
        }
        if (!panel || go == panel) break;
    }
    if (_panelList.empty()) return;
    if (eng::GameObject* top = _panelList.back().ui.Get()) {
        // Stops a delayed hide that ShowPanel may have left running on this panel, since it would
        // switch the panel off again.
        eng::Tweens::Kill(top);
        top->SendMessage("OnActivePanel");
        top->SetActive(true);
    }
}

// Modals.

eng::GameObject* CanvasUi::ShowModal(const std::string& name) { return ShowModal(name, StartsWithPrefabs(name), true); }

eng::GameObject* CanvasUi::ShowModal(const std::string& name, bool bCreate, bool bMask) {
    HideInfoTip();
    HideTipMid();
    if (bMask) {
        // One mask serves the whole modal stack and is moved to the end of the siblings for each
        // further masked modal.
        if (!_modalMask)
            _modalMask = Instantiate(MaskPath, &GetTransform());
        else
            _modalMask->GetTransform().SetAsLastSibling();
    }
    eng::GameObject* modal = nullptr;
    if (bCreate)
        modal = Instantiate(name, &GetTransform());
    else if (eng::Transform* found = GetTransform().TryFind(name))
        modal = found->GetGameObject();
    if (!modal) {
        eng::Log::Error("not Panel " + name);
        return nullptr;
    }
    modal->SetActive(true);
    // The target scale has to be read before the start scale overwrites it. The pop-in runs on
    // unscaled time, so a stopped game clock does not freeze it.
    const eng::Vector3 s = modal->GetTransform().LocalScale();
    modal->GetTransform().SetLocalScale({0.6f, 0.6f, 0});
    eng::Tweens::Scale(modal, s, 0.3f)->SetEase(eng::Ease::OutBack)->SetUnscaledTime();
    modal->SendMessage("OnActiveModal");
    _modalList.push_back({modal, bCreate});
    return modal;
}

// Pops like ClosePanel: null closes the top modal, a modal further down takes those above it
// along, and an unlisted one closes them all. OnModalClose fires once per popped entry, with null
// when the object was already gone.
void CanvasUi::CloseModal(eng::GameObject* modal) {
    if (_modalList.empty()) return;
    while (!_modalList.empty()) {
        UIInfo info = _modalList.back();
        _modalList.pop_back();
        eng::GameObject* go = info.ui.Get();
        if (go) {
            eng::Tweens::Kill(go);
            if (info.isCreate)
                eng::Object::Destroy(go);
            else
                go->SetActive(false);
        }
        OnModalClose.Invoke(go);
        if (!modal || go == modal) break;
    }
    OnActiveLastModal();
}

// Runs after a close. A remaining modal is moved above the mask: from the sibling order A, mask,
// B, closing B leaves mask, A. With none left the mask goes and the top panel is told that it is
// active again.
void CanvasUi::OnActiveLastModal() {
    if (!_modalList.empty()) {
        if (eng::GameObject* top = _modalList.back().ui.Get()) {
            top->GetTransform().SetAsLastSibling();
            top->SendMessage("OnActiveModal");
        }
        return;
    }
    if (eng::GameObject* mask = _modalMask.Get()) eng::Object::Destroy(mask);
    _modalMask.Reset();
    if (!_panelList.empty())
        if (eng::GameObject* top = _panelList.back().ui.Get()) top->SendMessage("OnActivePanel");
}

// Only the top of a stack takes the full closing path, modals first. Anything else, even an entry
// further down, is destroyed directly; its entry stays listed until a later close or clear finds
// the handle empty.
void CanvasUi::Close(eng::GameObject* t) {
    if (!t) return;
    if (!_modalList.empty() && _modalList.back().ui == t)
        CloseModal(t);
    else if (!_panelList.empty() && _panelList.back().ui == t)
        ClosePanel(t);
    else
        eng::Object::Destroy(t);
}

// Toasts and the info tip.

eng::GameObject* CanvasUi::TipObjectFor(eng::Handle<eng::GameObject>& slot) {
    if (!slot) slot = Instantiate(TipPath, &GetTransform());
    return slot.Get();
}

void CanvasUi::ShowTip(const std::string& tip) {
    eng::GameObject* go = TipObjectFor(_tipObj);
    if (!go) return;
    go->GetTransform().SetAsLastSibling();
    SetTextAt(go, "Text", tip);
    auto& rect = eng::RectTransform::Ensure(*go);
    rect.SetAnchoredPosition({0, -100});
    auto* group = go->GetComponent<eng::CanvasGroup>();
    if (!group) group = go->AddComponent<eng::CanvasGroup>();
    // Ends what is left of the last toast first; otherwise its delayed fade-out would also act on
    // the new text.
    FinishTweens(group, &rect);
    group->Alpha = 0;
    eng::UiTweens::FadeTo(*group, 1, 0.5f);
    eng::UiTweens::AnchorPos(rect, {0, 0}, 0.5f);
    // The toast is fully visible from 0.5 s, starts to fade at 1.5 s and is gone at 2.0 s; the
    // object stays for the next call.
    eng::UiTweens::FadeTo(*group, 0, 0.5f)->SetDelay(1.5f);
}

// Unlike ShowTip it sets no fade-out: the toast stays until HideTipMid, which ShowPanel and
// ShowModal also call.
void CanvasUi::ShowTipMid(const std::string& tip) {
    eng::GameObject* go = TipObjectFor(_tipObjMid);
    if (!go) return;
    go->SetActive(true);
    go->GetTransform().SetAsLastSibling();
    SetTextAt(go, "Text", tip);
    auto& rect = eng::RectTransform::Ensure(*go);
    rect.SetAnchoredPosition({0, -270});
    auto* group = go->GetComponent<eng::CanvasGroup>();
    if (!group) group = go->AddComponent<eng::CanvasGroup>();
    FinishTweens(group, &rect);
    eng::UiTweens::FadeTo(*group, 1, 0.2f);
    eng::UiTweens::AnchorPos(rect, {0, -290}, 0.2f);
}

void CanvasUi::HideTipMid() {
    if (eng::GameObject* go = _tipObjMid.Get()) go->SetActive(false);
}

void CanvasUi::ShowInfoTip(const std::string& tip, const eng::Vector3& pos, int offsetX, int offsetY, float delayHide) {
    if (!_infoTipObj) _infoTipObj = Instantiate(InfoTipPath, &GetTransform());
    eng::GameObject* go = _infoTipObj.Get();
    if (!go) return;
    go->SetActive(true);
    go->GetTransform().SetAsLastSibling();
    SetTextAt(go, "Content/Bg/Text", tip);
    eng::Transform* contentT = go->GetTransform().TryFind("Content");
    if (!contentT) {
        eng::Log::Error("the info tip has no \"Content\"");
        return;
    }
    eng::GameObject* content = contentT->GetGameObject();
    auto& rect = eng::RectTransform::Ensure(*content);
    // The new text can change the size, and the width read next needs an up-to-date layout at
    // once.
    eng::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    float w = rect.Size().X;
    if (eng::Transform* bg = contentT->TryFind("Bg"))
        if (auto* bgRect = eng::RectTransform::Of(*bg->GetGameObject())) w = bgRect->Size().X;
    contentT->SetPosition(pos);
    const eng::Vector2 at = rect.AnchoredPosition();
    float x = at.X + static_cast<float>(offsetX);
    // Keeps the box 20 units inside both edges, taking x as its centre. With w 300, an x of 50
    // becomes 170. For a box too wide for both limits the right one wins, as it is applied last.
    x = std::max(x, w / 2 + 20);
    x = std::min(x, LayoutWidth - w / 2 - 20);
    const eng::Vector2 placed{x, at.Y + static_cast<float>(offsetY)};
    rect.SetAnchoredPosition(placed);
    auto* group = content->GetComponent<eng::CanvasGroup>();
    if (!group) group = content->AddComponent<eng::CanvasGroup>();
    FinishTweens(group, &rect);
    eng::UiTweens::FadeTo(*group, 1, 0.2f);
    eng::Handle<CanvasUi> self(this);
    // The hide timer starts when this tween ends, so a delay of 3 hides the tip about 3.2 s after
    // the call. CancelInvoke drops the timer of an earlier tip; a delay of 0 or less starts none.
    eng::UiTweens::AnchorPos(rect, placed, 0.2f)->OnComplete([self, delayHide] {
        if (!self) return;
        self->CancelInvoke(InfoTipHide);
        if (delayHide > 0)
            self->Invoke(InfoTipHide, delayHide, [self] {
                if (self) self->HideInfoTip();
            });
    });
}

void CanvasUi::ShowInfoTipOffsetMousePos(const std::string& tip, int offsetX, int offsetY) {
    eng::Vector2 local = eng::Input::PointerPosition();
    if (auto* rect = eng::RectTransform::Of(*GetGameObject()))
        rect->ScreenPointToLocalPoint(eng::Input::PointerPosition(), eng::Camera::Main(), local);
    ShowInfoTip(tip, {local.X, local.Y, 0}, offsetX, offsetY, 3);
}

void CanvasUi::HideInfoTip() {
    if (eng::GameObject* go = _infoTipObj.Get()) go->SetActive(false);
}

// The confirm dialog and the exit screen.

eng::GameObject* CanvasUi::ShowDialog(const std::string& content, const std::string& okText,
                                      const std::string& cancelText, std::function<void()> okAction) {
    return ShowDialog(content, okText, cancelText, true, std::move(okAction));
}

// Builds the dialog when there is none and otherwise refills the open one. The click listeners are
// added only on creation, since AddEventListener adds another on each call and a click would then
// be handled twice. okAction replaces a pending action, which is then never run.
eng::GameObject* CanvasUi::ShowDialog(const std::string& content, const std::string& okText,
                                      const std::string& cancelText, bool bHasCancel, std::function<void()> okAction) {
    if (!_dialog) {
        _dialog = Instantiate(DialogPath, &GetTransform());
        eng::GameObject* dialog = _dialog.Get();
        if (!dialog) return nullptr;
        eng::Handle<CanvasUi> self(this);
        if (eng::Transform* ok = dialog->GetTransform().TryFind("Content/OkBtn"))
            AddEventListener(ok->GetGameObject())
                ->OnClick.AddListener([self](eng::GameObject*, eng::PointerEventData&) {
                    if (!self) return;
                    // The action is taken out and run last: it may open the next dialog, which
                    // CloseDialog would destroy if it came afterwards.
                    auto action = std::move(self->_dialogOKAction);
                    self->_dialogOKAction = nullptr;
                    self->CloseDialog();
                    if (action) action();
                });
        if (eng::Transform* cancel = dialog->GetTransform().TryFind("Content/CancelBtn"))
            AddEventListener(cancel->GetGameObject())
                ->OnClick.AddListener([self](eng::GameObject*, eng::PointerEventData&) {
                    if (!self) return;
                    self->CloseDialog();
                    self->_dialogOKAction = nullptr;
                });
    }
    eng::GameObject* dialog = _dialog.Get();
    _dialogOKAction = std::move(okAction);
    SetTextAt(dialog, "Content/Text", content);
    SetTextAt(dialog, "Content/OkBtn", okText);
    SetTextAt(dialog, "Content/CancelBtn", cancelText);
    if (eng::Transform* cancel = dialog->GetTransform().TryFind("Content/CancelBtn"))
        cancel->GetGameObject()->SetActive(bHasCancel);
    return dialog;
}

void CanvasUi::CloseDialog() {
    if (eng::GameObject* d = _dialog.Get()) eng::Object::Destroy(d);
    // Cleared by hand since Destroy works at the end of the frame; a ShowDialog in the same frame
    // then builds a new dialog.
    _dialog.Reset();
}

void CanvasUi::ShowEndGame() {
    // Pressing Back again while the exit screen is open adds no second one.
    if (_endGameDialog) return;
    _endGameDialog = Instantiate(EndGamePath, &GetTransform());
}

void CanvasUi::HideEndGame() {
    if (eng::GameObject* d = _endGameDialog.Get()) eng::Object::Destroy(d);
    _endGameDialog.Reset();
}

void CanvasUi::TriggerClickAny(eng::GameObject* gb, eng::PointerEventData& eventData) {
    if (OnClickAny.Count() > 0) OnClickAny.Invoke(gb, eventData);
}

}  // namespace Base::UI
