/*
 * Fills the crystal block in one pass from a saved crystal. Parts that need only the quality are
 * set first; then JingShiKinds::Find looks up the table row, and the type icon, description and
 * skill icons follow from it. Child parts are looked up by path and skipped when the template
 * lacks them. No crystal is remembered between calls, so each Set has to overwrite or hide what
 * the one before it left.
 */
#include "Main/UI/Common/JingShiDet.h"

#include <sstream>
#include <string>

#include "Base/i18n/I18NTranslation.h"
#include "Gen/CfgJingShi.h"
#include "Main/Common/GameUtils.h"
#include "Main/UI/Common/JingShiKinds.h"
#include "Main/UI/Common/WeaponEffect.h"
#include "Save/JingShiInst.h"
#include "engine/log/Log.h"
#include "engine/res/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace GM {

void JingShiDet::Set(const JingShiInst& inst) {
    using Base::Util::i18n::I18NTranslation;
    if (auto* frame = GetGameObject()->GetComponent<eng::Image>())
        frame->SetSprite("JingShi/xq" + std::to_string(inst.Quality));
    if (auto* pic = ChildComponent<eng::Image>("JingShi")) pic->SetSprite(GameUtils::JingShiIconPath(inst.Quality));
    if (auto* quality = ChildComponent<eng::Text>("Quality")) {
        quality->SetText(I18NTranslation::FormatText(GameUtils::QualityTextId(inst.Quality)));
        ColorQualityText(*quality, inst.Quality);
    }
    const cfg::CfgJingShi* row = JingShiKinds::Find(inst);
    auto* type = ChildComponent<eng::Image>("JingShi/Type");
    // Set both ways, so the icon hidden for an unknown kind comes back with the next known one.
    if (type) type->GetGameObject()->SetActive(row != nullptr);
    if (!row) {
        // A kind the tables lack: the quality picture only.
        eng::Log::Error("JingShiDet: crystal \"" + inst.Id + "\" has unknown kind " + std::to_string(inst.DataId));
        if (auto* desc = ChildComponent<eng::Text>("Desc")) desc->SetText("");
        if (eng::GameObject* list = Child("EffectSkillList")) ClearChild(list);
        if (eng::GameObject* tip = Child("EffectSkillTip")) tip->SetActive(false);
        return;
    }
    if (type) type->SetSprite(GameUtils::JingShiEquipIconPath(row->EquipType));
    if (auto* desc = ChildComponent<eng::Text>("Desc"))
        desc->SetText(I18NTranslation::FormatText(row->Desc, inst.DescParams()));

    eng::GameObject* list = Child("EffectSkillList");
    if (list) ClearChild(list);
    eng::GameObject* tip = Child("EffectSkillTip");
    // The list is already cleared here, so a crystal without skills keeps no icons from the last
    // one.
    if (row->EffectSkillIds.empty()) {
        if (tip) tip->SetActive(false);
        return;
    }
    if (tip) tip->SetActive(true);
    if (!list) return;
    std::stringstream ids(row->EffectSkillIds);
    // "12,15" gives two icons, "Skill/12fight" and "Skill/15fight". Spaces are not trimmed and
    // would end up in the path.
    for (std::string id; std::getline(ids, id, ',');) {
        eng::GameObject* item = eng::Templates::Instantiate(EffectSkillItem, &list->GetTransform());
        if (!item) {
            // Each id uses this same template, so one failure ends the loop instead of logging
            // once per id.
            eng::Log::Error("JingShiDet: missing template \"" + std::string(EffectSkillItem) + "\"");
            return;
        }
        if (auto* img = item->GetComponent<eng::Image>()) img->SetSprite("Skill/" + id + "fight");
    }
}

}  // namespace GM
