/*
 * Builds clips with a usable length and provides the backend that records calls instead of making
 * sound. Its methods append to one event list in call order, which PlayedClips later filters.
 */
#include "engine/audio/AudioBackend.h"

namespace eng {

AudioClipRef MakeAudioClip(std::string name, float lengthSeconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->Name = std::move(name);
    // NaN fails the comparison and becomes 1 too, so lengths made here are above 0, as the wrap in
    // AudioSource needs.
    clip->Length = lengthSeconds > 0 ? lengthSeconds : 1;
    return clip;
}

void SilentAudioBackend::Play(int sourceId, const AudioClip& clip, bool loop, float volume, float fromSeconds) {
    _events.push_back({AudioEventKind::Play, sourceId, clip.Name, loop, volume, fromSeconds});
}

void SilentAudioBackend::Pause(int sourceId) { _events.push_back({AudioEventKind::Pause, sourceId, {}}); }

void SilentAudioBackend::Resume(int sourceId) { _events.push_back({AudioEventKind::Resume, sourceId, {}}); }

void SilentAudioBackend::Stop(int sourceId) { _events.push_back({AudioEventKind::Stop, sourceId, {}}); }

void SilentAudioBackend::SetVolume(int sourceId, float volume) {
    // The false fills Loop, so that volume lands in its own field; From keeps its default.
    _events.push_back({AudioEventKind::Volume, sourceId, {}, false, volume});
}

std::vector<std::string> SilentAudioBackend::PlayedClips() const {
    std::vector<std::string> names;
    for (const AudioEvent& e : _events) {
        // A restart is a new Play event and repeats the name, while a resume adds nothing.
        if (e.Kind == AudioEventKind::Play) names.push_back(e.Clip);
    }
    return names;
}

}  // namespace eng
