#pragma once
// What each house device's battle class reads of its row's parameter text at a quality, element by
// element. The data check refuses rows that do not give it, a battle checks it before mounting a device,
// and the device classes' tests hold this table to what they parse.
#include <string>
#include <vector>

namespace cfg {

enum class HouseEquipParamKind {
    Integer,     // an integer (ParamInt)
    Number,      // a plain number without "%" (ParamPct, taken as it stands)
    Percent,     // a number followed by "%" (ParamPct, divided by 100)
    Hundredths,  // a number with or without "%", always divided by 100 (PercentShowToFloat)
    Unread,      // an element the class never reads (any text)
};

struct HouseEquipParamReads {
    bool Whole = false;                      // the whole text is one integer (no splitting)
    std::vector<HouseEquipParamKind> Parts;  // elements 0, 1, ... of the split text
    bool Empty() const { return !Whole && Parts.empty(); }
};

// The reads of a device data id's class; nothing for a class that reads no parameter.
const HouseEquipParamReads& HouseEquipParamReadsOf(int dataId);
// Why text does not give those reads ("element 1 \"x\" is not a plain number"), or empty when it does.
std::string HouseEquipParamProblem(int dataId, const std::string& text);
// "integer", "plain number", "percentage with %", "number (hundredths)".
const char* HouseEquipParamKindName(HouseEquipParamKind kind);

}  // namespace cfg
