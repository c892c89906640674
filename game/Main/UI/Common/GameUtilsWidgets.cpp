// The widget helpers of GameUtils and GameHelper: sprites by path, rectangle centres, quality texts.
#include <algorithm>

#include "Base/i18n/I18NTextMeshProUGUI.h"
#include "Base/i18n/I18NTranslation.h"
#include "Gen/CfgWeapon.h"
#include "Main/Common/GameHelper.h"
#include "Main/Common/GameUtils.h"
#include "Save/WeaponInst.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/res/Color.h"
#include "engine/res/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace GM {

const eng::Sprite* GameUtils::LoadMaterialSprite(int materialId) {
    return eng::Sprite::Load(MaterialSpritePath(materialId));
}
const eng::Sprite* GameUtils::LoadJingShiIcon(int quality) { return eng::Sprite::Load(JingShiIconPath(quality)); }
const eng::Sprite* GameUtils::LoadJingShiZhuanShuIcon(int quality) {
    return eng::Sprite::Load(JingShiZhuanShuIconPath(quality));
}
const eng::Sprite* GameUtils::LoadJingShiSmallIcon(int quality) {
    return eng::Sprite::Load(JingShiSmallIconPath(quality));
}
const eng::Sprite* GameUtils::LoadJingShiEquipIcon(int equipType) {
    return eng::Sprite::Load(JingShiEquipIconPath(equipType));
}

// Gives the world position of the rectangle's centre, not of its pivot. The way from pivot to
// centre is (0.5 - pivot) times the size: at width 100 a pivot X of 0 moves the point by +50, a
// pivot of 1 by -50 and a pivot of 0.5 not at all.
eng::Vector3 GameUtils::ConvertLocalPosToWorldPos(eng::RectTransform& target) {
    const eng::Vector2 size = target.Size();
    const eng::Vector2 pivot = target.Pivot();
    eng::Vector3 local = target.GetTransform().LocalPosition();
    local.X += (0.5f - pivot.X) * size.X;
    local.Y += (0.5f - pivot.Y) * size.Y;
    eng::Transform* parent = target.GetTransform().Parent();
    // LocalPosition is measured in the parent's space, so the parent does the conversion; without
    // a parent the local point already is the world point.
    return parent ? parent->TransformPoint(local) : local;
}

void GameUtils::Nevigate(eng::ScrollRect& scrollRect, eng::RectTransform& item) { Nevigate(scrollRect, item, {}); }

// Scrolls so the item's centre comes to the viewport's centre, per axis, clamped to 0..1; an axis whose
// content fits its viewport keeps its position.
void GameUtils::Nevigate(eng::ScrollRect& scrollRect, eng::RectTransform& item, const eng::Vector3& offset) {
    eng::RectTransform* viewport = scrollRect.Viewport.Get();
    eng::RectTransform* content = scrollRect.Content.Get();
    if (!viewport || !content) {
        eng::Log::Error("Nevigate: the scroll view has no \"Viewport\" or \"Viewport/Content\"");
        return;
    }
    // Both centres are brought into the scroll view's own space, so their difference can be set
    // against rectangle sizes even when the canvas is scaled.
    const eng::Transform& own = scrollRect.GetTransform();
    const eng::Vector3 itemCentre = own.InverseTransformPoint(ConvertLocalPosToWorldPos(item));
    const eng::Vector3 viewCentre = own.InverseTransformPoint(ConvertLocalPosToWorldPos(*viewport));
    // The distance the content can travel on each axis, which is what the normalized span from 0
    // to 1 stands for.
    const eng::Vector2 range = content->Size() - viewport->Size();
    eng::Vector2 p = scrollRect.NormalizedPosition();
    // The offset is added to the distance from item to view centre, so it moves the spot where the
    // item comes to rest.
    const float shift[2] = {offset.X + (viewCentre.X - itemCentre.X), offset.Y + (viewCentre.Y - itemCentre.Y)};
    const float ranges[2] = {range.X, range.Y};
    float* axes[2] = {&p.X, &p.Y};
    // With content 1000 wide in a 400 wide viewport the range is 600. An item 150 right of the
    // centre gives a shift of -150, so a position of 0.2 becomes 0.2 + 0.25 = 0.45. Items near an
    // end stop at 0 or 1 instead of reaching the centre. A range of 0 is skipped because it would
    // divide by zero.
    for (int axis = 0; axis < 2; ++axis)
        if (ranges[axis] != 0) *axes[axis] = std::clamp(*axes[axis] - shift[axis] / ranges[axis], 0.0f, 1.0f);
    scrollRect.SetNormalizedPosition(p);
}

void GameHelper::SetQualityColor(eng::Text& text, int quality) {
    // A colour string that does not parse leaves the text's colour as it was; the font material is
    // still set.
    if (auto color = eng::Color::FromHex(GameUtils::QualityColorHex(quality))) text.SetColor(*color);
    text.SetFontMaterial(QualityFontMaterial(quality));
}

namespace {

// A missing child is logged and the rest of the item is still filled.
void ShowChild(eng::GameObject& item, const char* path, bool on) {
    if (eng::Transform* t = item.GetTransform().TryFind(path))
        t->GetGameObject()->SetActive(on);
    else
        eng::Log::Error(std::string("JingHeItem has no \"") + path + "\"");
}

}  // namespace

// Adds three items under the list and removes none, so the list has to be empty beforehand: a
// second call on the same list would leave six.
void GameUtils::SetWeaponJingHe(const WeaponInst& weaponInst, eng::Transform& jingshiList) {
    static constexpr const char* ItemPath = "Prefabs/UIMain/Weapon/JingHeItem";
    const cfg::CfgWeapon& row = weaponInst.Weapon();
    // The two arrays run in parallel: entry n of both describes the same skill.
    const std::string skills[] = {row.Skill1, row.Skill2, row.Skill3};
    const int qualities[] = {row.Skill1quality, row.Skill2quality, row.Skill3quality};
    for (int n = 0; n < 3; ++n) {
        eng::GameObject* item = eng::Templates::Instantiate(ItemPath, &jingshiList);
        if (!item) {
            eng::Log::Error(std::string("the template \"") + ItemPath + "\" cannot be instantiated");
            // The three items share one template, so after a failure the remaining rounds are not
            // tried.
            return;
        }
        ShowChild(*item, "IconNo", false);
        if (eng::Transform* icon = item->GetTransform().TryFind("Icon")) {
            icon->GetGameObject()->SetActive(true);
            if (auto* image = icon->GetGameObject()->GetComponent<eng::Image>())
                image->SetSprite(LoadJingShiZhuanShuIcon(qualities[n]));
        }
        if (eng::Transform* text = item->GetTransform().TryFind("Text")) {
            eng::GameObject* go = text->GetGameObject();
            go->SetActive(true);
            auto* i18n = go->GetComponent<Base::Util::i18n::I18NTextMeshProUGUI>();
            // The translating component is added when the template's text has none, as the skill
            // is given by text id.
            if (!i18n) i18n = go->AddComponent<Base::Util::i18n::I18NTextMeshProUGUI>();
            i18n->SetID(skills[n]);
        }
        ShowChild(*item, "UnEquipBtn", false);
        ShowChild(*item, "ZhuanShu", true);
        // A skill is locked while the weapon's quality is below the skill's; equal is enough. A
        // weapon of quality 3 with skills at 2, 3 and 5 locks just the third.
        ShowChild(*item, "Lock", weaponInst.Quality < qualities[n]);
    }
}

}  // namespace GM
