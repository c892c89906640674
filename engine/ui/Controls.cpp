/*
 * Implements the rules of interactive controls: whether a control accepts input, and how toggles
 * in a group exclude one another. Clicks pass through IsInteractable before they raise an event or
 * flip a toggle. Toggle changes made by callers go through Toggle::Set, which asks the group
 * whether switching off is allowed and has it turn the others off. A group knows its toggles only
 * through the handles they register when enabled and remove when disabled.
 */
#include "engine/ui/Controls.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/res/TemplateFields.h"
#include "engine/ui/Graphic.h"

namespace eng {

void CanvasGroup::LoadFields(TemplateFields& fields) {
    fields.Get("Alpha", Alpha);
    fields.Get("Interactable", Interactable);
    fields.Get("BlocksRaycasts", BlocksRaycasts);
    fields.Get("IgnoreParentGroups", IgnoreParentGroups);
}

void Mask::LoadFields(TemplateFields& fields) { fields.Get("ShowMaskGraphic", ShowMaskGraphic); }

bool Selectable::IsInteractable() const {
    if (!_interactable || !IsActiveAndEnabled()) return false;
    // Starts at the control's own object, so a group placed beside the control counts too.
    for (const Transform* t = &GetTransform(); t; t = t->Parent()) {
        bool ignoreParents = false;
        for (auto* g : t->GetGameObject()->GetComponents<CanvasGroup>()) {
            if (!g->Enabled()) continue;
            if (!g->Interactable) return false;
            // Stops the walk only after every group on this object has been checked, so a sibling
            // group can still forbid interaction.
            ignoreParents = ignoreParents || g->IgnoreParentGroups;
        }
        if (ignoreParents) break;
    }
    return true;
}

void Selectable::LoadSelectableFields(TemplateFields& fields) { fields.Get("Interactable", _interactable); }

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) OnClick.Invoke();
}

std::unique_ptr<Component> Button::Clone() const {
    // Listeners of OnClick are not carried over to the copy.
    auto b = std::make_unique<Button>();
    b->_interactable = _interactable;
    return b;
}

void Toggle::Set(bool on, bool notify) {
    ToggleGroup* group = _group.Get();
    // Changed while its object turns active, before its own OnEnable joined it to the group (a parent's
    // OnEnable runs first): it joins now, so that the group's rules see it.
    if (group && IsActiveAndEnabled()) group->Register(*this);
    // Refuses to switch off the last toggle that is on: if A alone is on, clicking A returns here
    // with no event and its mark still shown. An inactive toggle is exempt.
    if (!on && _isOn && group && !group->AllowSwitchOff && IsActiveAndEnabled()) {
        bool othersOn = false;
        for (Toggle* t : group->ActiveToggles()) othersOn = othersOn || t != this;
        if (!othersOn) return;
    }
    if (on == _isOn) return;
    // The state changes before any listener runs, so listeners see the new value. The other
    // toggles go off next, and their events come before this toggle's own.
    _isOn = on;
    ShowMark();
    if (on && group && IsActiveAndEnabled()) group->NotifyToggleOn(*this, notify);
    if (notify) OnValueChanged.Invoke(on);
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::ShowMark() {
    if (Graphic* g = Mark.Get()) g->SetEnabled(_isOn);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = _group.Get()) old->Unregister(*this);
    _group = group;
    // An inactive toggle only remembers the group here; OnEnable registers it later.
    if (group && IsActiveAndEnabled()) {
        group->Register(*this);
        if (_isOn) group->NotifyToggleOn(*this);
    }
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) SetIsOn(!_isOn);
}

void Toggle::Awake() {
    // A mark already assigned by code wins over the template's path.
    if (!Mark && !_markPath.empty()) {
        Transform* t = GetTransform().TryFind(_markPath);
        Mark = t ? t->GetGameObject()->GetComponent<Graphic>() : nullptr;
        if (!Mark) Log::Warning("Toggle " + GetGameObject()->Name() + ": no graphic at \"" + _markPath + "\"");
    }
    if (_joinParentGroup && !_group) {
        for (const Transform* t = GetTransform().Parent(); t; t = t->Parent())
            if (auto* g = t->GetGameObject()->GetComponent<ToggleGroup>()) {
                _group = g;
                break;
            }
    }
    ShowMark();
}

// Joins silently, without change events. If A and B both load as on, A enables first and B then
// turns it off, leaving B.
void Toggle::OnEnable() {
    if (ToggleGroup* g = _group.Get()) {
        g->Register(*this);
        if (_isOn) g->NotifyToggleOn(*this, false);
    }
}

void Toggle::OnDisable() {
    // The on state is kept, so a toggle enabled again while on turns the others off.
    if (ToggleGroup* g = _group.Get()) g->Unregister(*this);
}

std::unique_ptr<Component> Toggle::Clone() const {
    // The handles to the mark and group are left out, since they point into the original's tree;
    // Awake looks them up again from the path and the flag.
    auto t = std::make_unique<Toggle>();
    t->_interactable = _interactable;
    t->_isOn = _isOn;
    t->_joinParentGroup = _joinParentGroup;
    t->_markPath = _markPath;
    return t;
}

void Toggle::LoadFields(TemplateFields& fields) {
    LoadSelectableFields(fields);
    fields.Get("IsOn", _isOn);
    fields.Get("InGroup", _joinParentGroup);
    Transform* mark = nullptr;
    // The mark's graphic may not be added yet (children's components come later): found on waking.
    if (fields.GetChild("Graphic", mark)) fields.Get("Graphic", _markPath);
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const auto& h : _toggles)
        if (Toggle* t = h.Get(); t && t->IsOn()) out.push_back(t);
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    auto on = ActiveToggles();
    return on.empty() ? nullptr : on.front();
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    // Listeners may enable, disable or destroy toggles, which changes _toggles; looping over a
    // copy keeps the iteration valid, and handles of destroyed toggles are skipped.
    auto copy = _toggles;
    for (const auto& h : copy)
        if (Toggle* t = h.Get(); t && t != &toggle && t->IsOn()) {
            t->_isOn = false;
            t->ShowMark();
            if (notify) t->OnValueChanged.Invoke(false);
        }
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool allow = AllowSwitchOff;
    // Lifted for the loop because Toggle::Set would otherwise refuse the last toggle still on; the
    // group's own setting is put back afterwards.
    AllowSwitchOff = true;
    auto copy = _toggles;
    for (const auto& h : copy)
        if (Toggle* t = h.Get()) t->Set(false, notify);
    AllowSwitchOff = allow;
}

void ToggleGroup::Register(Toggle& t) {
    // Several paths may register the same toggle, so a repeat is ignored and its place in the
    // order stays.
    for (const auto& h : _toggles)
        if (h.Get() == &t) return;
    _toggles.emplace_back(&t);
}

void ToggleGroup::Unregister(Toggle& t) {
    // Also drops handles whose toggle is gone.
    std::erase_if(_toggles, [&](const Handle<Toggle>& h) { return !h || h.Get() == &t; });
}

std::unique_ptr<Component> ToggleGroup::Clone() const {
    // The list starts empty; copied toggles register themselves when enabled.
    auto g = std::make_unique<ToggleGroup>();
    g->AllowSwitchOff = AllowSwitchOff;
    return g;
}

void ToggleGroup::LoadFields(TemplateFields& fields) { fields.Get("AllowSwitchOff", AllowSwitchOff); }

}  // namespace eng
