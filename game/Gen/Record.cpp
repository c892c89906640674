/*
 * Gives Record its text forms: field values by type, and column keys in camel case.
 */
#include "Gen/Record.h"

#include <cctype>

namespace cfg {

// The visitor needs an overload for each FieldRef alternative, or std::visit does not compile. The
// pointers are dereferenced unchecked and must not be null.
std::string FieldText(const FieldRef& field) {
    struct Visitor {
        std::string operator()(const int32_t* v) const { return std::to_string(*v); }
        std::string operator()(const float* v) const { return NumberText::Format(*v); }
        std::string operator()(const std::string* v) const { return *v; }
        std::string operator()(const std::vector<int32_t>* v) const {
            std::string text = "[";
            for (size_t i = 0; i < v->size(); ++i) {
                if (i) text += ',';
                text += std::to_string((*v)[i]);
            }
            return text + "]";
        }
    };
    return std::visit(Visitor{}, field);
}

std::string LowerCamel(std::string_view key) {
    std::string text;
    bool upper = false;
    for (char c : key) {
        if (c == '_') {
            upper = true;
            continue;
        }
        // The cast to unsigned char matters because toupper is undefined for negative values.
        // Repeated underscores count once: "a__b" gives "aB".
        text += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
    }
    return text;
}

}  // namespace cfg
