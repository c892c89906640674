#pragma once
// A sound clip: its resource name and length.
#include <memory>
#include <string>

namespace eng {

struct AudioClip {
    std::string Name;  // clip id ("Audio/" + Name is its resource path)
    float Length = 1;  // seconds
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

// A new clip; a length of 0 or less becomes 1 s.
AudioClipRef MakeAudioClip(std::string name, float lengthSeconds = 1);

}  // namespace eng
