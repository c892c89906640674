#pragma once
// The house build screen (a second panel): the wall's level and stage steps, the four parts with still
// previews of their devices placed on the house in the world (the scene's HouseBuild object), the list of
// unmounted devices by type, and the compose button. The first visit grants device 9 and points at it.
#include <string>

#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"
#include "Save/HousePartInst.h"
#include "engine/core/Handle.h"

namespace GM {

class HouseBuild;

class HouseBuildPanel : public Base::UI::BaseUi {
public:
    static constexpr const char* TemplatePath = "Prefabs/UIPanel/HouseBuildPanel";
    static constexpr const char* TilePath = "Prefabs/UIMain/House/EquipItemSmall";
    static constexpr const char* ListPath = "EquipList/Viewport/Content";
    static constexpr const char* TypeListPath = "Center/TypeList";
    static constexpr const char* YaoSaiHelpKey = "YaoSaiHelp";
    static constexpr const char* HelpKey = "HouseBuildHelp";
    static constexpr const char* ToggleSound = "装备界面脱下或穿上瞬间";
    static constexpr const char* LevelUpSound = "升级和进阶音效";
    // y of the house line the device modifiers place their previews against.
    static constexpr float PreviewDisY = 10.31f;
    // The first visit's gift.
    static constexpr int GiftDataId = 9, GiftQuality = 1;
    // The help pointer's offset from the gift's tile (world units of the canvas).
    static constexpr float HelpOffsetX = 100, HelpOffsetY = -40;
    static constexpr Base::UI::UiBinding Bindings[] = {
        {"Top/Level", Base::UI::UiKind::Text},
        {"Top/Health/Value", Base::UI::UiKind::Text},
        {"Top/Health/Add", Base::UI::UiKind::Text},
        {"Top/Defense/Value", Base::UI::UiKind::Text},
        {"Top/Defense/Add", Base::UI::UiKind::Text},
        {"LevelUpBtn", Base::UI::UiKind::Button},
        {"LevelUpBtn/Cost", Base::UI::UiKind::Rect},
        {"LevelUpBtn/Disable", Base::UI::UiKind::Object},
        {"LevelUpBtn/Text", Base::UI::UiKind::Text},
        {"StageUpBtn", Base::UI::UiKind::Button},
        {"StageUpBtn/Cost", Base::UI::UiKind::Rect},
        {"Center/CombineBtn", Base::UI::UiKind::Button},
        {TypeListPath, Base::UI::UiKind::ToggleGroup},
        {"Center/TypeList/0", Base::UI::UiKind::Toggle},
        {ListPath, Base::UI::UiKind::Rect},
        {"House/LeftPaoTa", Base::UI::UiKind::Image},
        {"House/LeftPaoTa/Lock", Base::UI::UiKind::Image},
        {"House/LeftPaoTaClick", Base::UI::UiKind::Image},
        {"House/RightPaoTa", Base::UI::UiKind::Image},
        {"House/RightPaoTa/Lock", Base::UI::UiKind::Image},
        {"House/RightPaoTaClick", Base::UI::UiKind::Image},
        {"House/HeXin", Base::UI::UiKind::Image},
        {"House/HeXin/Lock", Base::UI::UiKind::Image},
        {"House/HeXinClick", Base::UI::UiKind::Image},
        {"House/JiGuan", Base::UI::UiKind::Image},
        {"House/JiGuan/Lock", Base::UI::UiKind::Image},
        {"House/JiGuanClick", Base::UI::UiKind::Image},
        {"Help", Base::UI::UiKind::Object},
        {"Help/Image", Base::UI::UiKind::Image},
    };
    // The bottom bar carrying the back control.
    static constexpr const char* BottomPath = "Bottom";
    static constexpr Base::UI::UiBinding SceneBindings[] = {{"", Base::UI::UiKind::Object},
                                                            {"Bg", Base::UI::UiKind::Object},
                                                            {"Bg2", Base::UI::UiKind::Object},
                                                            {"House", Base::UI::UiKind::Object}};

    void RefreshInfo();
    void RefreshEquipList();
    void RefreshHousePart(HousePartEnum part);
    // The press on a part: its device's detail, nothing for an empty part, the unlock tip for a locked one.
    void ShowHousePartEquip(HousePartEnum part);
    // Removes every device preview from the house object.
    void ClearHouseBuildEquipObjs();
    void OnHouseEquip(HouseEquipInst& device);
    // The buttons' actions.
    void LevelUp();
    void StageUp();
    // The selected type: the first toggle on of the type list, read as a number; 0 when none is on.
    int SelectedType() const;
    HouseBuild* House() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Moves the help pointer beside the first tile of the gift's kind.
    void PointHelp();
    void PressTile(const HouseEquipInstPtr& device, eng::GameObject* tile);
    void Unsubscribe();
    eng::Handle<HouseBuild> _houseBuild;
    int _changeSubscription = 0, _equipSubscription = 0, _unEquipSubscription = 0;
};

}  // namespace GM
