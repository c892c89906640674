/*
 * Keeps the defined tags in one list, built on first use with the built-in tags in front and the
 * application's tags after them.
 */
#include "engine/core/Tags.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace eng {

namespace {
std::vector<std::string>& Defined() {
    static std::vector<std::string> tags{std::string(Tags::Untagged), std::string(Tags::MainCamera)};
    return tags;
}
}  // namespace

void Tags::Register(std::string_view tag) {
    if (tag.empty()) {
        Log::Error("Tags.Register: empty tag");
        return;
    }
    if (!IsRegistered(tag)) Defined().emplace_back(tag);
}

bool Tags::IsRegistered(std::string_view tag) {
    auto& d = Defined();
    return std::find(d.begin(), d.end(), tag) != d.end();
}

// Relies on the two built-in tags being the first entries, since Register only appends.
void Tags::ClearRegistered() { Defined().resize(2); }

std::vector<std::string> Tags::All() { return Defined(); }

}  // namespace eng
