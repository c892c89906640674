#pragma once
// One modifier entry of a stacked value, and a list of them with its running total.
#include <memory>
#include <vector>

namespace Base::Util {

// Bucket a modifier feeds.
enum class ModifierType { Add = 0, PctAdd = 1, FinalAdd = 2, FinalPctAdd = 3, Final2Add = 4 };

// A modifier is identified by the object itself: removing it removes that very object.
class FloatModifier {
public:
    explicit FloatModifier(float value) : Value(value) {}
    float Value;
};

using FloatModifierPtr = std::shared_ptr<FloatModifier>;

class FloatModifierCollection {
public:
    // Appends, recomputes and returns TotalValue.
    float AddModifier(FloatModifierPtr modifier);
    // Removes the first occurrence of that object (nothing when absent), recomputes and returns TotalValue.
    float RemoveModifier(const FloatModifierPtr& modifier);
    // Recomputes TotalValue from 0 in list order.
    float Update();

    std::vector<FloatModifierPtr> Modifiers;
    float TotalValue = 0.0f;
};

}  // namespace Base::Util

// The battle's own name for them.
namespace Main::Fight {
using Base::Util::FloatModifier;
using Base::Util::FloatModifierCollection;
using Base::Util::FloatModifierPtr;
using Base::Util::ModifierType;
}  // namespace Main::Fight
