/*
 * Fills a tile from a material id and a count, with each child optional. The icon's sprite is set
 * first and then fitted, since the fit starts from that sprite's native size.
 */
#include "Main/UI/Common/RewardItem.h"

#include <algorithm>

#include "Base/UI/UIEventListener.h"
#include "Base/Util/TablesUtil.h"
#include "Gen/CfgMaterial.h"
#include "Main/Common/GameHelper.h"
#include "Main/Common/GameUtils.h"
#include "Main/UI/Common/ScreenOpeners.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace GM {

void FitNativeSize(eng::GameObject& image, float side) {
    auto* img = image.GetComponent<eng::Image>();
    auto* rect = eng::RectTransform::Of(image);
    if (!img || !rect) return;
    img->SetNativeSize();
    const eng::Vector2 size = rect->SizeDelta();
    const float longest = std::max(size.X, size.Y);
    // The longer edge becomes side and the other follows: 190 x 95 with side 95 gives 95 x 47.5.
    // Smaller images are enlarged the same way, and an empty size is left alone to avoid dividing
    // by zero.
    if (longest > 0) rect->SetSizeDelta({size.X * side / longest, size.Y * side / longest});
}

void RewardItem::Set(int materialId, int num, bool canClick, int numDigit) {
    if (auto* icon = ChildComponent<eng::Image>("Icon")) {
        icon->SetSprite(GameUtils::MaterialSpritePath(materialId));
        FitNativeSize(*icon->GetGameObject(), IconFit);
    }
    if (auto* text = ChildComponent<eng::Text>("Num")) {
        std::string label(1, 'x');
        label += GameHelper::FormatNum(num, numDigit);
        text->SetText(label);
    }
    if (!canClick) return;
    auto* listener = GetOrAddEventListener(GetGameObject());
    // A tile that is filled again must open only its latest material.
    listener->OnClick.RemoveAllListeners();
    listener->OnClick.AddListener([materialId](eng::GameObject*, eng::PointerEventData&) {
        if (const auto* row = Base::Util::TablesUtil::Tables().TbMaterial().GetOrDefault(materialId))
            WuPinDetModal::Show(*row);
    });
}

}  // namespace GM
