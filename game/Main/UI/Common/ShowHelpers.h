#pragma once
// Small show/hide helpers placed on templates.
//   DisableShow: shows `show` exactly while the button on its object (or a parent) is not interactable.
//   ToggleOnHide: shows `hide` exactly while the toggle on its object is off, and `show` exactly while it is on.
//   ImageHover: shows the child "Hover" while the pointer is over the object.
//   BlinkTip: hides its object 0.5 s after each time it is shown.
// Template fields: "Show" / "Hide", the shown object's path under this object (ToggleOnHide takes either or both).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/input/PointerEvents.h"
#include "engine/res/TemplateFields.h"

namespace eng {
class Button;
}

namespace GM {

class DisableShow : public eng::Component {
public:
    eng::Handle<eng::GameObject> show;
    void LoadFields(eng::TemplateFields& fields) { fields.Get("Show", _showPath); }

protected:
    void Start() override;
    void Update() override;

private:
    eng::Handle<eng::Button> _button;
    bool _interactable = false;
    std::string _showPath;
};

class ToggleOnHide : public eng::Component {
public:
    eng::Handle<eng::GameObject> hide;
    eng::Handle<eng::GameObject> show;
    void LoadFields(eng::TemplateFields& fields) {
        fields.Get("Hide", _hidePath);
        fields.Get("Show", _showPath);
    }

protected:
    void Start() override;

private:
    std::string _hidePath;
    std::string _showPath;
};

class ImageHover : public eng::Component, public eng::IPointerEnterHandler, public eng::IPointerExitHandler {
public:
    void OnPointerEnter(eng::PointerEventData& e) override;
    void OnPointerExit(eng::PointerEventData& e) override;

private:
    void SetHover(bool on);
};

class BlinkTip : public eng::Component {
public:
    static constexpr float ShowSeconds = 0.5f;
    void Hide();

protected:
    void OnEnable() override;
};

}  // namespace GM
