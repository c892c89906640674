#pragma once
// The fortress's build list: one row per building kind (locked by player level, buildable for building
// material, under construction with its countdown and diamond speed-up, or built), the building-material
// stock with its purchase, and in development builds the key B adding 10000 building material.
#include <array>

#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"
#include "Save/BuildInst.h"

namespace GM {

class YaoSaiBuildModal : public Base::UI::BaseUi {
public:
    using UiKind = Base::UI::UiKind;
    static constexpr const char* TemplatePath = "Prefabs/UIPanel/YaoSaiBuildModal";
    static constexpr const char* ListPath = "Content/List/Viewport/Content";
    static constexpr const char* LockTextId = "1136";
    static constexpr const char* SpeedUpTextId = "1122";
    static constexpr const char* LevelUpSound = "升级和进阶音效";
    static constexpr int DevMaterialAdd = 10000;
    // The kinds listed, in row order (the house has no row).
    static constexpr std::array<int, 9> Kinds = {1, 2, 3, 5, 6, 7, 8, 9, 10};
    static constexpr Base::UI::UiBinding Bindings[] = {
        {ListPath, UiKind::Rect},
        {"Content/Title2Bg", UiKind::Image},
        {"Content/Title2Bg/Material/Value", UiKind::Text},
        {"Content/List/Viewport/Content/1", UiKind::Rect},
        {"Content/List/Viewport/Content/2", UiKind::Rect},
        {"Content/List/Viewport/Content/3", UiKind::Rect},
        {"Content/List/Viewport/Content/5", UiKind::Rect},
        {"Content/List/Viewport/Content/6", UiKind::Rect},
        {"Content/List/Viewport/Content/7", UiKind::Rect},
        {"Content/List/Viewport/Content/8", UiKind::Rect},
        {"Content/List/Viewport/Content/9", UiKind::Rect},
        {"Content/List/Viewport/Content/10", UiKind::Rect},
    };
    // Each row, under its kind's number.
    static constexpr Base::UI::UiBinding RowBindings[] = {
        {"Desc", UiKind::Text},
        {"Lock", UiKind::Object},
        {"Lock/Desc", UiKind::Text},
        {"BuildBtn", UiKind::Button},
        {"BuildBtn/Cost/Num", UiKind::Text},
        {"Own", UiKind::Object},
        {"SpeedUpBtn", UiKind::Button},
        {"SpeedUpBtn/Time/Value", UiKind::Text},
    };

    // Every row, then the material.
    void Refresh();
    void RefreshMaterial();
    // The screen manager's message when this is the top modal again.
    void OnActiveModal();
    // Fills the row of that kind under list.
    void RefreshBuild(eng::GameObject& list, int type);

    // The row buttons' actions.
    void Build(int type);
    void SpeedUp(int type);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace GM
