#pragma once
// The item detail: a material's picture, name, quality, description and the ways to obtain it; for a
// level's random crystal also the chance of each crystal quality.
#include <string>

#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"

namespace cfg {
class CfgMaterial;
class CfgLevel;
}  // namespace cfg

namespace GM {

class WuPinDetModal : public Base::UI::BaseUi {
public:
    static constexpr const char* TemplatePath = "Prefabs/UIPanel/WuPinDetModal";
    static constexpr const char* DescPath = "Content/DescLayout/Viewport/Content/Desc";
    static constexpr const char* ShardQualityId = "1628";
    static constexpr const char* ChanceId = "1079";
    static constexpr Base::UI::UiBinding Bindings[] = {
        {"", Base::UI::UiKind::Image},
        {"Content", Base::UI::UiKind::Image},
        {"Content/Icon/Image", Base::UI::UiKind::Image},
        {"Content/Name", Base::UI::UiKind::Text},
        {"Content/Quality", Base::UI::UiKind::Text},
        {DescPath, Base::UI::UiKind::Text},
        {"Content/Way1", Base::UI::UiKind::Text},
        {"Content/Way2", Base::UI::UiKind::Text},
        {"Content/Way3", Base::UI::UiKind::Text},
    };

    // The row of that id; an id the table lacks opens nothing (logged).
    static WuPinDetModal* Show(int materialId);
    static WuPinDetModal* Show(const cfg::CfgMaterial& material);
    // The random crystal (material 4) with the level's crystal quality chances.
    static WuPinDetModal* ShowRandomJingHe(const cfg::CfgLevel& level);
    // level may be null (no chance lines).
    void Set(const cfg::CfgMaterial& material, const cfg::CfgLevel* level);
    // The five chance lines of a level, each starting "<br>"; qualities 2 to 5 in their colours.
    static std::string ChanceLines(const cfg::CfgLevel& level);

protected:
    void Awake() override;

private:
    static WuPinDetModal* Open();
};

}  // namespace GM
