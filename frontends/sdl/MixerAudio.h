#pragma once
// The engine's audio back end over SDL2_mixer: each source plays on a mixing channel of its own, so two
// music sources overlap while they cross-fade. Clips load from data/Resources/Audio/<name>.wav; a clip
// without a file plays silence for its length. Without an audio device it logs once and stays silent.
#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace win {

class MixerAudio : public eng::IAudioBackend {
public:
    static constexpr int Channels = 32;
    explicit MixerAudio(std::filesystem::path audioDir);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    bool Open() const { return _open; }
    void Play(int sourceId, const eng::AudioClip& clip, bool loop, float volume, float fromSeconds) override;
    void Pause(int sourceId) override;
    void Resume(int sourceId) override;
    void Stop(int sourceId) override;
    void SetVolume(int sourceId, float volume) override;

private:
    Mix_Chunk* ChunkOf(const eng::AudioClip& clip);
    int ChannelOf(int sourceId) const;

    std::filesystem::path _dir;
    bool _open = false;
    int _allocated = Channels;
    std::map<std::string, Mix_Chunk*> _chunks;
    std::map<int, int> _channels;  // source -> channel
};

}  // namespace win
