/*
 * Turns ids from the game's tables into what a skeleton shows, and numbers into short texts. A
 * skeleton is dressed in layers: data or skin first, then the attachment of a slot, because the
 * later step works on what the earlier one set up. The lookups that return an optional use an
 * empty result as a signal, which the matching setter acts on. Mercenary paths and animation names
 * come from GameUtils.
 */
#include "Main/Common/GameHelper.h"

#include <cmath>
#include <cstdio>

#include "Base/Util/FloatNumeric.h"
#include "Main/Common/GameUtils.h"
#include "Save/GameRuntimeData.h"
#include "Save/RecordLookups.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

namespace GM {

std::string GameHelper::QualityFontMaterial(int quality) {
    return quality == 7 ? "FontMaterials/DouyinSansBold Atlas Material_Quality7"
                        : "FontMaterials/DouyinSansBold Atlas Material_balck56";
}

// Kinds 3, 7 and 8 share one skeleton and the same animation names, so this attachment is what
// tells them apart.
std::optional<std::string> GameHelper::YongBingAttachment(int dataId) {
    switch (dataId) {
        case 3: return "liudanpaoshou";
        case 7: return "bingbaoqiangshou";
        case 8: return "diancishou";
        default: return std::nullopt;
    }
}

void GameHelper::SetYongBingAttachment(eng::SkeletonAnimation& skeleton, int dataId) {
    if (auto attachment = YongBingAttachment(dataId)) skeleton.SetAttachment("diancishou", *attachment);
}

// The path and animation name must be in place before Initialize, and the attachment follows it so
// that it lands on the new kind's skeleton.
void GameHelper::SetYongBingSkin(eng::SkeletonAnimation& graphic, int dataId) {
    graphic.SkeletonDataPath = GameUtils::YongBingSpinePath(dataId);
    graphic.AnimationName = GameUtils::YongBingAnimNames(dataId).IdleAnim;
    graphic.Initialize();
    SetYongBingAttachment(graphic, dataId);
}

std::string GameHelper::HeroSkinName(int heroId) { return heroId == 2 ? "no.2" : "Mossbeard"; }

void GameHelper::SetHeroSkin(eng::SkeletonAnimation& animation) {
    SetHeroSkin(animation, GameRuntimeData::Instance().WeaponId);
}

// The weapon comes last: returning the slots to their setup pose would undo an attachment set
// earlier.
void GameHelper::SetHeroSkin(eng::SkeletonAnimation& animation, int weaponId) {
    animation.SetSkin(HeroSkinName(GameRuntimeData::Instance().HeroId));
    animation.SetSlotsToSetupPose();
    SetWeaponSkin(animation, weaponId);
}

std::optional<std::string> GameHelper::WeaponAttachment(int weaponId) {
    switch (weaponId) {
        case 1: return "6";
        case 2: return "2";
        case 3: return "1";
        case 4: return "3";
        case 5: return "4";
        case 6: return "5";
        case 7: return "7";
        case 9: return std::nullopt;
        case 11: return "13";
        case 12: return "qiang9.1";
        case 13: return "11";
        case 14: return "12";
        // Ids without a case use their own number, so weapon 8 gives "8".
        default: return std::to_string(weaponId);
    }
}

// The child named like the slot marks that weapon 9 is worn. It is created once, kept when weapon
// 9 is set again, and destroyed on a change to another weapon, so the cloud and a slot attachment
// are not shown together.
void GameHelper::SetWeaponSkin(eng::SkeletonAnimation& animation, int weaponId) {
    eng::Transform& self = animation.GetGameObject()->GetTransform();
    eng::Transform* child = self.TryFind(WeaponSlot);
    auto attachment = WeaponAttachment(weaponId);
    if (!attachment) {
        animation.SetAttachment(WeaponSlot, "");
        if (child) return;
        eng::GameObject* object = eng::GameObject::Create(WeaponSlot, &self);
        auto* cloud = object->AddComponent<eng::SkeletonAnimation>();
        cloud->IsGraphic = animation.IsGraphic;
        cloud->AnimationName = "daiji";
        cloud->Loop = true;
        cloud->Initialize(Weapon9SkeletonData);
        return;
    }
    if (child) eng::Object::Destroy(child->GetGameObject());
    animation.SetAttachment(WeaponSlot, *attachment);
}

std::string GameHelper::FormatDecimals(double value, int maxDecimals) {
    return RecordLookups::FormatDecimals(value, maxDecimals);
}

namespace {

// Rounds to digits first, then shows at most one decimal: 12345 with digits 1 is scaled to 12.345,
// rounded to 12.3 and shown as "12.3K", while 2000000 gives "2M".
std::string Short(float scaled, int digits, const char* suffix) {
    return GameHelper::FormatDecimals(Main::Fight::RoundHalfEven(scaled, digits), 1) + suffix;
}

}  // namespace

std::string GameHelper::FormatNum(int64_t num, int digits) {
    if (num < 1000) return std::to_string(num);
    if (num >= 1000000) return Short(static_cast<float>(num) / 1e6f, digits, "M");
    return Short(static_cast<float>(num) / 1000.0f, digits, "K");
}

std::string GameHelper::FormatNum(float num, int digits) {
    if (num >= 1e6f) return Short(num / 1e6f, digits, "M");
    if (num >= 1000.0f) return Short(num / 1000.0f, digits, "K");
    return FormatDecimals(num, 2);
}

void GameHelper::MyShakeCamera(eng::Camera& camera, float duration, float strength) {
    eng::GameObject* object = camera.GetGameObject();
    // A tween still running would go on moving the camera after the reset, so it is stopped before
    // the position is set.
    eng::Tweens::Kill(object);
    object->GetTransform().SetPosition({0, 0, -10});
    eng::Tweens::ShakePosition(object, duration, strength, 10, 90, false, true);
}

}  // namespace GM
