#pragma once
// Texts a fuzzer would try on a JSON loader: numbers beyond a double, nesting without end, truncation,
// huge bad tokens, bytes that are not UTF-8. Each is a JSON object at its top, so a loader that wants
// an object gets past that check only by reading the text.
#include <string>
#include <vector>

namespace support {

struct HostileJson {
    const char* Name;
    std::string Text;
};

// Every case; `key` is the key the hostile value sits under.
std::vector<HostileJson> HostileJsonCases(const std::string& key = "a");

// Longest log line a refused file may produce.
constexpr size_t MaxRefusalMessage = 1000;

}  // namespace support
