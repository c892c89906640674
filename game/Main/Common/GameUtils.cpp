/*
 * Resolves ids of mercenaries, zombies and items to resource paths and names, lays out zombie
 * portraits, and does the unit conversion and plane geometry. Zombie ids go through two steps,
 * kind to folder and folder to file, because several kinds share one skeleton. The portrait code
 * builds on that path, then measures the initialized skeleton to find its scale. Mercenary
 * previews go through GameHelper, which in turn asks this class for the path and animation names.
 * Prices and drawing materials are passed on to RecordLookups.
 */
#include "Main/Common/GameUtils.h"

#include <climits>
#include <cmath>
#include <map>

#include "Base/Util/FloatNumeric.h"
#include "Base/Util/TablesUtil.h"
#include "Base/i18n/I18NTranslation.h"
#include "Main/Common/AudioManager.h"
#include "Main/Common/GameHelper.h"
#include "Save/GameRuntimeData.h"
#include "Save/RecordLookups.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"

namespace GM {

namespace {

// This many template pixels span one orthographic size: with a size of 10, 117 pixels make one
// world unit.
constexpr float ReferencePixels = 1170.0f;

bool In(int id, std::initializer_list<int> ids) {
    for (int i : ids)
        if (i == id) return true;
    return false;
}

// Read anew on each call, so a conversion follows the camera's current size; without a main camera
// the engine's default size stands in.
float OrthographicSize() {
    const eng::Camera* camera = eng::Camera::Main();
    return camera ? camera->OrthographicSize() : eng::Camera::DefaultOrthographicSize;
}

// Keyed by folder, not by zombie kind. File names repeat (folders 4 and 12, 50 and 63), so a name
// alone does not identify a skeleton. Each folder ZombieSpineFolder can return needs an entry
// here, since ZombieSpinePath reads the map with at(), which throws on a missing key.
const std::map<int, std::string>& ZombieSpineFiles() {
    static const std::map<int, std::string> files = {
        {1, "飞头僵尸"},      {2, "女僵尸拆分"},  {3, "酒鬼僵尸"},  {4, "未标题-1"},      {5, "健身僵尸"},
        {6, "僵尸狗"},        {7, "僵尸猪"},      {8, "电锯僵尸"},  {9, "双头僵尸"},      {10, "僵尸博士"},
        {11, "护士僵尸"},     {12, "未标题-1"},   {13, "电鳗僵尸"}, {14, "冰头僵尸"},     {15, "熔岩僵尸"},
        {16, "板甲僵尸"},     {17, "寄生头僵尸"}, {18, "胖仔僵尸"}, {19, "包租婆僵尸"},   {20, "绿毛僵尸"},
        {21, "怪力绿毛僵尸"}, {22, "钻地僵尸"},   {47, "扫雷僵尸"}, {48, "电子干扰僵尸"}, {49, "吸能僵尸"},
        {50, "龟"},           {51, "木乃伊僵尸"}, {52, "奇行僵尸"}, {53, "瞬移僵尸"},     {61, "猩猩僵尸"},
        {62, "仙人掌摔跤手"}, {63, "龟"},         {64, "核弹僵尸"}, {65, "变异水母"},     {66, "操控者"},
        {67, "光束巨手"},     {68, "第五使徒0"},
    };
    return files;
}

// Folder of a zombie kind's skeleton, or 0 when the kind has none.
int ZombieSpineFolder(int id) {
    if ((id >= 1 && id <= 22) || (id >= 47 && id <= 53) || (id >= 61 && id <= 68)) return id;
    // These two kinds borrow the skeleton of folder 9; SetZombieIcon gives them a starting
    // animation of their own.
    if (id == 23 || id == 46) return 9;
    // Kinds 24 to 45 reuse folders 1 to 22 in order, so 30 gives 7.
    if (id >= 24 && id <= 45) return id - 23;
    // Kinds 54 to 60 reuse folders 47 to 53 in the same way, so 55 gives 48.
    if (id >= 54 && id <= 60) return id - 7;
    return 0;
}

}  // namespace

std::string GameUtils::QualityColorHex(int quality) {
    switch (quality) {
        case 1: return "#9196B8";
        case 2: return "#06D211";
        case 3: return "#047EFB";
        case 4: return "#EC42E5";
        case 5: return "#FF7E0C";
        case 6: return "#EC3838";
        default: return "#000000";
    }
}

std::string GameUtils::YongBingSpinePath(int dataId) {
    if (In(dataId, {3, 7, 8, 11})) return "Spine/YongBing/电磁专家/佣兵_SkeletonData";
    return "Spine/YongBing/炸弹人/佣兵_SkeletonData";
}

// The names are listed whole because their endings follow no pattern: kind 10 idles with "daiji4"
// but attacks with "gongji". Kinds 3, 7 and 8 have no folder prefix and differ by the attachment
// GameHelper sets.
Main::Fight::YongBingAnimNames GameUtils::YongBingAnimNames(int dataId) {
    switch (dataId) {
        case 1: return {"tou dan shou/daiji 1", "tou dan shou/yidong", "tou dan shou/gongji"};
        case 2: return {"dian biao shou/daiji", "dian biao shou/yidong", "dian biao shou/gongji"};
        case 3:
        case 7:
        case 8: return {"daiji", "yidong", "gongji"};
        case 4: return {"gong cheng shi/daiji", "gong cheng shi/yidong", "gong cheng shi/gongji"};
        case 5: return {"ji ta shou/daiji", "ji ta shou/yidong2", "ji ta shou/gongji"};
        case 6: return {"youtongtouzhishou/daiji3", "youtongtouzhishou/yidong3", "youtongtouzhishou/gongji"};
        case 9: return {"feng ying ci ke/daiji", "feng ying ci ke/yidong", "feng ying ci ke/gongji"};
        case 10: return {"jifengzhanshi/daiji4", "jifengzhanshi/yidong4", "jifengzhanshi/gongji"};
        case 11: return {"gui dao pao shou/daiji2", "gui dao pao shou/yidong2", "gui dao pao shou/gongji2"};
        case 12: return {"bing chui zhan shi/daiji5", "bing chui zhan shi/yidong5", "bing chui zhan shi/gongji3"};
        default: return {"daiji", "daiji", "daiji"};
    }
}

std::string GameUtils::ZombieSpinePath(int id) {
    const int folder = ZombieSpineFolder(id);
    if (folder == 0) return "Spine/Zombie/1/女僵尸拆分_SkeletonData";
    // Kind 30 has folder 7 and so gives "Spine/Zombie/7/僵尸猪_SkeletonData".
    return "Spine/Zombie/" + std::to_string(folder) + "/" + ZombieSpineFiles().at(folder) + "_SkeletonData";
}

int GameUtils::SkillTuZhiMaterialId(int skillId) { return RecordLookups::SkillTuZhiMaterialId(skillId); }

std::string GameUtils::LanName(const std::string& lanCode) {
    static const std::map<std::string, std::string> names = {
        {"zh", "简体中文"}, {"zhTw", "繁体中文"}, {"en", "English"},    {"ja", "日本語"},   {"han", "한국어"},
        {"fa", "Français"}, {"ew", "Русский"},    {"pty", "Português"}, {"xby", "Español"},
    };
    auto it = names.find(lanCode);
    return it == names.end() ? "Deutsch" : it->second;
}

std::string GameUtils::LvText(bool containDot) {
    std::string text = Base::Util::i18n::I18NTranslation::lanCode == "ew" ? "Ур" : "Lv";
    return containDot ? text + "." : text;
}

std::string GameUtils::QualityTextId(int quality) { return std::to_string(quality + 447); }

int GameUtils::EquipTuZhiMaterialId(int type) { return RecordLookups::EquipTuZhiMaterialId(type); }

std::string GameUtils::MaterialSpritePath(int materialId) { return "Material/" + std::to_string(materialId); }
std::string GameUtils::JingShiIconPath(int quality) { return "JingShi/" + std::to_string(quality); }
std::string GameUtils::JingShiZhuanShuIconPath(int quality) { return "JingShi/" + std::to_string(quality) + "z"; }
std::string GameUtils::JingShiSmallIconPath(int quality) { return "JingShi/" + std::to_string(quality) + "s"; }
std::string GameUtils::JingShiEquipIconPath(int equipType) { return "JingShi/equip" + std::to_string(equipType); }

// Kinds that share a skeleton are listed separately, such as 3 with 26 and 48 with 55; nothing
// here derives one id from the other.
bool GameUtils::ZombieIsRemoteAttack(int dataId) { return In(dataId, {3, 13, 21, 26, 36, 44, 48, 55, 64, 66, 67}); }

bool GameUtils::ZombieIsFly(int dataId) { return dataId == 1; }

void GameUtils::SetZombieBlack(eng::SkeletonAnimation& graphic, int dataId) {
    // A negative value means that the kind has no chosen moment and keeps the pose it has when its
    // time stops.
    float freezeAt = -1.0f;
    if (dataId == 5 || dataId == 28)
        freezeAt = 0.4f;
    else if (dataId == 18 || dataId == 41)
        freezeAt = 0.25f;
    else if (dataId == 20 || dataId == 43)
        freezeAt = 0.3f;
    // Giving the track the same start and end pins it to a single moment of the animation. With no
    // entry on track 0 this step is skipped, and the skeleton is still stopped and tinted.
    if (freezeAt >= 0.0f) {
        if (auto entry = graphic.Current(0)) {
            entry->AnimationStart = freezeAt;
            entry->AnimationEnd = freezeAt;
        }
    }
    graphic.TimeScale = 0.0f;
    graphic.Tint = eng::Color::Black();
}

GameUtils::ZombieIconLayout GameUtils::ZombieIcon(int dataId, float boxWidth, float showScale) {
    ZombieIconLayout layout;
    // A box 2 units wide gives 177 / 200 = 0.885. An empty box would divide by zero, so it keeps
    // scale 1.
    float a = boxWidth > 0.0f ? 177.0f / (boxWidth * 100.0f) : 1.0f;
    eng::Vector2 move;
    // The corrections per kind are added to the scale before showScale multiplies it. With the
    // 0.885 above, kind 3 gets 1.085, and a showScale of 0.5 then makes it 0.5425.
    if (In(dataId, {3, 26}))
        a += 0.2f;
    else if (In(dataId, {4, 27}))
        move.Y -= 30;
    else if (In(dataId, {5, 18, 20, 28, 41, 43}))
        move.Y -= 20;
    else if (In(dataId, {8, 31})) {
        move.X += 40;
        a -= 0.1f;
    } else if (In(dataId, {17, 40})) {
        move.Y -= 20;
        a -= 0.1f;
    } else if (In(dataId, {19, 42})) {
        move.Y -= 20;
        a += 0.1f;
    } else if (In(dataId, {21, 44})) {
        move.Y -= 20;
        a -= 0.07f;
    }
    // Zero, which SetZombieIcon passes for a kind without a table row, leaves the scale as it is.
    if (showScale > 0.0f) a *= showScale;
    layout.Scale = a;
    layout.Offset = move;
    return layout;
}

// Data, skin and animation are chosen before Initialize, and the bounds are read after it, because
// the scale depends on the width of the skeleton just built.
void GameUtils::SetZombieIcon(eng::SkeletonAnimation& graphic, int dataId) {
    graphic.SkeletonDataPath = ZombieSpinePath(dataId);
    if (In(dataId, {7, 30})) graphic.InitialSkin = "僵尸猪";
    if (In(dataId, {19, 42})) graphic.InitialSkin = "baozupo";
    if (In(dataId, {23, 46})) graphic.AnimationName = "touyidong";
    graphic.Initialize();
    const auto* zombie = Base::Util::TablesUtil::Tables().TbZombie().GetOrDefault(dataId);
    const auto layout = ZombieIcon(dataId, graphic.Bounds().Width(), zombie ? zombie->ShowScale : 0.0f);
    auto& transform = graphic.GetGameObject()->GetTransform();
    // The shift is relative to the graphic's present local position, so it adds up over calls,
    // whereas the scale is replaced.
    transform.SetLocalPosition(transform.LocalPosition() + eng::Vector3{layout.Offset.X, layout.Offset.Y, 0});
    transform.SetLocalScale({layout.Scale, layout.Scale, 0});
    if (zombie && zombie->Type == "2") graphic.Material = "Shader/SkeletonGraphicDefaultOutline";
}

const eng::AnimationClip* GameUtils::FindAnimationClip(const eng::SpriteAnimator& animator,
                                                       const std::string& clipName) {
    // The loop must bind by reference, as the address of the element itself is returned. The
    // pointer therefore holds only while the animator's clips stay in place. An empty clipName
    // matches the first clip.
    for (const auto& clip : animator.Clips)
        if (clip.Name.find(clipName) != std::string::npos) return &clip;
    return nullptr;
}

void GameUtils::UpdateYongBingPreview(eng::Transform& parent) {
    auto& record = GameRuntimeData::Instance();
    const char* children[] = {"YongBing1", "YongBing2"};
    const YongBingUpPosEnum places[] = {YongBingUpPosEnum::Left, YongBingUpPosEnum::Right};
    for (int i = 0; i < 2; ++i) {
        eng::Transform* child = parent.TryFind(children[i]);
        // A parent may have just one of the two children; the other is still updated.
        if (!child) continue;
        YongBingInstPtr placed;
        // The first mercenary recorded for the place wins, and null entries are passed over.
        for (const auto& y : record.YongBingInsts)
            if (y && y->UpPos == places[i]) {
                placed = y;
                break;
            }
        child->GetGameObject()->SetActive(placed != nullptr);
        if (!placed) continue;
        if (auto* skeleton = child->GetGameObject()->GetComponentInChildren<eng::SkeletonAnimation>(true))
            GameHelper::SetYongBingSkin(*skeleton, placed->Id);
    }
}

int GameUtils::SpeedUpCostZuanShi(int64_t remainSecond) { return RecordLookups::SpeedUpCostZuanShi(remainSecond); }

float GameUtils::ConvertPxToUnit(float px) { return px / (ReferencePixels / OrthographicSize()); }

// The cast drops the fraction: at an orthographic size of 10, 0.99 units are 115.83 pixels and
// give 115.
int GameUtils::ConvertUnitToPx(float unit) { return static_cast<int>(ReferencePixels / OrthographicSize() * unit); }

// The weights add up to 1; at t = 0.5 they are 0.25, 0.5 and 0.25. t is not clamped, so values
// outside 0 to 1 run past the end points.
eng::Vector2 GameUtils::Bezier(float t, const eng::Vector2& p0, const eng::Vector2& p1, const eng::Vector2& p2) {
    const float u = 1.0f - t;
    return p0 * (u * u) + p1 * (2.0f * u * t) + p2 * (t * t);
}

// From (0, 0) to (4, 0) the midpoint is (2, 0) and the result (2, 2). Swapping the points bends
// the path to the other side, giving (2, -2).
eng::Vector2 GameUtils::BezierControlPoint(const eng::Vector2& p0, const eng::Vector2& p1) {
    const eng::Vector2 mid = (p0 + p1) * 0.5f;
    const eng::Vector2 d = p1 - p0;
    // Left-hand normal scaled to half the length: (-d.y, d.x) / 2.
    return mid + eng::Vector2{-d.Y, d.X} * 0.5f;
}

std::optional<eng::Vector2> GameUtils::CalculateIntersection(const eng::Vector2& rayOrigin,
                                                             const eng::Vector2& rayDirection,
                                                             const eng::Vector2& segmentStart,
                                                             const eng::Vector2& segmentEnd, float minRayParam) {
    // Solves rayOrigin + d * t = segmentStart + e * u with cross products. A ray from (0, 0) along
    // (1, 0) and a segment from (2, -1) to (2, 1) give den 2, u 0.5 and t 2, so they meet at (2,
    // 0).
    const eng::Vector2 d = rayDirection;
    const eng::Vector2 e = segmentEnd - segmentStart;
    const eng::Vector2 s = segmentStart - rayOrigin;
    const float den = d.X * e.Y - d.Y * e.X;
    // No positive float is below denorm_min, so this catches a den of exactly zero: parallel
    // lines, or a direction or segment of no length. It must precede the divisions.
    if (std::fabs(den) < std::numeric_limits<float>::denorm_min()) return std::nullopt;
    const float u = (d.Y * s.X - d.X * s.Y) / den;
    const float t = (s.X * e.Y - s.Y * e.X) / den;
    // t counts lengths of rayDirection, so minRayParam is a distance only for a unit direction.
    // The separate test against 0 keeps hits behind the origin out even if minRayParam is
    // negative.
    if (t < 0.0f || t < minRayParam || u < 0.0f || u > 1.0f) return std::nullopt;
    return rayOrigin + d * t;
}

float GameUtils::CalculateIntersectionDepth(const eng::Bounds& b1, const eng::Bounds& b2) {
    const float dx = std::fabs(b1.Center.X - b2.Center.X), hx = b1.Extents.X + b2.Extents.X;
    const float dy = std::fabs(b1.Center.Y - b2.Center.Y), hy = b1.Extents.Y + b2.Extents.Y;
    const float dz = std::fabs(b1.Center.Z - b2.Center.Z), hz = b1.Extents.Z + b2.Extents.Z;
    if (dx > hx || dy > hy || dz > hz) return 0.0f;
    // Each term is zero or negative here, so a deeper overlap gives a lower value. Boxes with
    // extents of 1 whose centres are 1.5 apart on X alone give -0.5 - 2 - 2 = -4.5.
    return (dx - hx) + (dy - hy) + (dz - hz);
}

void GameUtils::PlayRandomDfy() {
    // The upper bound 7 is exclusive. Overlay is left off, so a line that is already playing is
    // not started a second time, though a different one may sound over it.
    Base::Util::AudioManager::PlayAudioEffect("戴夫语" + std::to_string(eng::Random::Shared().Range(2, 7)));
}

}  // namespace GM
