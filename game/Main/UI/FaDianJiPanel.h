#pragma once
// The generator, a second panel: the stamina batches waiting to be claimed, the countdown to the next
// batch (07:00, 12:00, 19:00 or 22:00 local time), and the five-day stamina research that raises the
// stamina cap by 5, with its diamond speed-up. Refreshed every second while it exists.
#include <cstdint>

#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"

namespace GM {

class FaDianJiPanel : public Base::UI::BaseUi {
public:
    using UiKind = Base::UI::UiKind;
    static constexpr const char* TemplatePath = "Prefabs/UIPanel/FaDianJiPanel";
    static constexpr const char* ItemPath = "Prefabs/UIMain/FaDianJi/TiLiItem";
    static constexpr const char* ListPath = "List/Viewport/Content";
    static constexpr Base::UI::UiBinding Bindings[] = {
        {ListPath, UiKind::Rect},
        {"OkBtn", UiKind::Button},
        {"SpeedUpBtn", UiKind::Button},
        {"SpeedUpBtn/Time/Value", UiKind::Text},
    };
    static constexpr Base::UI::UiBinding ItemBindings[] = {
        {"", UiKind::Image},         {"Num", UiKind::Text}, {"Time", UiKind::Text}, {"WaitReceive", UiKind::Object},
        {"BuChong", UiKind::Object},
    };

    void Refresh();
    void RefreshBtns();
    // Claims the waiting batch of that slot; false (nothing granted) when it is no longer waiting.
    bool Claim(int64_t finishTime);
    // Unix seconds of the first batch slot strictly after now (local hours 7, 12, 19, 22).
    static int64_t NextBatchTime(int64_t now);
    // The research buttons' actions.
    void StartResearch();
    void SpeedUpResearch();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
};

}  // namespace GM
