#include "Gen/JingShiParamReads.h"

#include <algorithm>
#include <iterator>

namespace cfg {

namespace {

// No-effect kinds and kinds whose rule takes no parameter (74: a chariot per 4 %, 94: a fixed 4 %, 95: an
// offer at the start, 211: 0.1 s per kill, 223: armour piercing).
constexpr int kNone[] = {5,  24, 28, 29, 30, 32, 47, 51,  52,  53,  69,  71, 72,
                         74, 75, 92, 93, 94, 95, 98, 115, 116, 120, 211, 223};
// Kinds that read two parts.
constexpr int kTwo[] = {160, 163, 174, 175, 182, 186, 190, 192, 193, 196, 198, 213, 227, 228, 229, 230, 231, 232};
// Kinds that read each member's whole text as a plain number (their trigger steps and counts).
constexpr int kWhole[] = {73, 96, 97, 119};

template <std::size_t N>
bool In(const int (&ids)[N], int id) {
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

}  // namespace

bool JingShiReadsPercentStep(int dataId) { return dataId == 73 || dataId == 96 || dataId == 119; }

JingShiParamRead JingShiParamReadOf(int dataId) {
    if (In(kNone, dataId)) return JingShiParamRead::None;
    if (In(kTwo, dataId)) return JingShiParamRead::P1P2;
    if (In(kWhole, dataId)) return JingShiParamRead::Whole;
    return JingShiParamRead::P1;
}

int JingShiParamPartsRead(JingShiParamRead read) {
    switch (read) {
        case JingShiParamRead::None: return 0;
        case JingShiParamRead::P1:
        case JingShiParamRead::Whole: return 1;
        case JingShiParamRead::P1P2: return 2;
    }
    return 0;
}

}  // namespace cfg
