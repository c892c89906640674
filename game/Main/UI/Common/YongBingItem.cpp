/*
 * Shows one YongBingInst on an item: frame, name, level, quality and skeleton. Each part is looked
 * up and skipped if absent, so a template may leave some out.
 */
#include "Main/UI/Common/YongBingItem.h"

#include <string>

#include "Base/Util/TablesUtil.h"
#include "Base/i18n/I18NTranslation.h"
#include "Gen/CfgYongBing.h"
#include "Main/Common/GameHelper.h"
#include "Main/Common/GameUtils.h"
#include "Main/UI/Common/WeaponEffect.h"
#include "Save/YongBingInst.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace GM {

void YongBingItem::Set(const YongBingInst& inst) {
    using Base::Util::i18n::I18NTranslation;
    // The frame is the image on the item's own object, not on a child; quality 3 uses
    // "JingShi/yb3".
    if (auto* frame = GetGameObject()->GetComponent<eng::Image>())
        frame->SetSprite("JingShi/yb" + std::to_string(inst.Quality));
    if (auto* name = ChildComponent<eng::Text>("Name")) {
        // An id without a table row clears the name, so a reused item does not keep the previous
        // one.
        const auto* row = Base::Util::TablesUtil::Tables().TbYongBing().GetOrDefault(inst.Id);
        name->SetText(row ? I18NTranslation::FormatText(row->Name) : "");
    }
    if (auto* level = ChildComponent<eng::Text>("Level"))
        level->SetText(GameUtils::LvText(true) + std::to_string(inst.Level));
    if (auto* quality = ChildComponent<eng::Text>("Quality")) {
        // With 2 stars the quality's name is followed by " +2"; with 0 it stands alone.
        quality->SetText(I18NTranslation::FormatText(GameUtils::QualityTextId(inst.Quality)) +
                         WeaponEffect::StarSuffix(inst.QualityStar));
        ColorQualityText(*quality, inst.Quality);
    }
    if (auto* icon = ChildComponent<eng::SkeletonAnimation>("Icon")) GameHelper::SetYongBingSkin(*icon, inst.Id);
}

}  // namespace GM
