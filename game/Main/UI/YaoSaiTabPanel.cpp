/*
 * Runs the fortress tab's controls and ties the life of the world map to the tab's visibility.
 * OnEnable creates the map and keeps a handle to it, the button handlers and OnActivePanel reach
 * it through Map(), and OnDisable or OnDestroy removes it. The handlers are added once in Awake
 * and outlive many maps, so they look the map up at each press and check it for null.
 */
#include "Main/UI/YaoSaiTabPanel.h"

#include "Base/UI/CanvasUi.h"
#include "Base/UI/UIEventListener.h"
#include "Main/UI/Common/ScreenTexts.h"
#include "Main/UI/HouseBuildPanel.h"
#include "Main/UI/MainPanel.h"
#include "Main/UI/YaoSai.h"
#include "Save/GameRuntimeData.h"
#include "engine/core/GameObject.h"
#include "engine/io/Settings.h"
#include "engine/log/Log.h"
#include "engine/res/Template.h"

namespace GM {

namespace st = ScreenTexts;

void YaoSaiTabPanel::Awake() {
    AddEventListener("BuildBtn")->OnClick.AddListener([this](eng::GameObject*, eng::PointerEventData&) {
        // Move mode ends before the build list covers the map.
        if (YaoSai* map = Map()) map->EndMove();
        if (auto* canvas = Base::UI::CanvasUi::Instance()) canvas->ShowModal(BuildModalPath);
    });
    AddEventListener("MoveBtn")->OnClick.AddListener([this](eng::GameObject*, eng::PointerEventData&) {
        YaoSai* map = Map();
        if (!map) return;
        if (map->IsMoving())
            map->EndMove();
        else
            map->StartMove();
    });
    AddEventListener("HouseName")->OnClick.AddListener([](eng::GameObject*, eng::PointerEventData&) {
        MainPanel::ShowSecondPanel(HouseBuildPanel::TemplatePath);
    });
    AddEventListener("DragMask")
        ->SetPlayAudioEffect(false)
        ->OnClick.AddListener([this](eng::GameObject*, eng::PointerEventData&) {
            // The map handles the drop first, then the catcher is hidden so that it no longer
            // takes presses meant for the controls beneath it.
            if (YaoSai* map = Map()) map->CheckEndMove();
            st::Show(Child("DragMask"), false);
        });
    Bind("OnActivePanel", [this] { OnActivePanel(); });
}

void YaoSaiTabPanel::OnEnable() {
    // Removing a leftover map first keeps the tab to one map at a time.
    DestroyMap();
    eng::GameObject* go = eng::Templates::Instantiate(YaoSai::TemplatePath);
    YaoSai* map = go ? go->GetComponent<YaoSai>() : nullptr;
    if (!map) {
        eng::Log::Error(std::string("YaoSaiTabPanel: no fortress map at \"") + YaoSai::TemplatePath + "\"");
        // An instance without the YaoSai component would not be held by the handle, so DestroyMap
        // could never remove it; it is destroyed here instead.
        if (go) eng::Object::Destroy(go);
    } else {
        _yaoSai = map;
        map->SetDragMask(Child("DragMask"));
    }
    st::Show(Child("DragMask"), false);
    RefreshHouseTip();
    RefreshHelpTip();
}

void YaoSaiTabPanel::OnDisable() { DestroyMap(); }

void YaoSaiTabPanel::OnDestroy() {
    DestroyMap();
    BaseUi::OnDestroy();
}

// Clearing the handle makes repeated calls harmless, as when OnDisable is followed by OnDestroy.
void YaoSaiTabPanel::DestroyMap() {
    if (YaoSai* map = _yaoSai.Get()) eng::Object::Destroy(map->GetGameObject());
    _yaoSai = nullptr;
}

void YaoSaiTabPanel::OnActivePanel() {
    if (YaoSai* map = Map()) map->Refresh();
    RefreshHouseTip();
    RefreshHelpTip();
}

void YaoSaiTabPanel::RefreshHouseTip() {
    st::Show(Child("HouseName/Tip"), GameRuntimeData::Instance().HouseEquipInstHasNew());
}

void YaoSaiTabPanel::RefreshHelpTip() { st::Show(Child("Help"), eng::Settings::GetInt(HelpKey) == 0); }

}  // namespace GM
