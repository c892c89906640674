#pragma once
// Shared presentation helpers: quality colours, skins and attachments of skeletons, short number texts and
// the camera shake. No state of its own. Main thread only.
#include <cstdint>
#include <optional>
#include <string>

namespace eng {
class Camera;
class SkeletonAnimation;
class Text;
}  // namespace eng

namespace GM {

class GameHelper {
public:
    // ---- Quality texts ----
    // Font material of a quality text: its own for quality 7, the common one otherwise.
    static std::string QualityFontMaterial(int quality);
    // Colour and font material of a quality text (completed with the user-interface toolkit).
    static void SetQualityColor(eng::Text& text, int quality);

    // ---- Skeletons ----
    // Attachment a mercenary kind shows on slot "diancishou", or nothing for kinds that keep theirs.
    static std::optional<std::string> YongBingAttachment(int dataId);
    static void SetYongBingAttachment(eng::SkeletonAnimation& skeleton, int dataId);
    // Skeleton data, idle animation and attachment of a mercenary kind.
    static void SetYongBingSkin(eng::SkeletonAnimation& graphic, int dataId);
    // "no.2" for hero 2, else "Mossbeard".
    static std::string HeroSkinName(int heroId);
    // Hero skin of the player record and the attachment of its equipped weapon (or of weaponId).
    static void SetHeroSkin(eng::SkeletonAnimation& animation);
    static void SetHeroSkin(eng::SkeletonAnimation& animation, int weaponId);
    // Attachment of slot "qiang" for a weapon; nothing for weapon 9, which carries a skeleton of its own.
    static std::optional<std::string> WeaponAttachment(int weaponId);
    static constexpr const char* WeaponSlot = "qiang";
    static constexpr const char* Weapon9SkeletonData = "Spine/Weapon/雷云/电电云_SkeletonData";
    static void SetWeaponSkin(eng::SkeletonAnimation& animation, int weaponId);

    // ---- Numbers ----
    // Below 1000 the plain number; else thousands ("K") or millions ("M", from 1e6) rounded to digits
    // decimals (ties to even) and shown with at most one decimal.
    static std::string FormatNum(int64_t num, int digits);
    static std::string FormatNum(int num, int digits) { return FormatNum(static_cast<int64_t>(num), digits); }
    // As above; below 1000 the number with at most two decimals.
    static std::string FormatNum(float num, int digits);
    // value with at most maxDecimals decimals and no trailing zeros ("0.#", "0.##").
    static std::string FormatDecimals(double value, int maxDecimals);

    // ---- Camera ----
    // Stops the camera's tweens, puts it at (0, 0, -10) and shakes it (vibrato 10, randomness 90, fading).
    static void MyShakeCamera(eng::Camera& camera, float duration, float strength);
};

}  // namespace GM
