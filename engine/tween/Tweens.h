#pragma once
// Making tweens, and the registry of running tweens (kill or complete by target, pause, counts).
// Tweens of an object's placement have that GameObject as target and stop when it is destroyed.
// Durations below 0 count as 0 (the tween ends on its first step). The default ease is DefaultEase.
#include <functional>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/res/Color.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace eng {

class GameObject;
class Transform;
class SkeletonAnimation;
class SpriteRenderer;
class WorldText;

// Fast turns the short way round (at most 180 degrees); FastBeyond360 turns to the exact angle given,
// so 2880 makes eight full turns.
enum class RotateMode { Fast, FastBeyond360 };

class Tweens {
public:
    // Placement (world or local position, one axis of it, local scale, rotation about the view axis).
    static TweenPtr Move(GameObject* object, const Vector3& to, float duration);
    static TweenPtr MoveX(GameObject* object, float to, float duration);
    static TweenPtr MoveY(GameObject* object, float to, float duration);
    static TweenPtr LocalMove(GameObject* object, const Vector3& to, float duration);
    static TweenPtr LocalMoveX(GameObject* object, float to, float duration);
    static TweenPtr LocalMoveY(GameObject* object, float to, float duration);
    static TweenPtr Scale(GameObject* object, const Vector3& to, float duration);
    static TweenPtr Scale(GameObject* object, float to, float duration);
    static TweenPtr Rotate(GameObject* object, float degrees, float duration, RotateMode mode = RotateMode::Fast);
    static TweenPtr LocalRotate(GameObject* object, float degrees, float duration, RotateMode mode = RotateMode::Fast);
    // Shakes the local position around where it starts and ends there: vibrato moves per second, each
    // turning by 180 +- up to randomness degrees, strength world units (fading to 0 with fadeOut);
    // snapping rounds to whole units. Linear ease.
    static TweenPtr ShakePosition(GameObject* object, float duration, float strength, int vibrato = 10,
                                  float randomness = 90, bool snapping = false, bool fadeOut = true);

    // Colour and alpha of a skeleton's tint.
    static TweenPtr ColorTo(SkeletonAnimation& skeleton, const Color& to, float duration);
    static TweenPtr FadeTo(SkeletonAnimation& skeleton, float alpha, float duration);
    // Colour and alpha of a sprite, and of a world text; the component is the target.
    static TweenPtr ColorTo(SpriteRenderer& sprite, const Color& to, float duration);
    static TweenPtr FadeTo(SpriteRenderer& sprite, float alpha, float duration);
    static TweenPtr ColorTo(WorldText& text, const Color& to, float duration);
    static TweenPtr FadeTo(WorldText& text, float alpha, float duration);
    // Colour and alpha of anything with a colour; target is the key and the lifetime.
    static TweenPtr ColorTo(Object* target, std::function<Color()> get, std::function<void(const Color&)> set,
                            const Color& to, float duration);
    static TweenPtr FadeTo(Object* target, std::function<Color()> get, std::function<void(const Color&)> set,
                           float alpha, float duration);

    // A plain value from from to to; onStep gets the value at every step.
    static TweenPtr Value(float from, float to, float duration, std::function<void(float)> onStep);
    // A value read once at the start and written at every step.
    static TweenPtr To(std::function<float()> get, std::function<void(float)> set, float to, float duration);
    static TweenPtr To(std::function<Vector3()> get, std::function<void(const Vector3&)> set, const Vector3& to,
                       float duration);

    static SequencePtr NewSequence();
    // Registers a tween made elsewhere (for custom Tween subclasses); returns it.
    static TweenPtr Add(TweenPtr tween);

    // Kills every running tween (not those inside sequences) whose target is target; with complete,
    // each first jumps to its end. Returns how many were killed. A Transform means its GameObject; a
    // game object's tweens are not its components' (see TweenTarget).
    static int Kill(TweenTarget target, bool complete = false);
    // Completes (and so ends) every running tween of target; returns how many.
    static int Complete(TweenTarget target);
    static void Pause(TweenTarget target);
    static void Play(TweenTarget target);
    static bool IsTweening(TweenTarget target);
    static std::vector<TweenPtr> TweensOf(TweenTarget target);
    static void KillAll(bool complete = false);
    // Running tweens (sequences count once; their children not).
    static int ActiveCount();

    // Frame loop: advances every running tween by its clock's seconds.
    static void Update(float scaledSeconds, float unscaledSeconds);
};

}  // namespace eng
