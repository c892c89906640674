#pragma once
// A skeleton's figure as the window draws it: every slot's attachment as a shape of its size and colour
// at its bone's pose, in slot order, moved by a stand-in motion of the current animation's kind and
// carried through the object's transform (so a flipped unit mirrors its figure). No SDL here.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/res/Color.h"
#include "engine/res/Shape.h"

namespace eng {
class SkeletonAnimation;
}

namespace win {

// Motion kinds told apart by the animation's name.
enum class Motion { None, Idle, Walk, Attack, Hit, Death, Effect };
Motion MotionOf(const std::string& animation);

struct FigurePart {
    std::string Slot;
    std::array<eng::Vector3, 4> Quad;  // lower-left, upper-left, upper-right, lower-right
    eng::Color Tint;                   // attachment x slot (not the skeleton's), with the motion's flash and fade
    eng::Shape Outline = eng::Shape::Auto;
};

struct Figure {
    std::vector<FigurePart> Parts;
    std::string Animation;  // current animation of track 0, or empty
    eng::Vector3 Centre;    // middle of the figure's bounds, for a label
};

// The figure now, driven by the tracks' own time (a held or paused skeleton holds its pose). unitScale
// turns skeleton units into the object's space (1 in the world, 100 on a canvas). A slot showing an
// attachment that is missing or has no size, and an animation the data lacks, draw nothing for that
// part and are logged once per skeleton data.
Figure PoseFigure(const eng::SkeletonAnimation& skeleton, float unitScale);

}  // namespace win
