/*
 * Builds the list of named texts by joining strings: a shared opening that names the key, then one
 * extreme, malformed or cut-off value.
 */
#include "support/HostileJson.h"

namespace support {

std::vector<HostileJson> HostileJsonCases(const std::string& key) {
    // Leaves the top object open, so a case that should close it adds its own brace; with key "a"
    // this is {"a": and a space.
    const std::string head = "{\"" + key + "\": ";
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    return {
        {"number overflow", head + "1e400}"},
        {"negative overflow", head + "-1e400}"},
        {"huge number", head + "1" + std::string(1 << 20, '0') + "e999}"},
        {"deep nesting", head + deep + "}"},
        {"deep objects", head +
                             [] {
                                 std::string text;
                                 for (int i = 0; i < 50000; ++i) text += "{\"k\":";
                                 return text + "1" + std::string(50000, '}');
                             }() +
                             "}"},
        {"truncated", head + "[1, 2, {\"b\": "},
        {"huge bad string", head + "\"" + std::string(1 << 20, 'x') + "\x01\"}"},
        {"not UTF-8", head + "\"\xff\xfe\"}"},
    };
}

}  // namespace support
