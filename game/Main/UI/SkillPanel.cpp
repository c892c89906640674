/*
 * Lists the main skills and keeps the list current while the panel is enabled. OnEnable subscribes
 * to the level-up event and calls Refresh, which discards the rows and rebuilds them from the
 * skill table and the save record; each event does the same. The subscription token is the state
 * kept between calls, and OnDisable must hand it back because the event does not belong to the
 * panel.
 */
#include "Main/UI/SkillPanel.h"

#include <algorithm>
#include <string>

#include "Base/UI/UIEventListener.h"
#include "Base/Util/TablesUtil.h"
#include "Gen/CfgSkill.h"
#include "Gen/Tables.h"
#include "Main/Common/GameUtils.h"
#include "Main/UI/Common/ScreenTexts.h"
#include "Main/UI/HouseParts.h"
#include "Main/UI/SkillDetModal.h"
#include "Save/GameRuntimeData.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"

namespace GM {

namespace st = ScreenTexts;
using ScreenTexts::Under;

// A stock of 3 against a cost of 12 gives 0.25, and 15 against 12 is held at 1. Testing the cost
// first keeps the division away from zero.
float SkillPanel::ExpFill(int stock, int cost) {
    if (cost <= 0) return 1.0f;
    return std::clamp(static_cast<float>(stock) / static_cast<float>(cost), 0.0f, 1.0f);
}

void SkillPanel::OnEnable() {
    // The listener holds a handle, not the bare pointer, so a call that comes after the panel is
    // gone does nothing.
    eng::Handle<SkillPanel> self(this);
    _subscription = GameRuntimeData::OnSkillLevelUp.Add([self](SkillInst& skill) {
        if (SkillPanel* panel = self.Get()) panel->OnSkillLevelUp(skill);
    });
    // Level-ups that happened while the panel was disabled were not heard, so the list is rebuilt
    // here.
    Refresh();
}

void SkillPanel::OnDisable() {
    GameRuntimeData::OnSkillLevelUp.Remove(_subscription);
    _subscription = -1;
}

void SkillPanel::Refresh() {
    eng::GameObject* list = Child(ListPath);
    if (!list) {
        eng::Log::Error(std::string("SkillPanel: no \"") + ListPath + "\"");
        return;
    }
    ClearChild(list);
    auto prefab = LoadPrefab(ItemPath);
    if (!prefab) return;
    GameRuntimeData& record = GameRuntimeData::Instance();
    for (const cfg::CfgSkill& skill : Base::Util::TablesUtil::Tables().TbSkill().DataList()) {
        // Only a row that names itself as its main skill is listed: Id 12 with MainId 10 is
        // skipped.
        if (skill.Id != skill.MainId) continue;
        eng::GameObject* item = prefab->Instantiate(&list->GetTransform());
        if (!item) continue;
        if (eng::GameObject* icon = Under(*item, "Icon"))
            if (auto* image = icon->GetComponent<eng::Image>()) image->SetSprite("Skill/" + std::to_string(skill.Id));
        auto* exp = Under(*item, "Exp") ? Under(*item, "Exp")->GetComponent<eng::Image>() : nullptr;
        SkillInstPtr owned = record.Skill(skill.Id);
        // A level without a row (repaired on load) shows no progress.
        const bool hasRow = owned && SkillInst::FindLevel(owned->DataId, owned->Level) != nullptr;
        st::Show(Under(*item, "Level"), owned != nullptr);
        st::Show(Under(*item, "Lock"), owned == nullptr);
        if (owned) {
            st::SetText(Under(*item, "Level"), GameUtils::LvText(true) + std::to_string(owned->Level));
            if (exp)
                exp->SetFillAmount(hasRow ? ExpFill(record.MaterialNum(owned->TuZhiMaterialId()), owned->LevelUpTuZhi())
                                          : 0.0f);
            // The row test comes first, so the stock is not compared with a price that has no row
            // behind it.
            st::Show(Under(*item, "Tip"), hasRow && owned->IsTuZhiEnough());
        } else {
            if (exp) exp->SetFillAmount(0);
            st::Show(Under(*item, "Tip"), false);
            st::SetText(Under(*item, "Lock/Desc"), HouseParts::WithValue("1136", skill.UnlockLevel));
        }
        // The listener keeps the address of the table row, so the table must stay loaded and
        // unmoved while the list exists.
        const cfg::CfgSkill* row = &skill;
        AddEventListener(item)->OnClick.AddListener(
            [row](eng::GameObject*, eng::PointerEventData&) { SkillDetModal::Show(*row); });
    }
}

}  // namespace GM
