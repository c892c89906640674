/*
 * Builds one number from a base and stacked modifiers. A typed modifier goes into the collection
 * of its type, whose total is copied into a sum field, and Update combines those fields with the
 * base into Value. Changing the base or a modifier leaves Value as it was, so call Update before
 * reading Value or IntValue.
 */
#include "Base/Util/FloatNumeric.h"

#include <cmath>
#include <limits>

namespace Base::Util {

int RoundHalfEven(double value) {
    if (std::isnan(value)) return 0;
    double r = std::nearbyint(value);  // default rounding mode: to nearest, ties to even
    // Clamp before the cast, since converting an out-of-range double to int is undefined
    // behaviour. Infinities end here too.
    if (r >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (r <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

float RoundHalfEven(float value, int decimals) {
    // Scaling is done in double: with decimals 2, 1.234 becomes 123.4, then 123, then 1.23.
    double scale = std::pow(10.0, decimals);
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * scale) / scale);
}

FloatNumeric::FloatNumeric(float baseValue) : baseValue(baseValue) {
    // Indexing the map creates an empty collection, so the five keys exist from the start.
    for (int i = 0; i <= static_cast<int>(ModifierType::Final2Add); ++i) TypeModifierCollections[i];
}

float FloatNumeric::SetBase(float v) {
    baseValue = v;
    return v;
}

float FloatNumeric::AddBase(float v) {
    baseValue += v;
    return baseValue;
}

float FloatNumeric::MinusBase(float v) {
    float next = baseValue - v;
    baseValue = next > 0.0f ? next : 0.0f;
    return baseValue;
}

float& FloatNumeric::SumField(ModifierType type) {
    switch (type) {
        case ModifierType::Add: return add;
        case ModifierType::PctAdd: return pctAdd;
        case ModifierType::FinalAdd: return finalAdd;
        case ModifierType::FinalPctAdd: return finalPctAdd;
        case ModifierType::Final2Add: break;
    }
    return final2Add;
}

void FloatNumeric::AddModifier(ModifierType type, FloatModifierPtr modifier) {
    SumField(type) = TypeModifierCollections[static_cast<int>(type)].AddModifier(std::move(modifier));
}

FloatModifierPtr FloatNumeric::AddModifier(ModifierType type, float value) {
    auto modifier = std::make_shared<FloatModifier>(value);
    AddModifier(type, modifier);
    return modifier;
}

void FloatNumeric::RemoveModifier(ModifierType type, const FloatModifierPtr& modifier) {
    TypeModifierCollections[static_cast<int>(type)].RemoveModifier(modifier);
    for (int i = 0; i <= static_cast<int>(ModifierType::Final2Add); ++i)
        SumField(static_cast<ModifierType>(i)) = TypeModifierCollections[i].TotalValue;
}

void FloatNumeric::AddModifierChooseMax(ModifierType, const std::string& key, FloatModifierPtr modifier) {
    if (!PctAddKeyToMaxValueModifierCollections) PctAddKeyToMaxValueModifierCollections.emplace();
    FloatModifierCollection& group = (*PctAddKeyToMaxValueModifierCollections)[key];
    group.AddModifier(std::move(modifier));
    float best = 0.0f;
    // Magnitude decides but the sign is kept: 10 and -30 give -30. The strict comparison keeps the
    // earlier of equals, so 20 followed by -20 gives 20.
    for (const auto& m : group.Modifiers)
        if (std::fabs(m->Value) > std::fabs(best)) best = m->Value;
    pctAddKeyMax = best;
}

FloatModifierPtr FloatNumeric::AddModifierChooseMax(ModifierType type, const std::string& key, float value) {
    auto modifier = std::make_shared<FloatModifier>(value);
    AddModifierChooseMax(type, key, modifier);
    return modifier;
}

float FloatNumeric::Update() {
    // Single precision, step by step in this order.
    float a = baseValue + add;
    // Percentages are whole numbers on top of 100. Base 50, add 10, pctAdd 20, finalAdd 8,
    // finalPctAdd 50 and final2Add 5 give 60 * 120 / 100 = 72, then 80, then 80 * 150 / 100 = 120,
    // and Value 125.
    float p = pctAdd + pctAddKeyMax + 100.0f;
    float b = a * p;
    b = b / 100.0f;
    float c = finalAdd + b;
    float d = (finalPctAdd + 100.0f) * c;
    d = d / 100.0f;
    Value = final2Add + d;
    return Value;
}

}  // namespace Base::Util
