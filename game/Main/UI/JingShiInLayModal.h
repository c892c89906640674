#pragma once
// Socketing a bag crystal into the item of its type under the active loadout: into a free socket, over
// a lower crystal of its kind, or, with the item full, over a socket the player picks (replace mode);
// also the crystal's lock and the way to its wash. Opened without the shared mask: its own "Mask"
// leaves replace mode or closes it.
#include <vector>

#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"
#include "Save/JingShiInst.h"
#include "engine/core/Handle.h"

namespace GM {

class JingShiInLayModal : public Base::UI::BaseUi {
public:
    static constexpr const char* TemplatePath = "Prefabs/UIPanel/JingShiInLayModal";
    static constexpr const char* SocketPath = "Prefabs/UIMain/Role/InLayJingShiItem";
    static constexpr const char* WashPath = "Prefabs/UIPanel/JingShiXiLianModal";
    static constexpr const char* ListPath = "Content/JingShiList";
    static constexpr Base::UI::UiBinding Bindings[] = {
        {"Content/Btns/OkBtn", Base::UI::UiKind::Button},
        {"Content/Btns/XiLianBtn", Base::UI::UiKind::Button},
        {"Content/Lock", Base::UI::UiKind::Button},
        {"Content/Unlock", Base::UI::UiKind::Button},
        {"Mask", Base::UI::UiKind::Image},
        {"Content/ReplaceTip", Base::UI::UiKind::Object},
        {"Content/Bg", Base::UI::UiKind::Rect},
        {"Content/Bg/JingShiDet", Base::UI::UiKind::Image},
        {ListPath, Base::UI::UiKind::Rect},
    };
    static constexpr Base::UI::UiBinding SocketBindings[] = {
        {"", Base::UI::UiKind::Image},    {"Empty", Base::UI::UiKind::Object}, {"Icon", Base::UI::UiKind::Image},
        {"Desc", Base::UI::UiKind::Text}, {"Blink", Base::UI::UiKind::Object},
    };
    static constexpr const char* BetterSocketedTip = "1775";
    static constexpr const char* SocketSound = "晶核放入镶嵌槽瞬间";
    static constexpr int SocketCount = 5;
    static constexpr int LowestWashQuality = 5;

    // (Re)builds the modal for the crystal: lock, wash entry, detail block and the five sockets.
    void Set(const JingShiInstPtr& jingshiInst);
    bool IsChooseReplace() const;
    const JingShiInstPtr& Crystal() const { return _jingShiInst; }
    // The socket entries as built by the last Set, in socket order.
    std::vector<eng::GameObject*> Sockets() const;

    // The controls' actions (public for the tests and tools).
    void Ok();
    void TapSocket(int index);
    void TapMask();
    void SetLock(bool locked);
    void OpenWash();

protected:
    void Awake() override;

private:
    void AddSocket(eng::Transform& list, const JingShiInstPtr& socketed, int index);
    void Close();
    JingShiInstPtr _jingShiInst;
    std::vector<eng::Handle<eng::GameObject>> _sockets;
};

}  // namespace GM
