/*
 * Walks a subtree to run its layout controllers, and reads preferred sizes from the components of
 * one object. The two walks of a rebuild differ only in whether an object's controllers run after
 * or before those of its children.
 */
#include "engine/ui/Layout.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace eng {

namespace {
void RunControllers(GameObject& go) {
    // Pass 0 takes the self controllers and pass 1 the rest, so a group places its children in a
    // rectangle its fitter has already sized.
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& c : go.Components())
            if (c->Enabled() && !c->IsDestroying())
                if (auto* controller = dynamic_cast<ILayoutController*>(c.get()))
                    if ((dynamic_cast<ILayoutSelfController*>(controller) != nullptr) == (pass == 0))
                        controller->SetLayout();
}

void Rebuild(GameObject& go, bool childrenFirst) {
    // An inactive object ends the walk for its whole branch.
    if (!go.ActiveInHierarchy()) return;
    if (!childrenFirst) RunControllers(go);
    Transform& t = go.GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) Rebuild(*t.GetChild(i)->GetGameObject(), childrenFirst);
    if (childrenFirst) RunControllers(go);
}

template <class F>
float Largest(const GameObject& object, F get) {
    // Starting from 0 means a negative preferred size never gets through.
    float best = 0;
    for (const auto& c : object.Components())
        if (c->Enabled())
            if (auto* e = dynamic_cast<const ILayoutElement*>(c.get())) best = std::max(best, get(*e));
    return best;
}
}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    Rebuild(*rect.GetGameObject(), true);
    Rebuild(*rect.GetGameObject(), false);
}

float LayoutRebuilder::PreferredWidth(const GameObject& object) {
    return Largest(object, [](const ILayoutElement& e) { return e.PreferredWidth(); });
}

float LayoutRebuilder::PreferredHeight(const GameObject& object) {
    return Largest(object, [](const ILayoutElement& e) { return e.PreferredHeight(); });
}

}  // namespace eng
