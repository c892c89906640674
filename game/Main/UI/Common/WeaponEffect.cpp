/*
 * Fills the icon and name from a weapon row and keeps the icon bobbing without end. Set can be
 * called again on the same object, as it stops the earlier bob first. The star suffix and quality
 * colouring also serve YongBingItem.
 */
#include "Main/UI/Common/WeaponEffect.h"

#include <string>

#include "Base/i18n/I18NTranslation.h"
#include "Gen/CfgWeapon.h"
#include "Main/Common/GameHelper.h"
#include "Main/Common/GameUtils.h"
#include "engine/res/Color.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace GM {

void ColorQualityText(eng::Text& text, int quality) {
    // A colour that cannot be parsed leaves the text's colour as it was; the font material is set
    // either way.
    if (auto c = eng::Color::FromHex(GameUtils::QualityColorHex(quality))) text.SetColor(*c);
    text.SetFontMaterial(GameHelper::QualityFontMaterial(quality));
}

// 3 gives " +3", while 0 or less gives an empty string, so callers can append it without a test.
std::string WeaponEffect::StarSuffix(int stars) { return stars > 0 ? " +" + std::to_string(stars) : ""; }

void WeaponEffect::Set(const cfg::CfgWeapon& weapon, int quality, int qualityStar) {
    if (auto* icon = ChildComponent<eng::Image>("Icon")) {
        icon->SetSprite("Weapon/" + std::to_string(weapon.Id) + "big");
        icon->SetNativeSize();
        if (auto* rect = eng::RectTransform::Of(*icon->GetGameObject())) {
            // Stops tweens on both the object and its rectangle, so that no older bob moves y
            // along with the new one.
            eng::Tweens::Kill(icon->GetGameObject());
            eng::Tweens::Kill(rect);
            eng::Vector2 p = rect->AnchoredPosition();
            // A bob stopped midway leaves y between 0 and -20, and the next would swing from
            // there; x is kept.
            rect->SetAnchoredPosition({p.X, 0});
            ManageTween(eng::UiTweens::AnchorPosY(*rect, BobDepth, BobSeconds)
                            ->SetEase(eng::Ease::Linear)
                            ->SetLoops(-1, eng::LoopType::Yoyo));
        }
    }
    if (auto* name = ChildComponent<eng::Text>("Name")) {
        name->SetText(Base::Util::i18n::I18NTranslation::FormatText(weapon.Name) + StarSuffix(qualityStar));
        ColorQualityText(*name, quality);
    }
}

}  // namespace GM
