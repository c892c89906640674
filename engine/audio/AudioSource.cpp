#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/time/Time.h"

namespace eng {

namespace {
struct Shared {
    bool installed = false;
    IAudioBackend* backend = nullptr;
    SilentAudioBackend silent;
    std::vector<AudioSource*> enabled;
    int nextId = 0;
};

Shared& S() {
    static Shared s;
    return s;
}

void EnsureInstalled() {
    Shared& s = S();
    if (s.installed) return;
    s.installed = true;
    Engine::AddSystem(StepStage::LateUpdate, [] { AudioSource::AdvanceAll(Time::UnscaledDeltaTime()); });
}
}  // namespace

AudioSource::AudioSource() : _sourceId(++S().nextId) {}

void AudioSource::SetClip(AudioClipRef clip) {
    if (clip == _clip) return;
    if (_state != State::Stopped) Stop();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(std::isnan(volume) ? 0.0f : volume, 0.0f, 1.0f);
    if (_state != State::Stopped) Backend().SetVolume(_sourceId, EffectiveVolume());
}

void AudioSource::SetMute(bool mute) {
    if (mute == _mute) return;
    _mute = mute;
    if (_state != State::Stopped) Backend().SetVolume(_sourceId, EffectiveVolume());
}

void AudioSource::Play() {
    if (!_clip || !IsActiveAndEnabled()) return;
    if (_state == State::Paused) {
        UnPause();
        return;
    }
    if (_state == State::Playing) Backend().Stop(_sourceId);
    _position = 0;
    _state = State::Playing;
    Backend().Play(_sourceId, *_clip, _loop, EffectiveVolume(), 0);
}

void AudioSource::Pause() {
    if (_state != State::Playing) return;
    _state = State::Paused;
    Backend().Pause(_sourceId);
}

void AudioSource::UnPause() {
    if (_state != State::Paused) return;
    _state = State::Playing;
    Backend().Resume(_sourceId);
}

void AudioSource::Stop() {
    if (_state == State::Stopped) return;
    _state = State::Stopped;
    _position = 0;
    Backend().Stop(_sourceId);
}

void AudioSource::Advance(float seconds) {
    if (_state != State::Playing || !_clip || !(seconds > 0)) return;
    _position += seconds;
    if (_position < _clip->Length) return;
    if (_loop) {
        _position = std::fmod(_position, _clip->Length);
    } else {
        _state = State::Stopped;  // ran out on its own; the backend's sound ends by itself
        _position = 0;
    }
}

void AudioSource::AdvanceAll(float realSeconds) {
    std::vector<AudioSource*> sources = S().enabled;
    for (AudioSource* s : sources) s->Advance(realSeconds);
}

void AudioSource::SetBackend(IAudioBackend* backend) { S().backend = backend; }

IAudioBackend& AudioSource::Backend() {
    Shared& s = S();
    return s.backend ? *s.backend : s.silent;
}

SilentAudioBackend& AudioSource::Silent() { return S().silent; }

void AudioSource::OnEnable() {
    EnsureInstalled();
    S().enabled.push_back(this);
}

void AudioSource::OnDisable() {
    Stop();
    auto& list = S().enabled;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

std::unique_ptr<Component> AudioSource::Clone() const {
    auto copy = std::make_unique<AudioSource>();
    copy->_clip = _clip;
    copy->_loop = _loop;
    copy->_volume = _volume;
    copy->_mute = _mute;
    return copy;
}

}  // namespace eng
