#pragma once
// The main screen's top bar: stamina, gold, diamonds, level, experience bar and the editable name.
#include <array>

#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"
#include "engine/core/Handle.h"

namespace GM {

class MainTopUI : public Base::UI::BaseUi {
public:
    static constexpr const char* TemplatePath = "Prefabs/UIMain/Common/MainTop";
    static constexpr Base::UI::UiBinding Bindings[] = {
        {"NameBg/Name", Base::UI::UiKind::InputField}, {"TiLi", Base::UI::UiKind::Rect},
        {"TiLi/Value", Base::UI::UiKind::Text},        {"JinBi", Base::UI::UiKind::Rect},
        {"JinBi/Value", Base::UI::UiKind::Text},       {"Zuan", Base::UI::UiKind::Rect},
        {"Zuan/Value", Base::UI::UiKind::Text},        {"Level", Base::UI::UiKind::Text},
        {"Exp/Value", Base::UI::UiKind::Rect},
    };

    // The bar created last, while it lives (empty once destroyed).
    static eng::Handle<MainTopUI> Instance;

    // World positions the fly icons aim at: "JinBi" / "Zuan" moved 60 units left; (0, 0) with no bar.
    static eng::Vector2 JinBiPos();
    static eng::Vector2 ZuanShiPos();

    void UpdateTiLi();
    void UpdateJinbi();
    void UpdateZuanShi();
    void UpdateLevel();
    // Exp / LevelUpExp of the next level; full at the last level.
    void UpdateExp();
    // Adds add to the number shown.
    void OnAddJinBi(int add);
    void OnAddZuanShi(int add);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetText(const char* path, const std::string& text);
    void AddShown(const char* path, int add);
    std::array<int, 5> _subscriptions{};
};

}  // namespace GM
