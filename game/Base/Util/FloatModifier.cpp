/*
 * Keeps a list of shared modifiers and its total in step: adding and removing both end in Update,
 * which sums the list again from scratch.
 */
#include "Base/Util/FloatModifier.h"

#include <algorithm>

namespace Base::Util {

float FloatModifierCollection::AddModifier(FloatModifierPtr modifier) {
    // A null pointer is dropped here, because Update dereferences the entries.
    if (modifier) Modifiers.push_back(std::move(modifier));
    return Update();
}

float FloatModifierCollection::RemoveModifier(const FloatModifierPtr& modifier) {
    auto it = std::find(Modifiers.begin(), Modifiers.end(), modifier);
    if (it != Modifiers.end()) Modifiers.erase(it);
    return Update();
}

float FloatModifierCollection::Update() {
    float total = 0.0f;
    for (const auto& m : Modifiers) total += m->Value;
    TotalValue = total;
    return TotalValue;
}

}  // namespace Base::Util
