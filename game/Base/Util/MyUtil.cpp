/*
 * Provides random shares, aiming angles, view corners, colour and percentage texts, and a network
 * check. The functions keep no state of their own, but the draws advance the engine's shared
 * generator unless the caller passes one in. Angles are exchanged in degrees and become radians
 * only inside Rotate, on which the pivot and fan helpers build. The view corners come from fixed
 * constants, so they do not follow a camera that moves or zooms.
 */
#include "Base/Util/MyUtil.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"

namespace GM {
namespace {

constexpr float kRadToDeg = 57.29578f;
constexpr float kDegToRad = 0.017453292f;

// The main camera's view: orthographic size 11.7 on a 1080 x 2340 portrait screen, centred on the origin.
constexpr float kViewHalfHeight = 11.7f;
// 11.7 * 1080 / 2340 = 5.4, so the view spans 10.8 by 23.4 world units.
constexpr float kViewHalfWidth = kViewHalfHeight * 1080.0f / 2340.0f;

// Gives 0 for a target to the right, 90 for one straight above and -90 for one straight below.
float FacingAngle(const eng::Vector3& target, const eng::Vector3& from) {
    return std::atan2(target.Y - from.Y, target.X - from.X) * kRadToDeg;
}

// HTML colour names the engine accepts.
const std::pair<const char*, eng::Color> kNamedColors[] = {
    {"red", {1, 0, 0, 1}},
    {"cyan", {0, 1, 1, 1}},
    {"blue", {0, 0, 1, 1}},
    {"darkblue", {0, 0, 160.0f / 255, 1}},
    {"lightblue", {173.0f / 255, 216.0f / 255, 230.0f / 255, 1}},
    {"purple", {128.0f / 255, 0, 128.0f / 255, 1}},
    {"yellow", {1, 1, 0, 1}},
    {"lime", {0, 1, 0, 1}},
    {"fuchsia", {1, 0, 1, 1}},
    {"magenta", {1, 0, 1, 1}},
    {"white", {1, 1, 1, 1}},
    {"silver", {192.0f / 255, 192.0f / 255, 192.0f / 255, 1}},
    {"grey", {128.0f / 255, 128.0f / 255, 128.0f / 255, 1}},
    {"gray", {128.0f / 255, 128.0f / 255, 128.0f / 255, 1}},
    {"black", {0, 0, 0, 1}},
    {"orange", {1, 165.0f / 255, 0, 1}},
    {"brown", {165.0f / 255, 42.0f / 255, 42.0f / 255, 1}},
    {"maroon", {128.0f / 255, 0, 0, 1}},
    {"green", {0, 128.0f / 255, 0, 1}},
    {"olive", {128.0f / 255, 128.0f / 255, 0, 1}},
    {"navy", {0, 0, 128.0f / 255, 1}},
    {"teal", {0, 128.0f / 255, 128.0f / 255, 1}},
    {"aqua", {0, 1, 1, 1}},
};

// The result is a view into the caller's characters, which must outlive it. The casts are needed
// because isspace is undefined for negative char values.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

}  // namespace

namespace detail {
uint64_t ShuffleSeed() { return static_cast<uint64_t>(eng::Clock::NowMs() % 1000); }
}  // namespace detail

// The shift keeps the top 24 bits of a 64-bit draw, which a float holds exactly. The largest
// result is 16777215 / 16777216, so rounding cannot reach 1.
float MyUtil::UnitBelowOne() { return static_cast<float>(eng::Random::Shared().Next() >> 40) / 16777216.0f; }

std::vector<int> MyUtil::RandomDistribution(int typeCount, int distributionCount) {
    std::vector<int> shares;
    if (typeCount <= 0) return shares;
    int remaining = distributionCount;
    for (int i = 0; i < typeCount; ++i) {
        int share = 0;
        // The last kind takes whatever is left, which makes the shares add up to the total. For 10
        // over three kinds, draws of 4 and 3 give 4, 3, 3. Once nothing remains, later kinds get
        // 0.
        if (remaining > 0) share = (i == typeCount - 1) ? remaining : eng::Random::Shared().Range(1, remaining);
        remaining -= share;
        shares.push_back(share);
    }
    return shares;
}

std::vector<int> MyUtil::RandomDistributionMinGuarantee(int typeCount, int typeMinCount, int distributionCount) {
    return RandomDistributionMinGuarantee(typeCount, typeMinCount, distributionCount, eng::Random::Shared());
}

std::vector<int> MyUtil::RandomDistributionMinGuarantee(int typeCount, int typeMinCount, int distributionCount,
                                                        eng::Random& random) {
    std::vector<int> shares;
    if (typeCount <= 0) return shares;
    // The 64-bit product keeps large counts from overflowing before the clamp. With 3 kinds, a
    // minimum of 2 and a total of 10, the rest is 4; draws of 1 and 2 leave 1, and the shares
    // become 3, 4, 3.
    int64_t rest = int64_t(distributionCount) - int64_t(typeCount) * typeMinCount;
    int remaining = static_cast<int>(std::clamp<int64_t>(rest, INT32_MIN, INT32_MAX));
    for (int i = 0; i < typeCount; ++i) {
        int share = 0;
        if (remaining > 0) share = (i == typeCount - 1) ? remaining : random.Range(0, remaining);
        remaining -= share;
        shares.push_back(share + typeMinCount);
    }
    return shares;
}

eng::Vector2 MyUtil::RandomPosOutScreen(float offset) {
    const eng::Vector3 rt = ScreenRightTopWorldPoint();
    const eng::Vector3 lb = ScreenLeftBottomWorldPoint();
    eng::Random& random = eng::Random::Shared();
    // The edge is drawn first, without regard to its length, and then the position along it: 0 is
    // above, 1 below, 2 left and 3 right.
    switch (random.Range(0, 4)) {
        case 0: return {random.Range(lb.X, rt.X), rt.Y + offset};
        case 1: return {random.Range(lb.X, rt.X), lb.Y - offset};
        case 2: return {lb.X - offset, random.Range(lb.Y, rt.Y)};
        default: return {rt.X + offset, random.Range(lb.Y, rt.Y)};
    }
}

float MyUtil::RotationUpPic(const eng::Vector3& targetPos, const eng::Vector3& fromPos) {
    // A picture drawn upwards already points at 90 degrees, so that much is taken off: a target
    // straight above gives 0.
    return FacingAngle(targetPos, fromPos) - 90.0f;
}

float MyUtil::RotationDownPic(const eng::Vector3& targetPos, const eng::Vector3& fromPos) {
    // A picture drawn downwards rests at -90 degrees, so a target straight below gives -90 + 90 =
    // 0.
    return FacingAngle(targetPos, fromPos) + 90.0f;
}

float MyUtil::RotationRightPic(const eng::Vector3& targetPos, const eng::Vector3& fromPos) {
    return FacingAngle(targetPos, fromPos);
}

eng::Vector2 MyUtil::Rotate(const eng::Vector2& direction, float angle) {
    const float c = std::cos(angle * kDegToRad);
    const float s = std::sin(angle * kDegToRad);
    // Standard plane rotation, which keeps the length apart from rounding: (1, 0) turned by 90
    // becomes about (0, 1).
    return {direction.X * c - direction.Y * s, direction.X * s + direction.Y * c};
}

eng::Vector3 MyUtil::RotatePointAroundPivot(const eng::Vector3& point, const eng::Vector3& pivot, float angle) {
    // Rotate turns about the origin, so the offset from the pivot is turned and the pivot added
    // back.
    const eng::Vector2 turned = Rotate((point - pivot).XY(), angle);
    return {pivot.X + turned.X, pivot.Y + turned.Y, point.Z};
}

std::vector<eng::Vector2> MyUtil::ShootDirections(const eng::Vector2& direction, int num, float angle) {
    std::vector<eng::Vector2> list{direction};
    eng::Vector2 left = direction;
    eng::Vector2 right = direction;
    // Left and right accumulate their turns and grow the list at opposite ends, which keeps it in
    // angular order. With num 4 and angle 10 the list is +20, +10, 0, -10 degrees from the
    // direction.
    for (int i = 0; i < num - 1; ++i) {
        if (i % 2 == 0) {
            left = Rotate(left, angle);
            list.insert(list.begin(), left);
        } else {
            right = Rotate(right, -angle);
            list.push_back(right);
        }
    }
    return list;
}

void MyUtil::Shoot(const eng::Vector2& direction, int num, float angle,
                   const std::function<void(const eng::Vector2&)>& directionAction) {
    for (int k = 0; k < num; ++k) {
        if (k == 0) {
            directionAction(direction);
        } else if (k % 2 == 1) {
            // Each turn starts from the original direction, so rounding does not build up. The
            // integer division pairs the calls: k = 1 and 2 use one angle, 3 and 4 use two.
            directionAction(Rotate(direction, float((k + 1) / 2) * angle));
        } else {
            directionAction(Rotate(direction, -float(k / 2) * angle));
        }
    }
}

eng::Vector3 MyUtil::ScreenLeftBottomWorldPoint() { return {-kViewHalfWidth, -kViewHalfHeight, 0}; }

eng::Vector3 MyUtil::ScreenRightTopWorldPoint() { return {kViewHalfWidth, kViewHalfHeight, 0}; }

eng::Vector2 MyUtil::FitParentSize(const eng::Vector2& spriteSize, float parentWidth) {
    // Guards the divisions below; a sprite without area gets a square.
    if (spriteSize.X <= 0.0f || spriteSize.Y <= 0.0f) return {parentWidth, parentWidth};
    // With parentWidth 50, a 200 x 100 sprite gives 50 x 25 and a 100 x 200 one gives 25 x 50.
    // Equal sides fall to the last return and give a square.
    if (spriteSize.X > spriteSize.Y) return {parentWidth, parentWidth * spriteSize.Y / spriteSize.X};
    return {parentWidth * spriteSize.X / spriteSize.Y, parentWidth};
}

void MyUtil::ClearChild(eng::Transform& transform) {
    // Destruction happens at the end of the frame, so the child list holds still while we walk it.
    for (int i = 0; i < transform.ChildCount(); ++i) {
        if (eng::Transform* child = transform.GetChild(i)) eng::Object::Destroy(child->GetGameObject());
    }
}

eng::Color MyUtil::ParseColor(const std::string& hex) {
    const std::string_view text = Trim(hex);
    // A leading # commits the text to the hex parser; if that fails, the names are not tried.
    if (!text.empty() && text.front() == '#') {
        if (auto color = eng::Color::FromHex(text)) return *color;
        return eng::Color::Clear();
    }
    std::string lower(text);
    // The table holds lower-case names, so lowering the input makes the match ignore case.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const auto& [name, color] : kNamedColors) {
        if (lower == name) return color;
    }
    return eng::Color::Clear();
}

