#include "Gen/HouseEquipParamReads.h"

#include <map>
#include <string_view>

#include "Gen/NumberText.h"

namespace cfg {

namespace {

using K = HouseEquipParamKind;

const std::map<int, HouseEquipParamReads>& Table() {
    static const std::map<int, HouseEquipParamReads> table = {
        {1, {false, {K::Unread, K::Hundredths}}},             // mines: hit factor
        {2, {false, {K::Unread, K::Number}}},                 // freeze traps: seconds
        {3, {false, {K::Integer, K::Percent}}},               // spikes: groups, factor per second
        {4, {false, {K::Integer, K::Percent, K::Number}}},    // towers: count, factor, slow seconds
        {5, {false, {K::Number, K::Hundredths, K::Number}}},  // grinder: stays, factor, pause
        {6, {false, {K::Hundredths, K::Number}}},             // bulldozer: factor, re-arm seconds
        {7, {false, {K::Percent}}},                           // battlement: share of a device hit
        {8, {false, {K::Percent}}},                           // meteor hammer: the ball's factor
        {9, {false, {K::Hundredths}}},                        // boxing glove: factor
        {10, {false, {K::Percent}}},                          // railgun: factor
        {11, {false, {K::Percent}}},                          // twin cannon: factor
        {12, {false, {K::Number, K::Percent}}},               // flamethrower: seconds, factor per second
        {13, {false, {K::Number, K::Percent}}},               // laser: seconds, factor per second
        {14, {false, {K::Percent, K::Number}}},               // snowman: factor, slow seconds
        {15, {false, {K::Percent}}},                          // crossbow: factor
        {19, {true, {}}},                                     // extra house health
        {20, {true, {}}},                                     // extra house defence
        {21, {false, {K::Percent}}},                          // shield: share of the house health
        {22, {false, {K::Number, K::Number}}},                // repair: period (s), health per repair
        {23, {false, {K::Percent}}},                          // rebound chance
    };
    return table;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

bool Reads(K kind, std::string_view part) {
    part = Trim(part);
    const bool percent = part.find('%') != std::string_view::npos;
    switch (kind) {
        case K::Unread: return true;
        case K::Integer: return NumberText::ParseInt(part).has_value();
        case K::Number: return !percent && NumberText::ParseNumber(part).has_value();
        case K::Percent: return percent && part.back() == '%' && NumberText::ParsePercentOrNumber(part).has_value();
        case K::Hundredths: return NumberText::ParsePercentOrNumber(part).has_value();
    }
    return false;
}

}  // namespace

const HouseEquipParamReads& HouseEquipParamReadsOf(int dataId) {
    static const HouseEquipParamReads none;
    auto it = Table().find(dataId);
    return it == Table().end() ? none : it->second;
}

const char* HouseEquipParamKindName(HouseEquipParamKind kind) {
    switch (kind) {
        case K::Unread: return "element never read";
        case K::Integer: return "integer";
        case K::Number: return "plain number";
        case K::Percent: return "percentage with %";
        case K::Hundredths: return "number (hundredths)";
    }
    return "?";
}

std::string HouseEquipParamProblem(int dataId, const std::string& text) {
    const HouseEquipParamReads& reads = HouseEquipParamReadsOf(dataId);
    if (reads.Whole) {
        if (!NumberText::ParseInt(Trim(text))) return "the whole text \"" + text + "\" is not an integer";
        return {};
    }
    if (reads.Parts.empty()) return {};
    std::vector<std::string_view> parts = NumberText::Split(text, NumberText::ParamSeparator(text));
    if (parts.empty()) parts.push_back(text);
    for (size_t i = 0; i < reads.Parts.size(); ++i) {
        if (i >= parts.size())
            return "\"" + text + "\" has " + std::to_string(parts.size()) + " element(s), its class reads " +
                   std::to_string(reads.Parts.size());
        if (!Reads(reads.Parts[i], parts[i]))
            return "element " + std::to_string(i) + " \"" + std::string(parts[i]) + "\" of \"" + text + "\" is no " +
                   HouseEquipParamKindName(reads.Parts[i]);
    }
    return {};
}

}  // namespace cfg
