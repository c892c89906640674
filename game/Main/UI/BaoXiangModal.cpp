/*
 * Shows the drawing odds of one chest. Show opens the modal on the canvas and hands the id to Set,
 * which reads the chest from the tables and rebuilds one line per quality, with Percent formatting
 * the weight.
 */
#include "Main/UI/BaoXiangModal.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "Base/UI/CanvasUi.h"
#include "Base/Util/MyUtil.h"
#include "Base/Util/TablesUtil.h"
#include "Base/i18n/I18NTranslation.h"
#include "Gen/CfgBaoXiang.h"
#include "Gen/Tables.h"
#include "Main/Common/GameUtils.h"
#include "Main/Common/TableHelper.h"
#include "Main/UI/Common/ScreenTexts.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/res/Template.h"

namespace GM {

namespace st = ScreenTexts;

BaoXiangModal* BaoXiangModal::Show(int id) {
    Base::UI::CanvasUi* canvas = Base::UI::CanvasUi::Instance();
    eng::GameObject* go = canvas ? canvas->ShowModal(TemplatePath) : nullptr;
    auto* modal = go ? go->GetComponent<BaoXiangModal>() : nullptr;
    if (!modal) {
        eng::Log::Error(std::string("BaoXiangModal: cannot open ") + TemplatePath);
        return nullptr;
    }
    modal->Set(id);
    return modal;
}

std::string BaoXiangModal::Percent(float weight) {
    // Two decimals, half to even on the value as the table gives it.
    const double hundredths = std::nearbyint(static_cast<double>(weight) * 10000.0);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", hundredths / 100.0);
    // Two decimals are always printed, so trimming zeros stops at the point at the latest: 0.125
    // gives "12.50" and then "12.5%", while 0.1 gives "10.00", "10." and then "10%", keeping the
    // zero of the ten.
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s + "%";
}

// An unknown id is logged and leaves the modal as it was; Show still returns it.
void BaoXiangModal::Set(int id) {
    const cfg::CfgBaoXiang* chest = Base::Util::TablesUtil::Tables().TbBaoXiang().GetOrDefault(id);
    if (!chest) {
        eng::Log::Error("BaoXiangModal: no chest " + std::to_string(id));
        return;
    }
    // The pictures are numbered by chest id, so an id outside 1 to 3 hides all three.
    for (int k = 1; k <= 3; ++k) st::Show(Child("Content/Image" + std::to_string(k)), k == id);
    st::SetId(Child("Content/Title"), chest->Name);
    eng::GameObject* list = Child("Content/DescList");
    if (!list) return;
    // Lines of an earlier Set are removed, or the new ones would be added below them.
    ClearChild(list);
    for (int quality = 1; quality <= 6; ++quality) {
        const float weight = TableHelper::QualityProb(*chest, quality);
        if (weight <= 0) continue;
        eng::GameObject* line = eng::Templates::Instantiate(ItemPath, &list->GetTransform());
        if (!line) continue;
        const std::string name =
            MyUtil::WrapColor(Base::Util::i18n::I18NTranslation::FormatText(GameUtils::QualityTextId(quality)),
                              GameUtils::QualityColorHex(quality));
        st::SetText(line, name + " x1 " + Percent(weight));
    }
}

}  // namespace GM