std::string MyUtil::WrapColor(const std::string& s, const std::string& hexColor) {
    return "<color=" + hexColor + ">" + s + "</color>";
}

std::string MyUtil::ToPercentShow(float percent) {
    const float p = percent * 100.0f;
    if (!std::isfinite(p)) return "0%";
    const double rounded = std::nearbyint(double(p));  // ties to even in the default rounding mode
    // The largest finite float has 39 digits, so the sign, the percent sign and the terminator fit
    // as well.
    char buffer[64];
    // A fraction of -0.001 rounds to negative zero, which would print as "-0%"; it compares equal
    // to 0.0 and is replaced by plain zero.
    std::snprintf(buffer, sizeof buffer, "%.0f%%", rounded == 0.0 ? 0.0 : rounded);
    return buffer;
}

float MyUtil::PercentShowToFloat(const std::string& percent) {
    std::string text;
    for (char c : percent) {
        // Percent signs are dropped wherever they stand, so "25" and "25%" read alike.
        if (c != '%') text += c;
    }
    std::string_view number = Trim(text);
    // from_chars accepts a leading minus but not a plus.
    if (!number.empty() && number.front() == '+') number.remove_prefix(1);
    float value = 0.0f;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The whole text must be consumed, because from_chars would read "25abc" as 25. It also
    // accepts "inf" and "nan", which the isfinite test turns away.
    if (number.empty() || error != std::errc() || end != number.data() + number.size() || !std::isfinite(value)) {
        eng::Log::Error("Invalid percentage format: " + text);
        return 0.0f;
    }
    return value / 100.0f;
}

bool MyUtil::CheckNetworkReachability() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool reachable = false;
    for (ifaddrs* a = list; a != nullptr && !reachable; a = a->ifa_next) {
        const unsigned flags = a->ifa_flags;
        // Only the state of local interfaces is examined and nothing is sent, so true does not
        // mean that a remote host answers. The first match ends the loop.
        reachable = a->ifa_addr != nullptr && (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    // getifaddrs allocated the list, so it is released whether or not a match was found.
    freeifaddrs(list);
    return reachable;
}

}  // namespace GM
