#pragma once
// Layout fixes for screen sizes, run before the first frame.
//   MatchScreen: scales a background up so that it covers the canvas. A user-interface image grows by
//   canvas width / own width when the canvas is relatively wider, else by the heights; a world sprite
//   narrower than the canvas (in pixels) grows by canvas width x match / sprite width. Never shrinks.
//   UIMatch: on a 904 x 2316 screen only, when isMatch is set: offsets (0, 0) and (0, 2766), the
//   canvas matches its width, and at the end of that frame the main camera's orthographic size
//   becomes the canvas height / 200 (logged with the canvas size).
//   IOSTopMatch: placed in templates, does nothing.
// Template kinds "MatchScreen" (field "MatchHeight": bool, unused), "UIMatch" ("IsMatch": bool),
// "IOSTopMatch".
#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/sched/Routine.h"

namespace eng {
class Canvas;
class TemplateFields;
}  // namespace eng

namespace GM {

// The root canvas above object, else the screen manager's canvas; null without either.
eng::Canvas* MatchCanvas(const eng::Component& self);

class MatchScreen : public eng::Component {
public:
    bool matchHeight = false;
    void LoadFields(eng::TemplateFields& fields);

protected:
    void Start() override;
};

class UIMatch : public eng::Component {
public:
    static constexpr float MatchScreenWidth = 904;
    static constexpr float MatchScreenHeight = 2316;
    static constexpr float MatchTop = 2766;

    bool isMatch = false;
    void LoadFields(eng::TemplateFields& fields);

protected:
    void Start() override;

private:
    eng::Routine FitCameraAtEndOfFrame();
};

class IOSTopMatch : public eng::Component {};

}  // namespace GM
