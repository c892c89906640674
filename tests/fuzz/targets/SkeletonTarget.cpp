/*
 * Feeds the input as JSON text to the skeleton parser; a std::runtime_error counts as a normal
 * refusal unless its message is longer than MaxLogMessage, which aborts.
 */
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "FuzzTargets.h"
#include "engine/anim/SkeletonData.h"
#include "engine/io/Json.h"

namespace fuzz {

int Skeleton(const uint8_t* data, size_t size) {
    Setup();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        (void)eng::SkeletonData::Parse(eng::Json::Parse(text, "Spine/Fuzz.json"), "Spine/Fuzz");
    } catch (const std::runtime_error& e) {
        if (std::string_view(e.what()).size() > MaxLogMessage) std::abort();
    }
    return 0;
}

}  // namespace fuzz
