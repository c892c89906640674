#pragma once
// Consistency of the loaded data set: the rows the code relies on exist, runs of level rows are unbroken,
// references between tables resolve, text ids exist and their texts are not empty, nothing is duplicated,
// and the values are ones the rules can use (no negative amounts, no zero divisors or periods, zombies of
// the right type, finite number texts, drawable chest qualities, descriptions within their parameters).
// The application does not start while any fault remains.
#include <string>
#include <vector>

#include "Gen/Tables.h"

namespace cfg {

// One fault of the data set.
struct DataFault {
    std::string Table;   // file name, e.g. "common_tblevel"
    std::string Row;     // "row 3 (Id 4)", or empty for a fault of the whole table
    std::string Reason;  // what is wrong
    // "<table>: <row>: <reason>" (or "<table>: <reason>").
    std::string Text() const;
};

class DataCheck {
public:
    // Every fault of the tables, in a fixed order; empty when the data set is sound.
    static std::vector<DataFault> Run(const Tables& tables);
    // Text ids the code shows by number (quality names, tips, captions).
    static const std::vector<std::string>& CodeTextIds();
};

}  // namespace cfg
