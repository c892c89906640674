#pragma once
// Controls: canvas groups, masks, buttons, toggles and toggle groups.
//
// Template kinds and fields:
//   "CanvasGroup": "Alpha": 0..1, "Interactable": bool, "BlocksRaycasts": bool, "IgnoreParentGroups": bool
//   "Mask": "ShowMaskGraphic": bool (true)
//   "Button": "Interactable": bool
//   "Toggle": "Interactable", "IsOn": bool, "InGroup": bool (joins the nearest toggle group above it),
//             "Graphic": child path of the mark shown while on
//   "ToggleGroup": "AllowSwitchOff": bool
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class Graphic;
class TemplateFields;
class ToggleGroup;

// Alpha and pointer rules for a subtree.
class CanvasGroup : public Component {
public:
    float Alpha = 1;
    // False: controls below it are not interactable.
    bool Interactable = true;
    // False: graphics below it do not take pointer events.
    bool BlocksRaycasts = true;
    // Groups above this one do not count for its subtree.
    bool IgnoreParentGroups = false;
    void LoadFields(TemplateFields& fields);

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<CanvasGroup>(*this); }
};

// Clips the drawing and the pointer events of its descendants to its rectangle.
class Mask : public Component {
public:
    // Draw the graphic on the mask's own object.
    bool ShowMaskGraphic = true;
    void LoadFields(TemplateFields& fields);

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Mask>(*this); }
};

// A control that can be switched off. Pointer events still reach it and its object's other handlers.
// It takes the press itself, so a press-handling ancestor (a screen's own listener) cannot take the
// press away from the control's click.
class Selectable : public Component, public IPointerDownHandler {
public:
    void OnPointerDown(PointerEventData&) override {}
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool on) { _interactable = on; }
    // Interactable, enabled and no canvas group above it forbids interaction.
    bool IsInteractable() const;

protected:
    void LoadSelectableFields(TemplateFields& fields);
    bool _interactable = true;
};

class Button : public Selectable, public IPointerClickHandler {
public:
    // Raised by a click while interactable.
    UiEvent<> OnClick;
    void OnPointerClick(PointerEventData& e) override;
    void LoadFields(TemplateFields& fields) { LoadSelectableFields(fields); }

protected:
    std::unique_ptr<Component> Clone() const override;
};

class Toggle : public Selectable, public IPointerClickHandler {
public:
    // Raised with the new value whenever it changes (not by SetIsOnWithoutNotify).
    UiEvent<bool> OnValueChanged;
    // Shown (enabled) while on.
    Handle<Graphic> Mark;

    bool IsOn() const { return _isOn; }
    // In a group that does not allow switching off, the last toggle on stays on.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    ToggleGroup* Group() const { return _group.Get(); }
    // Joins group (null: none); joining while on turns the group's other toggles off.
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& e) override;
    void LoadFields(TemplateFields& fields);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    std::unique_ptr<Component> Clone() const override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowMark();
    bool _isOn = false;
    bool _joinParentGroup = false;
    std::string _markPath;  // of a template's mark, so that copies find their own
    Handle<ToggleGroup> _group;
};

class ToggleGroup : public Component {
public:
    bool AllowSwitchOff = false;
    // Toggles of the group that are on, in the order they joined.
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    bool AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }
    // Turns every other toggle of the group off (toggle turned on).
    void NotifyToggleOn(Toggle& toggle, bool notify = true);
    void SetAllTogglesOff(bool notify = true);
    void LoadFields(TemplateFields& fields);

protected:
    std::unique_ptr<Component> Clone() const override;

private:
    friend class Toggle;
    void Register(Toggle& t);
    void Unregister(Toggle& t);
    std::vector<Handle<Toggle>> _toggles;
};

}  // namespace eng
