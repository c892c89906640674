/*
 * Keeps the playing state and position of sound sources and reports changes to a shared backend.
 * Enabled sources are listed in one shared record, and a system installed when the first one is
 * enabled advances them by unscaled time. The backend is told what to do but not asked for its
 * state, so the position comes from the clip length and elapsed time alone.
 */
#include "engine/audio/AudioSource.h"

#include "engine/res/Catalogues.h"
#include "engine/res/TemplateFields.h"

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
    // Pointers without ownership: OnEnable adds a source, and OnDisable must run before that
    // source is destroyed.
    std::vector<AudioSource*> enabled;
    int nextId = 0;
};

// Built on first use, so a source created during static initialisation still finds it ready.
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

// Ids start at 1 and are not reused; a clone goes through this constructor and gets its own.
AudioSource::AudioSource() : _sourceId(++S().nextId) {}

void AudioSource::SetClip(AudioClipRef clip) {
    // Compares pointers, so another clip object with the same name still counts as different and
    // stops the source.
    if (clip == _clip) return;
    if (_state != State::Stopped) Stop();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    // NaN is replaced first, because clamp would let it through.
    _volume = std::clamp(std::isnan(volume) ? 0.0f : volume, 0.0f, 1.0f);
    // A paused source is told as well, so it resumes at the new volume. While muted the value sent
    // is 0 and the stored one waits for unmuting.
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
    // Ends the running sound before the same id starts again from 0.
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
    // The negated test also refuses NaN, which would otherwise stay in the position for good.
    if (_state != State::Playing || !_clip || !(seconds > 0)) return;
    _position += seconds;
    if (_position < _clip->Length) return;
    if (_loop) {
        // Keeps the overshoot: 2.2 s into a 2 s clip becomes 0.2 s, so loops do not drift.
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

// The caller keeps ownership and must reset this before destroying the backend. Sounds already
// started are not passed on to the new one.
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
    // Stops first, so the backend hears of it and the source is at position 0 when enabled again.
    Stop();
    auto& list = S().enabled;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

// Takes the settings but not the state or position, so a copy of a playing source starts out
// stopped.
std::unique_ptr<Component> AudioSource::Clone() const {
    auto copy = std::make_unique<AudioSource>();
    copy->_clip = _clip;
    copy->_loop = _loop;
    copy->_volume = _volume;
    copy->_mute = _mute;
    return copy;
}

void AudioSource::LoadFields(TemplateFields& fields) {
    std::string path;
    if (fields.Get("Clip", path)) {
        constexpr std::string_view prefix = "Audio/";
        auto info = SoundClips::Find(path);
        // The catalogue is searched by the full path, while the clip's name drops the prefix:
        // "Audio/hit" becomes "hit".
        if (!info || path.rfind(prefix, 0) != 0)
            throw TemplateError("field \"Clip\": no sound \"" + path + "\" in the catalogue");
        _clip = MakeAudioClip(path.substr(prefix.size()), info->Length);
    }
    fields.Get("Loop", _loop);
    fields.Get("Mute", _mute);
    float volume = 1;
    if (fields.Get("Volume", volume)) {
        // Unlike SetVolume, which clamps, a template value out of range is an error.
        if (!(volume >= 0 && volume <= 1)) throw TemplateError("field \"Volume\": expected a number from 0 to 1");
        _volume = volume;
    }
}

}  // namespace eng
