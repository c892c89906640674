#pragma once
// One boss-reward reel: a looping list view over the draw's entries that follows the scroller on its
// object, and its cells (a skill's icon, or a material's picture and number).
#include <memory>
#include <vector>

#include "Base/UI/UiBinding.h"
#include "Main/Fight/Mode/BossRewardInst.h"
#include "Main/UI/Common/ScrollView.h"
#include "engine/core/Handle.h"
#include "engine/ui/ListView.h"

namespace eng {
class Scroller;
class TemplateFields;
}  // namespace eng

namespace GM {

// Template fields: those of the list view ("CellInterval", "ScrollOffset", "Loop", "CellContainer") and
// "CellPrefab" (resource path of the cell).
class BossRewardScrollView : public eng::ListView<BossRewardInst, ScrollViewContext> {
public:
    eng::Handle<eng::Scroller> scroller;
    std::shared_ptr<const eng::Template> cellPrefab;

    std::shared_ptr<const eng::Template> CellPrefab() const override { return cellPrefab ? cellPrefab : CellTemplate; }
    eng::Scroller* Scroller() const { return scroller.Get(); }
    // Shows items and sets the scroller's item count to their number.
    void UpdateData(const std::vector<BossRewardInst>& items);
    void LoadFields(eng::TemplateFields& fields);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    int _listener = 0;
    bool _bound = false;
};

// The hero's weapon in the running battle, else the record's.
int BossRewardWeaponId();

class BossRewardCell : public eng::ListCell<BossRewardInst, ScrollViewContext> {
public:
    static constexpr Base::UI::UiBinding Bindings[] = {
        {"Skill", Base::UI::UiKind::Image},         {"Skill/Image", Base::UI::UiKind::Image},
        {"Material", Base::UI::UiKind::Object},     {"Material/Image", Base::UI::UiKind::Image},
        {"Material/Num", Base::UI::UiKind::Object},
    };
    // Canvas units of the reel's window that a normalised position of 1 spans.
    static constexpr float ReelLength = 560;
    static constexpr float MaterialWidth = 120;
    static constexpr float SkillSize = 115;

    void UpdateContent(const BossRewardInst& entry) override;
    // The cell's anchored position (0, -560 p).
    void UpdatePosition(float position) override;
};

}  // namespace GM
