#pragma once
// Errors of the configuration tables.
#include <stdexcept>
#include <string>

namespace cfg {

// A table that cannot be loaded; the message names the file, the row (index and id) and the key.
class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A keyed lookup for a key that no row has.
class KeyNotFound : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

}  // namespace cfg
