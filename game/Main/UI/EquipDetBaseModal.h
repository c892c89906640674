#pragma once
// What the equipment and weapon detail modals share: the level-up for gold and drawings, the forging
// entry, the two cost widgets and the list of the active loadout's socketed crystals with their
// unsocket buttons. Every action saves at once; the modal refreshes after it and whenever it is the
// top modal again.
#include <memory>
#include <string>

#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"
#include "Save/JingShiInst.h"

class EquipInst;

namespace eng {
class Transform;
}

namespace GM {

class EquipDetBaseModal : public Base::UI::BaseUi {
public:
    // The child paths both templates carry.
    static constexpr Base::UI::UiBinding SharedBindings[] = {
        {"Content/DuanZhaoBtn", Base::UI::UiKind::Button},
        {"Content/DuanZhaoBtn/Disable", Base::UI::UiKind::Object},
        {"Content/DuanZhaoBtn/Text", Base::UI::UiKind::Text},
        {"Content/LevelUpBtn", Base::UI::UiKind::Button},
        {"Content/LevelUpBtn/JinBi/Num", Base::UI::UiKind::Text},
        {"Content/LevelUpBtn/Disable", Base::UI::UiKind::Object},
        {"Content/LevelUpBtn/Text", Base::UI::UiKind::Text},
        {"Content/DuanZhaoShi", Base::UI::UiKind::Rect},
        {"Content/DuanZhaoShi/Num", Base::UI::UiKind::Text},
        {"Content/TuZhi", Base::UI::UiKind::Rect},
        {"Content/TuZhi/Num", Base::UI::UiKind::Text},
        {"Content/TuZhi/Icon", Base::UI::UiKind::Image},
        {"Content/JingHeList", Base::UI::UiKind::ScrollRect},
        {"Content/JingHeList/Viewport/Content", Base::UI::UiKind::Rect},
        {"Content/Name", Base::UI::UiKind::Text},
        {"Content/Quality", Base::UI::UiKind::Text},
        {"Content/Attack", Base::UI::UiKind::Text},
    };
    static constexpr const char* JingShiListPath = "Content/JingHeList/Viewport/Content";
    static constexpr const char* JingHeItemPath = "Prefabs/UIMain/Weapon/JingHeItem";
    static constexpr const char* DuanZhaoWeaponPath = "Prefabs/UIPanel/DuanZhaoWeaponModal";
    static constexpr const char* DuanZhaoEquipPath = "Prefabs/UIPanel/DuanZhaoEquipModal";
    static constexpr const char* LevelUpCaption = "647";
    static constexpr const char* MaxCaption = "1023";
    static constexpr const char* DuanZhaoCaption = "648";
    static constexpr const char* ShortTip = "777";
    static constexpr const char* LevelUpSound = "升级和进阶音效";
    static constexpr const char* UnEquipSound = "装备界面脱下或穿上瞬间";
    static constexpr float PulseScale = 1.2f;
    static constexpr float PulseSeconds = 0.2f;
    static constexpr int SocketCount = 5;

    // Shows the item: the drawing's icon, then OnRefresh and the crystal list.
    void Set(std::shared_ptr<EquipInst> equipInst);
    const std::shared_ptr<EquipInst>& Item() const { return _equipInst; }
    // The shared part of the redraw; the variants add their own.
    virtual void OnRefresh();
    // Rebuilds the crystal list: the variant's head entries, then five sockets.
    void RefreshJingShiList();
    // The screen manager's message when this is the top modal again.
    void OnActiveModal();

    // The buttons' actions (public for the tests and tools).
    void LevelUp();
    void OpenDuanZhao();
#ifdef HOLDOUT_DEV_BUILD
    // Raises the item to its top quality, star and level without cost or save (development key K).
    void MaxOut();
#endif

protected:
    void Awake() override;
    void Update() override;
    // Entries put at the head of the crystal list (nothing in the base).
    virtual void OnPreAddJingShiList(eng::Transform& jingshiList);
    // The text that pulses with the attack after a level-up.
    virtual const char* LevelTextPath() const = 0;
    // Name, in the quality colour with " +star", and the quality text.
    void SetNameAndQuality(const std::string& nameId);

    std::shared_ptr<EquipInst> _equipInst;

private:
    void AddSocket(eng::Transform& list, const JingShiInstPtr& jingshi);
    void UnEquip(const JingShiInstPtr& jingshi);
    void Pulse(const char* path);
};

}  // namespace GM
