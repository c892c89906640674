#pragma once
// Small shared game rules and lookups: resource paths, material and text ids, zombie kinds, the diamond
// price of skipping a timer, screen-unit conversion, curve and intersection geometry, nearest item.
// No state of its own. Main thread only.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "Gen/YongBingAnimNames.h"
#include "engine/core/Vector.h"
#include "engine/physics/Bounds.h"

class WeaponInst;

namespace eng {
class SkeletonAnimation;
class SpriteAnimator;
struct AnimationClip;
class Transform;
class ScrollRect;
class RectTransform;
class Sprite;
}  // namespace eng

namespace GM {

class GameUtils {
public:
    // ---- Fixed tables ----

    // "#9196B8", "#06D211", "#047EFB", "#EC42E5", "#FF7E0C", "#EC3838" for qualities 1..6, else "#000000".
    static std::string QualityColorHex(int quality);
    // Skeleton data of a mercenary kind.
    static std::string YongBingSpinePath(int dataId);
    // Idle, walk and attack animations of a mercenary kind ("daiji" for all three when it has none).
    static Main::Fight::YongBingAnimNames YongBingAnimNames(int dataId);
    // Skeleton data of a zombie kind: "Spine/Zombie/<folder>/<file>_SkeletonData".
    static std::string ZombieSpinePath(int id);
    // Skill-manual material of a main skill; 0 for any other id (14000 included).
    static int SkillTuZhiMaterialId(int skillId);
    // Display name of a language code ("Deutsch" for an unknown code).
    static std::string LanName(const std::string& lanCode);
    // "Lv" ("Ур" in the "ew" language), followed by "." when containDot.
    static std::string LvText(bool containDot);
    // Text id of a quality name: quality + 447 ("448".."454").
    static std::string QualityTextId(int quality);
    // Drawing material of an equipment slot: type + 5 for types 1..5, else 11.
    static int EquipTuZhiMaterialId(int type);

    // ---- Sprites by resource path ----
    static std::string MaterialSpritePath(int materialId);    // "Material/<id>"
    static std::string JingShiIconPath(int quality);          // "JingShi/<q>"
    static std::string JingShiZhuanShuIconPath(int quality);  // "JingShi/<q>z"
    static std::string JingShiSmallIconPath(int quality);     // "JingShi/<q>s"
    static std::string JingShiEquipIconPath(int equipType);   // "JingShi/equip<type>"
    // The sprites at those paths; completed with the user-interface toolkit.
    static const eng::Sprite* LoadMaterialSprite(int materialId);
    static const eng::Sprite* LoadJingShiIcon(int quality);
    static const eng::Sprite* LoadJingShiZhuanShuIcon(int quality);
    static const eng::Sprite* LoadJingShiSmallIcon(int quality);
    static const eng::Sprite* LoadJingShiEquipIcon(int equipType);

    // ---- Zombies ----
    static bool ZombieIsRemoteAttack(int dataId);
    static bool ZombieIsFly(int dataId);
    // Silhouette of a zombie not met yet: freezes track 0 (at 0.4 / 0.25 / 0.3 s for some kinds), stops the
    // skeleton's time and tints it opaque black.
    static void SetZombieBlack(eng::SkeletonAnimation& graphic, int dataId);
    // Portrait layout of a zombie kind for a skeleton box of boxWidth world units: the scale and the shift
    // (pixels) of the portrait.
    struct ZombieIconLayout {
        float Scale = 1.0f;
        eng::Vector2 Offset;
    };
    static ZombieIconLayout ZombieIcon(int dataId, float boxWidth, float showScale);
    // Zombie portrait on an on-screen skeleton: data, starting skin or animation, scale, shift and the
    // outline material for elites.
    static void SetZombieIcon(eng::SkeletonAnimation& graphic, int dataId);

    // ---- Widgets (completed with the user-interface toolkit) ----
    static void SetWeaponJingHe(const WeaponInst& weaponInst, eng::Transform& jingshiList);
    static void Nevigate(eng::ScrollRect& scrollRect, eng::RectTransform& item);
    static void Nevigate(eng::ScrollRect& scrollRect, eng::RectTransform& item, const eng::Vector3& offset);
    static eng::Vector3 ConvertLocalPosToWorldPos(eng::RectTransform& target);
    // The first clip of the animator whose name contains clipName, or null.
    static const eng::AnimationClip* FindAnimationClip(const eng::SpriteAnimator& animator,
                                                       const std::string& clipName);
    // Children "YongBing1" and "YongBing2" show the mercenaries placed Left and Right; empty places hide.
    static void UpdateYongBingPreview(eng::Transform& parent);

    // ---- Numbers and geometry ----

    // Diamonds to finish a timer now: 12 per whole hour plus 0.2 per minute (ties to even); seconds are
    // ignored and a timer already due costs 0.
    static int SpeedUpCostZuanShi(int64_t remainSecond);
    // Template pixels to world units: px / (1170 / the main camera's orthographic size).
    static float ConvertPxToUnit(float px);
    static int ConvertUnitToPx(float unit);
    // Quadratic Bezier point; p1 is the control point.
    static eng::Vector2 Bezier(float t, const eng::Vector2& p0, const eng::Vector2& p1, const eng::Vector2& p2);
    // Control point of a curved path from p0 to p1: the midpoint moved left of the segment by half its length.
    static eng::Vector2 BezierControlPoint(const eng::Vector2& p0, const eng::Vector2& p1);
    // Where the ray meets the segment (ends included); nothing when parallel or apart, or when the ray
    // parameter is below minRayParam (above 0: a ray starting on the segment does not meet it).
    static std::optional<eng::Vector2> CalculateIntersection(const eng::Vector2& rayOrigin,
                                                             const eng::Vector2& rayDirection,
                                                             const eng::Vector2& segmentStart,
                                                             const eng::Vector2& segmentEnd, float minRayParam = 0.0f);
    // 0 when the boxes are apart on some axis, else the sum over the axes of (centre distance - half sizes).
    static float CalculateIntersectionDepth(const eng::Bounds& b1, const eng::Bounds& b2);
    // Plays "戴夫语2" .. "戴夫语6", one at random.
    static void PlayRandomDfy();

    // The item whose position is nearest to cmpVec; the earlier one on a tie; nothing when empty.
    template <class Sequence, class VecGetter>
    static std::optional<typename Sequence::value_type> FindMinDistance(const Sequence& items,
                                                                        const eng::Vector2& cmpVec,
                                                                        VecGetter vecGetter);
};

template <class Sequence, class VecGetter>
std::optional<typename Sequence::value_type> GameUtils::FindMinDistance(const Sequence& items,
                                                                        const eng::Vector2& cmpVec,
                                                                        VecGetter vecGetter) {
    std::optional<typename Sequence::value_type> best;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto& item : items) {
        const eng::Vector2 p = vecGetter(item);
        const float d = eng::Vector2::Distance(p, cmpVec);
        if (!best || d < bestDistance) {
            best = item;
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace GM
