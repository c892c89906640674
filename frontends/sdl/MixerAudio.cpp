/*
 * Maps the engine's source ids to SDL2_mixer channels and keeps one loaded chunk per clip name.
 * Play ends the source's earlier sound, fetches the chunk, takes a free channel and records it;
 * the other calls look that channel up and do nothing for a source without one. Chunks stay cached
 * until the destructor, since a playing channel reads its chunk's samples.
 */
#include "MixerAudio.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/log/Log.h"

namespace win {

MixerAudio::MixerAudio(std::filesystem::path audioDir) : _dir(std::move(audioDir)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        eng::Log::Warning(std::string("No audio device, the game stays silent: ") + SDL_GetError());
        return;
    }
    _open = true;
    Mix_AllocateChannels(_allocated);
}

MixerAudio::~MixerAudio() {
    if (!_open) return;
    // Playback ends first, then the chunks go, and the mixer closes last.
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : _chunks)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::ChunkOf(const eng::AudioClip& clip) {
    auto it = _chunks.find(clip.Name);
    if (it != _chunks.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    std::filesystem::path file = _dir / (clip.Name + ".wav");
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) chunk = Mix_LoadWAV(file.string().c_str());
    if (!chunk) {
        // Silence of the clip's length.
        int freq = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&freq, &format, &channels);
        // Two bytes a sample match the 16-bit format: half a second at 44100 Hz in stereo is 22050
        // * 2 * 2 = 88200 bytes. The 0.01 s floor keeps the buffer from being empty.
        size_t bytes = static_cast<size_t>(std::max(0.01f, clip.Length) * static_cast<float>(freq)) *
                       static_cast<size_t>(channels) * 2;
        auto* buffer = static_cast<Uint8*>(SDL_calloc(bytes, 1));
        chunk = buffer ? Mix_QuickLoad_RAW(buffer, static_cast<Uint32>(bytes)) : nullptr;
        if (chunk) chunk->allocated = 1;  // freed with the chunk
    }
    // A null is stored too, so a clip that failed is not tried again.
    _chunks[clip.Name] = chunk;
    return chunk;
}

int MixerAudio::ChannelOf(int sourceId) const {
    auto it = _channels.find(sourceId);
    return it == _channels.end() ? -1 : it->second;
}

// Maps 0..1 to the mixer's 0..128, so 0.5 gives 64.
static int Volume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

void MixerAudio::Play(int sourceId, const eng::AudioClip& clip, bool loop, float volume, float) {
    if (!_open) return;
    Stop(sourceId);
    Mix_Chunk* chunk = ChunkOf(clip);
    if (!chunk) return;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
        // All channels busy: grow rather than drop the sound.
        _allocated *= 2;
        Mix_AllocateChannels(_allocated);
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    if (channel < 0) return;
    // The mixer reuses a channel once its sound ends, while the old source may still point to it.
    // Without this, stopping that source would cut off the new sound.
    for (auto it = _channels.begin(); it != _channels.end();)
        it = it->second == channel ? _channels.erase(it) : std::next(it);
    Mix_Volume(channel, Volume(volume));
    _channels[sourceId] = channel;
}

void MixerAudio::Pause(int sourceId) {
    if (int c = ChannelOf(sourceId); _open && c >= 0) Mix_Pause(c);
}

void MixerAudio::Resume(int sourceId) {
    if (int c = ChannelOf(sourceId); _open && c >= 0) Mix_Resume(c);
}

void MixerAudio::Stop(int sourceId) {
    if (int c = ChannelOf(sourceId); _open && c >= 0) Mix_HaltChannel(c);
    _channels.erase(sourceId);
}

void MixerAudio::SetVolume(int sourceId, float volume) {
    if (int c = ChannelOf(sourceId); _open && c >= 0) Mix_Volume(c, Volume(volume));
}

}  // namespace win
