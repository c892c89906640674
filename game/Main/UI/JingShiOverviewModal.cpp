/*
 * Lists the combined crystal effects, one entry per group held by GameRuntimeData. Build takes the
 * description from the table row of the group's first crystal and fills it with the texts
 * ShowParams makes from the group's parameters.
 */
#include "Main/UI/JingShiOverviewModal.h"

#include "Base/Util/FloatNumeric.h"
#include "Base/Util/MyUtil.h"
#include "Base/i18n/I18NTranslation.h"
#include "Gen/CfgJingShi.h"
#include "Main/Fight/JingShi/JingShiCombineInst.h"
#include "Main/UI/Common/JingShiKinds.h"
#include "Main/UI/Common/ScreenTexts.h"
#include "Save/GameRuntimeData.h"
#include "Save/RecordLookups.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/res/Template.h"

namespace GM {

std::vector<std::string> JingShiOverviewModal::ShowParams(const Main::Fight::JingShiCombineInst& group) {
    std::vector<std::string> out;
    // The first crystal stands for the whole group when the format is chosen; without one, each
    // value falls through to the percentage form.
    const JingShiInstPtr first = group.MergeInsts.empty() ? nullptr : group.MergeInsts.front();
    for (size_t i = 0; i < group.Params.size(); ++i) {
        const float value = group.Params[i];
        // An exact half goes to the even digit: 2.25 becomes 2.2, shown as "2.2" for a plain
        // number or "2.2%" for a kind that stores percentage points.
        const std::string number = RecordLookups::FormatDecimals(Base::Util::RoundHalfEven(value, 1), 1);
        if (first && first->IsNumber(static_cast<int>(i)))
            out.push_back(number);
        else if (first && JingShiKinds::StoresPercentPoints(first->DataId))
            out.push_back(number + "%");  // points as stored, as the crystal's own description shows them
        else
            out.push_back(MyUtil::ToPercentShow(value));
    }
    return out;
}

void JingShiOverviewModal::Start() { Build(); }

void JingShiOverviewModal::Build() {
    eng::GameObject* list = Child(ListPath);
    if (!list) {
        eng::Log::Error(std::string("JingShiOverviewModal: no \"") + ListPath + "\"");
        return;
    }
    // Clearing first lets Build run again without doubling the entries.
    ClearChild(list);
    for (const auto& group : GameRuntimeData::Instance().JingShiCombineInsts()) {
        // The row lookup below dereferences the first crystal, so groups without one are skipped
        // here.
        if (!group || group->MergeInsts.empty() || !group->MergeInsts.front()) continue;
        const cfg::CfgJingShi* row = JingShiKinds::Find(*group->MergeInsts.front());
        if (!row) continue;
        eng::GameObject* item = eng::Templates::Instantiate(ItemPath, &list->GetTransform());
        if (!item) {
            eng::Log::Error(std::string("JingShiOverviewModal: the template \"") + ItemPath +
                            "\" cannot be instantiated");
            // Every entry uses the same template, so a failure ends the build instead of logging
            // once per group.
            return;
        }
        auto child = [item](const char* path) {
            eng::Transform* t = item->GetTransform().TryFind(path);
            return t ? t->GetGameObject() : nullptr;
        };
        ScreenTexts::Show(child("Empty"), false);
        ScreenTexts::SetText(child("Desc"),
                             Base::Util::i18n::I18NTranslation::FormatText(row->Desc, ShowParams(*group)));
    }
}

}  // namespace GM
