#pragma once
// Where audio sources send what they play: the window front end plays it, the silent backend records it.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace eng {

class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;
    // Source sourceId starts clip at fromSeconds into it; volume is the effective 0..1 (0 when muted).
    virtual void Play(int sourceId, const AudioClip& clip, bool loop, float volume, float fromSeconds) = 0;
    virtual void Pause(int sourceId) = 0;
    virtual void Resume(int sourceId) = 0;
    virtual void Stop(int sourceId) = 0;
    virtual void SetVolume(int sourceId, float volume) = 0;
};

enum class AudioEventKind { Play, Pause, Resume, Stop, Volume };

struct AudioEvent {
    AudioEventKind Kind;
    int SourceId;
    std::string Clip;   // Play only
    bool Loop = false;  // Play only
    float Volume = 0;   // Play and Volume
    float From = 0;     // Play only: seconds into the clip
};

// Plays nothing; keeps every call in order for tests.
class SilentAudioBackend : public IAudioBackend {
public:
    void Play(int sourceId, const AudioClip& clip, bool loop, float volume, float fromSeconds) override;
    void Pause(int sourceId) override;
    void Resume(int sourceId) override;
    void Stop(int sourceId) override;
    void SetVolume(int sourceId, float volume) override;

    const std::vector<AudioEvent>& Events() const { return _events; }
    // Names of the clips started, in order.
    std::vector<std::string> PlayedClips() const;
    void Clear() { _events.clear(); }

private:
    std::vector<AudioEvent> _events;
};

}  // namespace eng
