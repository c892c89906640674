// Template kinds of the audio module.
#include "engine/audio/AudioSource.h"
#include "engine/res/ComponentRegistry.h"

namespace eng {
namespace {

const ComponentModule kAudioKinds{[] { ComponentRegistry::Register<AudioSource>("AudioSource"); }};

}  // namespace
}  // namespace eng
