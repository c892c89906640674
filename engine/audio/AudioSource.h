#pragma once
// A sound player on a game object. It keeps its own state (playing, paused, position) on real time,
// whatever the backend does, so headless and windowed runs behave alike. Disabling it stops it.
// Template kind "AudioSource", fields: "Clip": sound resource path ("Audio/..."; one missing from the
// catalogue is an error); "Loop", "Mute": bool; "Volume": 0..1.
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace eng {

class TemplateFields;

class AudioSource : public Component {
public:
    AudioSource();

    const AudioClipRef& Clip() const { return _clip; }
    // A different clip stops the source first.
    void SetClip(AudioClipRef clip);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    // 0..1 (clamped).
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    // A muted source keeps playing at volume 0.
    bool Mute() const { return _mute; }
    void SetMute(bool mute);

    // Plays the clip from its start; a paused source continues from where it was paused instead.
    // Without a clip, or while disabled, nothing happens.
    void Play();
    void Pause();
    // Continues a paused source.
    void UnPause();
    void Stop();

    // Playing now (false while paused or stopped, and once a clip played once has run its length).
    bool IsPlaying() const { return _state == State::Playing; }
    bool IsPaused() const { return _state == State::Paused; }
    // Seconds into the clip.
    float Time() const { return _position; }
    // Id the backend knows this source by.
    int SourceId() const { return _sourceId; }

    // Real seconds pass for every playing source (the frame loop calls it after LateUpdate).
    static void AdvanceAll(float realSeconds);
    // The backend all sources talk to; null restores the built-in silent one.
    static void SetBackend(IAudioBackend* backend);
    static IAudioBackend& Backend();
    // The built-in silent backend (tests read what would have played).
    static SilentAudioBackend& Silent();

    void LoadFields(TemplateFields& fields);

protected:
    void OnEnable() override;
    void OnDisable() override;
    std::unique_ptr<Component> Clone() const override;

private:
    enum class State { Stopped, Playing, Paused };
    float EffectiveVolume() const { return _mute ? 0.0f : _volume; }
    void Advance(float seconds);

    AudioClipRef _clip;
    bool _loop = false;
    float _volume = 1;
    bool _mute = false;
    State _state = State::Stopped;
    float _position = 0;
    int _sourceId;
};

}  // namespace eng
