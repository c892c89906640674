#pragma once
// Shared helpers: random draws, aiming geometry, screen corners, colours and percentage texts.
// Random draws use the engine's shared generator unless said otherwise. Main thread only.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Vector.h"
#include "engine/res/Color.h"

namespace eng {
class Transform;
class Image;
class RectTransform;
}  // namespace eng

namespace GM {

class MyUtil {
public:
    // ---- Random draws ----

    // One element picked with probability weight / total weight; the default of T when no weight is
    // positive. The draw is in [0, total), and rounding never leaves it without a pick.
    template <class T, class WeightGetter>
    static T RandomByWeight(const std::vector<T>& list, WeightGetter weightGetter);

    // typeCount shares summing to distributionCount (when positive); earlier kinds tend to take more.
    static std::vector<int> RandomDistribution(int typeCount, int distributionCount);
    // As RandomDistribution over what is left after typeMinCount per kind, then typeMinCount added to
    // each share (so a total below the minimums still gives the minimums).
    static std::vector<int> RandomDistributionMinGuarantee(int typeCount, int typeMinCount, int distributionCount);
    // The same, drawn from random (a battle's own generator).
    static std::vector<int> RandomDistributionMinGuarantee(int typeCount, int typeMinCount, int distributionCount,
                                                           eng::Random& random);
    // distributionCount picks with replacement; element -> times picked.
    template <class T>
    static std::map<T, int> RandomDistribution2(const std::vector<T>& list, int distributionCount);
    // Up to count distinct positions of the sequence, in draw order; the input is not changed.
    template <class Sequence>
    static std::vector<typename Sequence::value_type> RandomElements(const Sequence& list, int count);
    // Fisher-Yates from the end with a private generator seeded by the device clock's millisecond.
    template <class T>
    static void Shuffle(std::vector<T>& list);
    template <class T>
    static void Shuffle(std::basic_string<T>& list);

    // A point `offset` world units outside a random edge of the visible area.
    static eng::Vector2 RandomPosOutScreen(float offset);

    // ---- Geometry (degrees, counter-clockwise, x right and y up) ----

    // Rotation that points a picture drawn pointing up / down / right from fromPos towards targetPos.
    static float RotationUpPic(const eng::Vector3& targetPos, const eng::Vector3& fromPos);
    static float RotationDownPic(const eng::Vector3& targetPos, const eng::Vector3& fromPos);
    static float RotationRightPic(const eng::Vector3& targetPos, const eng::Vector3& fromPos);
    // point turned by angle about pivot in the x-y plane; z unchanged.
    static eng::Vector3 RotatePointAroundPivot(const eng::Vector3& point, const eng::Vector3& pivot, float angle);
    // direction turned by angle.
    static eng::Vector2 Rotate(const eng::Vector2& direction, float angle);
    // num directions fanned around direction, most counter-clockwise first ([direction] when num <= 1).
    static std::vector<eng::Vector2> ShootDirections(const eng::Vector2& direction, int num, float angle);
    // Calls directionAction num times with d, +a, -a, +2a, -2a ... (no call when num <= 0).
    static void Shoot(const eng::Vector2& direction, int num, float angle,
                      const std::function<void(const eng::Vector2&)>& directionAction);
    // World corners of the main camera's view: viewport (0, 0) and (1, 1).
    static eng::Vector3 ScreenLeftBottomWorldPoint();
    static eng::Vector3 ScreenRightTopWorldPoint();

    // ---- User interface and text ----

    // Size that fits a picture of spriteSize into parentWidth: the longer side becomes parentWidth and
    // the other keeps the aspect ratio (the sizing rule of ImageFitParent).
    static eng::Vector2 FitParentSize(const eng::Vector2& spriteSize, float parentWidth);
    // Sizes the image's rectangle by FitParentSize to its sprite; parentWidth 0 takes the width of the
    // parent's rectangle. Without a sprite nothing changes.
    static void ImageFitParent(eng::Image& image, float parentWidth);
    // Sets one coordinate of the anchored position, keeping the other.
    static void SetAnchoredPositionX(eng::RectTransform& rect, float x);
    static void SetAnchoredPositionY(eng::RectTransform& rect, float y);
    // Destroys every child object of transform (at the end of the frame).
    static void ClearChild(eng::Transform& transform);
    // "#RRGGBB", "#RRGGBBAA" or an HTML colour name; (0, 0, 0, 0) when it does not parse.
    static eng::Color ParseColor(const std::string& hex);
    // "<color=hexColor>s</color>".
    static std::string WrapColor(const std::string& s, const std::string& hexColor);
    // Fraction as a whole percentage, ties to even: 0.125 -> "12%", 0.375 -> "38%".
    static std::string ToPercentShow(float percent);
    // "25%" -> 0.25; text that is not a number logs "Invalid percentage format: ..." and gives 0.
    static float PercentShowToFloat(const std::string& percent);
    // True when the device has any network interface up besides loopback.
    static bool CheckNetworkReachability();

private:
    // Unit draw in [0, 1) from the shared generator.
    static float UnitBelowOne();
};

template <class T, class WeightGetter>
T MyUtil::RandomByWeight(const std::vector<T>& list, WeightGetter weightGetter) {
    float total = 0.0f;
    for (const T& e : list) total += weightGetter(e);
    if (!(total > 0.0f)) return T{};
    float r = total * UnitBelowOne();
    const T* lastPositive = nullptr;
    for (const T& e : list) {
        const float w = weightGetter(e);
        if (w > 0.0f) lastPositive = &e;
        if (r < w) return e;
        r -= w;
    }
    // Float rounding of the running remainder: the draw belongs to the last positive weight.
    return lastPositive != nullptr ? *lastPositive : T{};
}

template <class T>
std::map<T, int> MyUtil::RandomDistribution2(const std::vector<T>& list, int distributionCount) {
    std::map<T, int> counts;
    if (list.empty()) return counts;
    for (int i = 0; i < distributionCount; ++i) {
        ++counts[list[eng::Random::Shared().Range(0, static_cast<int>(list.size()))]];
    }
    return counts;
}

template <class Sequence>
std::vector<typename Sequence::value_type> MyUtil::RandomElements(const Sequence& list, int count) {
    std::vector<typename Sequence::value_type> work(list.begin(), list.end());
    std::vector<typename Sequence::value_type> result;
    for (int i = 0; i < count && !work.empty(); ++i) {
        const int index = eng::Random::Shared().Range(0, static_cast<int>(work.size()));
        result.push_back(work[index]);
        work.erase(work.begin() + index);
    }
    return result;
}

namespace detail {
uint64_t ShuffleSeed();
}

template <class T>
void MyUtil::Shuffle(std::vector<T>& list) {
    eng::Random random(detail::ShuffleSeed());
    for (int n = static_cast<int>(list.size()); n > 1;) {
        const int k = random.Range(0, n);
        --n;
        std::swap(list[k], list[n]);
    }
}

template <class T>
void MyUtil::Shuffle(std::basic_string<T>& list) {
    eng::Random random(detail::ShuffleSeed());
    for (int n = static_cast<int>(list.size()); n > 1;) {
        const int k = random.Range(0, n);
        --n;
        std::swap(list[k], list[n]);
    }
}

}  // namespace GM
