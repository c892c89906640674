#pragma once
// One chest row of the store: its name, the pity tip, and one opening for diamonds, for the chest's key or,
// once a day, for an advert; the help button shows the odds. While shown it sets itself again when an
// opening screen closes and when its key count changes.
#include <string>

#include "Base/UI/BaseUi.h"
#include "Base/UI/UiBinding.h"

namespace cfg {
class CfgBaoXiang;
}

namespace GM {

class BaoXiangItem : public Base::UI::BaseUi {
public:
    static constexpr const char* TemplatePath = "Prefabs/UIMain/Store/BaoXiangItem";
    static constexpr Base::UI::UiBinding Bindings[] = {
        {"Name", Base::UI::UiKind::Text},
        {"Help", Base::UI::UiKind::Button},
        {"Btns/PriceBtn", Base::UI::UiKind::Button},
        {"Btns/AdFreeBtn", Base::UI::UiKind::Button},
        {"Btns/YaoShiBtn", Base::UI::UiKind::Button},
        {"Tip", Base::UI::UiKind::Text},
    };
    // The tip's text: {0} the openings up to the guaranteed one, {1} its quality.
    static constexpr const char* TipId = "1851";
    static constexpr const char* CountColor = "#FFDA0D";

    void Set(const cfg::CfgBaoXiang& baoXiang);
    const cfg::CfgBaoXiang* BaoXiang() const { return _baoXiang; }

    // Quality of a chest's guaranteed draw: 4 for chest 2, else 3.
    static int MustQuality(int chestId);
    // The pity counter as a row shows it (a missing one is due at the next draw: 1).
    static int MustRemainNum(int chestId);
    // Adverts left today (0 when the record has no entry).
    static int AdRemainNum(int chestId);

    // The buttons (public for the tests and tools).
    void ClickPrice();
    void ClickAdFree();
    void ClickYaoShi();
    void ClickHelp();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Subscribe();
    void Unsubscribe();
    const cfg::CfgBaoXiang* _baoXiang = nullptr;
    int _modalCloseId = -1, _materialId = -1;
};

}  // namespace GM
