#pragma once
// The hero tab of the main screen: the hero figure, the six equipped items with the crystals socketed in
// them under the active loadout, the total attack, and the crystal bag grouped by kind and quality with
// item-type filters. Opens the item details, the crystal inlay, overview and compose modals, and switches
// the three crystal loadouts. It spends nothing itself.
#include <string>
#include <vector>

#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"
#include "Save/JingShiInst.h"

class EquipInst;
enum class EquipTypeEnum : int;

namespace GM {

class RoleTabPanel : public Base::UI::BaseUi {
public:
    static constexpr const char* ListPath = "EquipList/Viewport/Content";
    static constexpr const char* ItemPath = "Prefabs/UIMain/Role/JingShiItem";
    static constexpr const char* InLayPath = "Prefabs/UIPanel/JingShiInLayModal";
    static constexpr const char* OverviewPath = "Prefabs/UIPanel/JingShiOverviewModal";
    static constexpr Base::UI::UiBinding Bindings[] = {
        {"Icon", Base::UI::UiKind::Skeleton},        {"Attack/Value", Base::UI::UiKind::Text},
        {"Equip1", Base::UI::UiKind::Image},         {"Equip2", Base::UI::UiKind::Image},
        {"Equip3", Base::UI::UiKind::Image},         {"Equip4", Base::UI::UiKind::Image},
        {"Equip5", Base::UI::UiKind::Image},         {"Equip6", Base::UI::UiKind::Image},
        {"Equip1/Icon", Base::UI::UiKind::Image},    {"Equip1/Up", Base::UI::UiKind::Object},
        {"Equip2/Up", Base::UI::UiKind::Object},     {"Equip3/Up", Base::UI::UiKind::Object},
        {"Equip4/Up", Base::UI::UiKind::Object},     {"Equip5/Up", Base::UI::UiKind::Object},
        {"Equip6/Up", Base::UI::UiKind::Object},     {"Equip1/Level", Base::UI::UiKind::Text},
        {"Equip2/Level", Base::UI::UiKind::Text},    {"Equip3/Level", Base::UI::UiKind::Text},
        {"Equip4/Level", Base::UI::UiKind::Text},    {"Equip5/Level", Base::UI::UiKind::Text},
        {"Equip6/Level", Base::UI::UiKind::Text},    {"Equip1/List", Base::UI::UiKind::Rect},
        {"Equip2/List", Base::UI::UiKind::Rect},     {"Equip3/List", Base::UI::UiKind::Rect},
        {"Equip4/List", Base::UI::UiKind::Rect},     {"Equip5/List", Base::UI::UiKind::Rect},
        {"Equip6/List", Base::UI::UiKind::Rect},     {"JingHaiBtn", Base::UI::UiKind::Button},
        {"CombineBtn", Base::UI::UiKind::Button},    {"EquipType", Base::UI::UiKind::Button},
        {"EquipType/List", Base::UI::UiKind::Rect},  {"EquipType/List/0", Base::UI::UiKind::Toggle},
        {"EquipTypeMask", Base::UI::UiKind::Image},  {"TypeList", Base::UI::UiKind::Rect},
        {"TypeList/0", Base::UI::UiKind::Toggle},    {"SwitchJsBtn1", Base::UI::UiKind::Toggle},
        {"SwitchJsBtn2", Base::UI::UiKind::Toggle},  {"SwitchJsBtn3", Base::UI::UiKind::Toggle},
        {"EquipList", Base::UI::UiKind::ScrollRect}, {ListPath, Base::UI::UiKind::Rect},
    };
    static constexpr const char* AttackColor = "#EDA530";
    static constexpr const char* FilterSound = "装备界面脱下或穿上瞬间";
    static constexpr int SocketCount = 5;
    static constexpr int TypeCount = 6;

    void Refresh();
    void RefreshAttack();
    // Every slot, then the attack.
    void RefreshEquip();
    void RefreshEquip(EquipTypeEnum equipType);
    void RefreshJingShiList();
    void ShowEquipDetModal(EquipTypeEnum equipType);
    void OnJingShiEquip(JingShiInst& jingShiInst);
    void OnJingShiUnEquip(JingShiInst& jingShiInst);
    void OnEquipLevelUp(EquipInst& equipInst);

    // The bag filter: 0 all, 1 to 6 one item type.
    int CurrentEquipType() const { return _currentEquipType; }
    // The controls' actions (public for the tests and tools).
    void SetFilter(int equipType);
    void SwitchLoadout(int key);
    void TapGroup(const std::vector<JingShiInstPtr>& group, eng::GameObject& item);
    void ToggleDropDown();
    void HideDropDown();
    // The crystal groups of the bag as listed: quality descending, then kind ascending, grouped by
    // kind and quality in the order first met.
    static std::vector<std::vector<JingShiInstPtr>> Groups();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void AddItem(eng::Transform& list, const std::vector<JingShiInstPtr>& group);
    void AddPip(eng::Transform& list, const std::string& name, int quality, bool empty);
    void Subscribe();
    void Unsubscribe();
    int _currentEquipType = 0;
    // Record event subscriptions while shown.
    int _equipId = 0, _unEquipId = 0, _changeId = 0, _levelUpId = 0, _qualityId = 0, _resetId = 0;
};

}  // namespace GM
