#pragma once
// A stacked modifiable number: base, five buckets of modifiers and one keyed percentage term.
#include <map>
#include <optional>
#include <string>

#include "Base/Util/FloatModifier.h"

namespace Base::Util {

// Nearest integer, ties to even (0.5 -> 0, 1.5 -> 2, -2.5 -> -2); clamped to the int range, NaN -> 0.
int RoundHalfEven(double value);
// Rounded to `decimals` places, ties to even.
float RoundHalfEven(float value, int decimals);

class FloatNumeric {
public:
    explicit FloatNumeric(float baseValue = 0.0f);

    // Sets the base; returns the argument.
    float SetBase(float v);
    // Adds to the base; returns the new base.
    float AddBase(float v);
    // Base becomes max(base - v, 0); returns the new base.
    float MinusBase(float v);

    // Adds to the type's bucket and copies the bucket's total into its sum field.
    void AddModifier(ModifierType type, FloatModifierPtr modifier);
    // Convenience: a new modifier of that value; returns it so it can be removed later.
    FloatModifierPtr AddModifier(ModifierType type, float value);
    // Removes that object from the type's bucket and refreshes every sum field.
    void RemoveModifier(ModifierType type, const FloatModifierPtr& modifier);
    // Keyed percentage term: of the entries under `key`, the one of largest magnitude becomes pctAddKeyMax.
    // The type is not consulted; keyed entries cannot be removed.
    void AddModifierChooseMax(ModifierType type, const std::string& key, FloatModifierPtr modifier);
    FloatModifierPtr AddModifierChooseMax(ModifierType type, const std::string& key, float value);

    // Recomputes Value (single precision, fixed order) and returns it.
    float Update();
    // Stored Value rounded half to even; does not recompute.
    int IntValue() const { return RoundHalfEven(static_cast<double>(Value)); }

    // Result of the last Update (0 before the first).
    float Value = 0.0f;
    float baseValue = 0.0f;
    float add = 0.0f;
    float pctAdd = 0.0f;
    float pctAddKeyMax = 0.0f;
    float finalAdd = 0.0f;
    float finalPctAdd = 0.0f;
    float final2Add = 0.0f;
    // Keys 0..4, one per ModifierType.
    std::map<int, FloatModifierCollection> TypeModifierCollections;
    // Absent until the first keyed modifier.
    std::optional<std::map<std::string, FloatModifierCollection>> PctAddKeyToMaxValueModifierCollections;

private:
    float& SumField(ModifierType type);
};

}  // namespace Base::Util

// The battle's own name for them.
namespace Main::Fight {
using Base::Util::FloatNumeric;
using Base::Util::RoundHalfEven;
}  // namespace Main::Fight
