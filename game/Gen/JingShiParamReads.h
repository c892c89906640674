#pragma once
// What each crystal kind's battle class reads of its row's parameter text at a quality. The data check
// refuses rows that do not give it; the crystal classes' tests hold this table to what they read.

namespace cfg {

enum class JingShiParamRead {
    None,   // no parameter
    P1,     // part 0, a number or a percentage
    P1P2,   // parts 0 and 1, each a number or a percentage
    Whole,  // the whole text as one plain number
};

// The read of a crystal data id; an id without a class of its own reads as crystal 1 (P1).
JingShiParamRead JingShiParamReadOf(int dataId);
// How many parts that read needs (Whole: 1).
int JingShiParamPartsRead(JingShiParamRead read);
// Kinds whose whole value is a trigger step in hundredths (0.1: every 10 %): it must round to 1 % or more.
bool JingShiReadsPercentStep(int dataId);

}  // namespace cfg
