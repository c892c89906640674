#pragma once
// The screen manager on the root canvas of each scene: the panel stack under "Match", the modal list
// with one shared mask, toasts, the info tip, a simple confirm dialog and the back key's exit screen.
#include <functional>
#include <string>
#include <vector>

#include "Base/UI/BaseUi.h"
#include "Base/UI/UIEventListener.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/ui/UiEvent.h"

namespace Base::UI {

// One open panel or modal: created from a template (destroyed on close) or found (hidden on close).
struct UIInfo {
    eng::Handle<eng::GameObject> ui;
    bool isCreate = false;
};

class CanvasUi : public BaseUi {
public:
    static constexpr const char* MatchName = "Match";
    static constexpr const char* TalkName = "Talk";
    static constexpr const char* MaskPath = "Prefabs/Common/UIMask";
    static constexpr const char* TipPath = "Prefabs/Common/UiTip";
    static constexpr const char* InfoTipPath = "Prefabs/Common/InfoTip";
    static constexpr const char* DialogPath = "Prefabs/Common/Dialog";
    static constexpr const char* EndGamePath = "Prefabs/Common/EndGameModal";
    // Width of the reference layout.
    static constexpr float LayoutWidth = 1080;

    using UIEventProxy = Base::UI::UIEventProxy;

    // The active screen manager of the loaded scenes; else one added to the first root of the active
    // scene that has a canvas; else null. Searched on every call.
    static CanvasUi* Instance();
    // Start-up hook after the first scene: seeds the engine's random generator, opens the first screen
    // now and after every later scene load.
    static void SceneLoaded();
    // Opens the first screen of the active scene (the first child of "Match" carrying a screen).
    static void InitScene();
    // The parent of the battle's talk bubbles in the active scene ("Talk" under the canvas), or null.
    static eng::Transform* TalkParent();

    UIEventProxy OnClickAny;
    eng::UiEvent<eng::GameObject*> OnModalClose;

    eng::GameObject* ShowPanel(const std::string& name);
    eng::GameObject* ShowPanel(const std::string& name, bool bCreate, float delayHideLastTime);
    void ClosePanel() { ClosePanel(nullptr); }
    void ClosePanel(eng::GameObject* panel);
    eng::GameObject* ShowModal(const std::string& name);
    eng::GameObject* ShowModal(const std::string& name, bool bCreate, bool bMask);
    void CloseModal() { CloseModal(nullptr); }
    void CloseModal(eng::GameObject* modal);
    void OnActiveLastModal();
    void Close(eng::GameObject* t);
    bool HasModal() const { return !_modalList.empty(); }

    void ShowTip(const std::string& tip);
    void ShowTipMid(const std::string& tip);
    void HideTipMid();
    void ShowInfoTip(const std::string& tip, const eng::Vector3& pos, int offsetX, int offsetY, float delayHide);
    void ShowInfoTipOffsetMousePos(const std::string& tip, int offsetX, int offsetY);
    void HideInfoTip();

    eng::GameObject* ShowDialog(const std::string& content, const std::string& okText, const std::string& cancelText,
                                std::function<void()> okAction);
    eng::GameObject* ShowDialog(const std::string& content, const std::string& okText, const std::string& cancelText,
                                bool bHasCancel, std::function<void()> okAction);
    void CloseDialog();
    void ShowEndGame();
    void HideEndGame();
    void TriggerClickAny(eng::GameObject* gb, eng::PointerEventData& eventData);

    // Read-only views for screens and tests.
    const std::vector<UIInfo>& Panels() const { return _panelList; }
    const std::vector<UIInfo>& Modals() const { return _modalList; }
    eng::GameObject* ModalMask() const { return _modalMask.Get(); }
    eng::GameObject* TipObject() const { return _tipObj.Get(); }
    eng::GameObject* TipMidObject() const { return _tipObjMid.Get(); }
    eng::GameObject* InfoTipObject() const { return _infoTipObj.Get(); }
    eng::GameObject* EndGameObject() const { return _endGameDialog.Get(); }
    eng::GameObject* DialogObject() const { return _dialog.Get(); }

protected:
    void Awake() override;
    void Update() override;

private:
    eng::GameObject* Instantiate(const std::string& path, eng::Transform* parent) const;
    eng::GameObject* TipObjectFor(eng::Handle<eng::GameObject>& slot);

    eng::Handle<eng::GameObject> _tipObj;
    eng::Handle<eng::GameObject> _tipObjMid;
    eng::Handle<eng::GameObject> _infoTipObj;
    eng::Handle<eng::GameObject> _endGameDialog;
    eng::Handle<eng::GameObject> _dialog;
    std::function<void()> _dialogOKAction;
    eng::Handle<eng::GameObject> _modalMask;
    std::vector<UIInfo> _panelList;
    std::vector<UIInfo> _modalList;
    int _clickAnyId = 0;
};

}  // namespace Base::UI
