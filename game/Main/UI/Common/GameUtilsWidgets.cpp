// The widget helpers of GameUtils and GameHelper: sprites by path, rectangle centres, quality texts.
#include "Main/Common/GameHelper.h"
#include "Main/Common/GameUtils.h"
#include "engine/core/GameObject.h"
#include "engine/res/Color.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace GM {

const eng::Sprite* GameUtils::LoadMaterialSprite(int materialId) { return eng::Sprite::Load(MaterialSpritePath(materialId)); }
const eng::Sprite* GameUtils::LoadJingShiIcon(int quality) { return eng::Sprite::Load(JingShiIconPath(quality)); }
const eng::Sprite* GameUtils::LoadJingShiZhuanShuIcon(int quality) {
    return eng::Sprite::Load(JingShiZhuanShuIconPath(quality));
}
const eng::Sprite* GameUtils::LoadJingShiSmallIcon(int quality) { return eng::Sprite::Load(JingShiSmallIconPath(quality)); }
const eng::Sprite* GameUtils::LoadJingShiEquipIcon(int equipType) {
    return eng::Sprite::Load(JingShiEquipIconPath(equipType));
}

eng::Vector3 GameUtils::ConvertLocalPosToWorldPos(eng::RectTransform& target) {
    const eng::Vector2 size = target.Size();
    const eng::Vector2 pivot = target.Pivot();
    eng::Vector3 local = target.GetTransform().LocalPosition();
    local.X += (0.5f - pivot.X) * size.X;
    local.Y += (0.5f - pivot.Y) * size.Y;
    eng::Transform* parent = target.GetTransform().Parent();
    return parent ? parent->TransformPoint(local) : local;
}

void GameHelper::SetQualityColor(eng::Text& text, int quality) {
    if (auto color = eng::Color::FromHex(GameUtils::QualityColorHex(quality))) text.SetColor(*color);
    text.SetFontMaterial(QualityFontMaterial(quality));
}

}  // namespace GM
