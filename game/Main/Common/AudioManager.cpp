/*
 * Plays music and sound effects through state shared by the whole class: one current manager, one
 * music source and three pools of effect sources. Awake fills that state and OnDestroy empties it,
 * so nothing sounds before Awake has run. An effect call looks up its clip and takes the first
 * idle source of its pool; when none is idle the sound is dropped. Loops are also recorded under
 * the caller's key, which is how they are stopped later. The battle pause reaches the effect and
 * loop pools but neither the music nor the no-pause pool.
 */
#include "Main/Common/AudioManager.h"

#include <algorithm>

#include "Base/UI/UiSound.h"
#include "Main/PlayerPrefDefine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/Settings.h"
#include "engine/log/Log.h"
#include "engine/res/Catalogues.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/res/Template.h"
#include "engine/tween/Tweens.h"

namespace Base::Util {
namespace {

// Compares names rather than pointers, so separate clip objects made for the same id count as
// equal. Two null clips are equal, and a null clip differs from a real one.
bool SameClip(const eng::AudioClipRef& a, const eng::AudioClipRef& b) {
    if (!a || !b) return a == b;
    return a->Name == b->Name;
}

}  // namespace

AudioManager* AudioManager::Create() {
    // Registered before the template is instantiated, so the component name is known by then. The
    // check keeps a second call from registering it again.
    if (!eng::ComponentRegistry::Has("AudioManager")) eng::ComponentRegistry::Register<AudioManager>("AudioManager");
    if (eng::GameObject* made = eng::Templates::Instantiate(TemplatePath)) {
        if (auto* manager = made->GetComponent<AudioManager>()) return manager;
        eng::Log::Error(std::string("template \"") + TemplatePath + "\" has no AudioManager component");
        // The unusable object is removed before the fallback below builds a manager by hand.
        eng::Object::Destroy(made);
    }
    // Without its template the game still gets a working manager.
    eng::GameObject* root = eng::GameObject::Create("AudioManager", nullptr, false);
    eng::GameObject::Create(EffectChildName, &root->GetTransform());
    auto* manager = root->AddComponent<AudioManager>();
    // Activated last, when the effect child and the component are both in place; Awake looks the
    // child up by name.
    root->SetActive(true);
    return manager;
}

void AudioManager::Awake() {
    _instance = this;
    // UI sounds reach the manager through this hook, and OnDestroy takes it away again.
    Base::UI::UiSound::Player = [](const std::string& id, bool overlay) { PlayAudioEffect(id, overlay); };
    eng::SceneManager::DontDestroyOnLoad(GetGameObject());
    _backgroundAudioSource = GetGameObject()->AddComponent<eng::AudioSource>();
    // The lists outlive a single manager, so they may still hold sources of an earlier one.
    _effectAudioSourceList.clear();
    _effectAudioSourceNoPause.clear();
    _effectAudioSourceLoopList.clear();
    _needResumeEffectAudioSources.clear();
    _keyToAudioSourceLoop.clear();  // a new manager's sources are not the old keys' sources
    eng::Transform* effect = GetTransform().TryFind(EffectChildName);
    eng::GameObject* holder =
        effect ? effect->GetGameObject() : eng::GameObject::Create(EffectChildName, &GetTransform());
    // The pools are filled once and do not grow, so each count is the limit of sounds that pool
    // can play at the same time.
    for (int i = 0; i < EffectSourceCount; ++i)
        _effectAudioSourceList.push_back(holder->AddComponent<eng::AudioSource>());
    for (int i = 0; i < NoPauseSourceCount; ++i)
        _effectAudioSourceNoPause.push_back(holder->AddComponent<eng::AudioSource>());
    for (int i = 0; i < LoopSourceCount; ++i)
        _effectAudioSourceLoopList.push_back(holder->AddComponent<eng::AudioSource>());
    // The switches are applied after the sources exist, because they work by muting existing
    // sources. A missing setting counts as 1, which is on; any other value than 1 is off.
    SetMusicOn(eng::Settings::GetInt(GM::PlayerPrefDefine::Music, 1) == 1);
    SetSoundOn(eng::Settings::GetInt(GM::PlayerPrefDefine::Sound, 1) == 1);
}

void AudioManager::OnDestroy() {
    // When a newer manager has already taken over in its Awake, the shared state belongs to it,
    // and the old one's end must leave it alone.
    if (_instance != this) return;
    _instance = nullptr;
    Base::UI::UiSound::Player = nullptr;
    _backgroundAudioSource = nullptr;
    _fadingBackgroundSources.clear();
    _effectAudioSourceList.clear();
    _effectAudioSourceNoPause.clear();
    _effectAudioSourceLoopList.clear();
    _needResumeEffectAudioSources.clear();
    _keyToAudioSourceLoop.clear();
}

// The lookup uses the "Audio/" prefix but the clip is named by the bare id: "click" is searched as
// "Audio/click" and the clip is called "click". An unknown id gives null.
eng::AudioClipRef AudioManager::GetClip(const std::string& id) {
    auto info = eng::SoundClips::Find("Audio/" + id);
    if (!info) return nullptr;
    return eng::MakeAudioClip(id, info->Length);
}

// ---- music ----

eng::AudioSource* AudioManager::NewMusicSource() {
    auto* source = _instance->GetGameObject()->AddComponent<eng::AudioSource>();
    // SetMusicOn reaches only sources that exist when it is called, so a source made later has to
    // take over the switch here.
    source->SetMute(!_musicOn);
    return source;
}

void AudioManager::PlayBackground(const std::string& id, bool bLoop, float delayFadePrev) {
    if (!_instance || !_backgroundAudioSource) return;
    // With a positive time the music changes source: the old one fades to 0 and is destroyed after
    // the same number of seconds, while the new one starts at once. With 2, both are heard for up
    // to two seconds. Otherwise the current source is reused.
    if (delayFadePrev > 0) {
        eng::AudioSource* old = _backgroundAudioSource;
        eng::Tweens::To([old] { return old->Volume(); }, [old](float v) { old->SetVolume(v); }, 0, delayFadePrev)
            ->SetTarget(old, old);
        eng::Object::Destroy(old, delayFadePrev);
        // Handles of sources destroyed since earlier fades are dropped, so the list does not grow
        // with every change of music.
        std::erase_if(_fadingBackgroundSources, [](const auto& h) { return !h; });
        _fadingBackgroundSources.emplace_back(old);
        _backgroundAudioSource = NewMusicSource();
    }
    eng::AudioClipRef clip = GetClip(id);
    eng::AudioSource* music = _backgroundAudioSource;
    // Asking again for the current music lets it run on instead of starting over. After a fade the
    // source is new and has no clip, so even the same music starts from the beginning.
    if (music->Clip() && SameClip(music->Clip(), clip)) return;
    music->SetClip(clip);
    music->SetLoop(bLoop);
    music->Play();
}

void AudioManager::PauseBackground() {
    if (_backgroundAudioSource) _backgroundAudioSource->Pause();
}

void AudioManager::ResumeBackground() {
    if (_backgroundAudioSource) _backgroundAudioSource->UnPause();
}

void AudioManager::FadeBackground(float fadeTime) {
    eng::AudioSource* music = _backgroundAudioSource;
    if (!music) return;
    // Only the volume goes to 0; the source is not stopped. PlayBackground without a fade keeps
    // that volume, so it has to be raised again through SetBackgroundVolumn.
    eng::Tweens::To([music] { return music->Volume(); }, [music](float v) { music->SetVolume(v); }, 0, fadeTime)
        ->SetTarget(music, music);
}

void AudioManager::SetBackgroundVolumn(float volumn) {
    if (_backgroundAudioSource) _backgroundAudioSource->SetVolume(volumn);
}

void AudioManager::SetMusicOn(bool bOn) {
    _musicOn = bOn;
    if (_backgroundAudioSource) _backgroundAudioSource->SetMute(!bOn);
    // Switched off during a switch with a fade: the old music goes silent too.
    for (const auto& fading : _fadingBackgroundSources)
        if (eng::AudioSource* source = fading.Get()) source->SetMute(!bOn);
}

void AudioManager::SetSoundOn(bool bOn) {
    _soundOn = bOn;
    // Muting does not stop a source, and since the pools are fixed, effects started later are
    // covered too.
    for (auto* pool : {&_effectAudioSourceList, &_effectAudioSourceNoPause, &_effectAudioSourceLoopList})
        for (eng::AudioSource* source : *pool) source->SetMute(!bOn);
}

// ---- effects ----

eng::AudioSource* AudioManager::FirstIdle(const std::vector<eng::AudioSource*>& pool) {
    for (eng::AudioSource* source : pool)
        if (!source->IsPlaying()) return source;
    // Callers take null as "play nothing"; a running sound is not cut off to make room.
    return nullptr;
}

bool AudioManager::IsPlayingEffect(const eng::AudioClipRef& clip) {
    if (!clip) return false;
    return std::any_of(_effectAudioSourceList.begin(), _effectAudioSourceList.end(),
                       [&](eng::AudioSource* s) { return s->IsPlaying() && SameClip(s->Clip(), clip); });
}

void AudioManager::PlayAudioEffect(const std::string& id, bool bOverlay) {
    eng::AudioClipRef clip = GetClip(id);
    if (!clip) return;
    // Without overlay an effect already sounding in this pool is not started a second time.
    if (!bOverlay && IsPlayingEffect(clip)) return;
    eng::AudioSource* source = FirstIdle(_effectAudioSourceList);
    if (!source) return;
    source->SetClip(clip);
    source->Stop();  // a source paused with the battle starts the clip afresh
    source->Play();
}

void AudioManager::StopAudioEffect(const std::string& id) {
    eng::AudioClipRef clip = GetClip(id);
    if (!clip) return;
    for (eng::AudioSource* source : _effectAudioSourceList)
        if (source->IsPlaying() && SameClip(source->Clip(), clip)) source->Stop();
}

// Uses its own pool, which PauseAllAudioEffect and StopAllAudioEffect do not touch. The same
// effect may overlap itself here.
void AudioManager::PlayAudioEffectNoPause(const std::string& id) {
    eng::AudioClipRef clip = GetClip(id);
    if (!clip) return;
    eng::AudioSource* source = FirstIdle(_effectAudioSourceNoPause);
    if (!source) return;
    source->SetClip(clip);
    source->Stop();  // a source paused with the battle starts the clip afresh
    source->Play();
}

// ---- loops ----

eng::AudioSource* AudioManager::LoopSource(const std::string& key) {
    auto it = _keyToAudioSourceLoop.find(key);
    return it == _keyToAudioSourceLoop.end() ? nullptr : it->second;
}

void AudioManager::StopLoopSource(eng::AudioSource* source) {
    // A fade still running would otherwise go on lowering the volume, and at its end stop the
    // source, after it has been given to another loop.
    eng::Tweens::Kill(source);
    source->Stop();
}

// A source can fall idle while a key still points to it. If key A's loop ended and key B now gets
// that source, a later stop for A would silence B unless A's entry is removed first.
void AudioManager::ForgetLoopKeysOf(const eng::AudioSource* source) {
    std::erase_if(_keyToAudioSourceLoop, [source](const auto& entry) { return entry.second == source; });
}

void AudioManager::PlayAudioEffectLoop(const std::string& id, const std::string& fromKey) {
    eng::AudioClipRef clip = GetClip(id);
    if (!clip) return;
    // The key's earlier loop would otherwise play on with no key to stop it.
    if (eng::AudioSource* previous = LoopSource(fromKey)) {
        _keyToAudioSourceLoop.erase(fromKey);
        StopLoopSource(previous);
    }
    eng::AudioSource* source = FirstIdle(_effectAudioSourceLoopList);
    if (!source) return;
    ForgetLoopKeysOf(source);
    _keyToAudioSourceLoop[fromKey] = source;
    eng::Tweens::Kill(source);
    // An earlier fade-out may have left this source at volume 0.
    source->SetVolume(1);
    source->SetLoop(true);
    source->SetClip(clip);
    source->Stop();  // a source paused with the battle starts the clip afresh
    source->Play();
}

void AudioManager::StopAudioEffectLoop(const std::string& fromKey, float fadeOutDuration) {
    auto it = _keyToAudioSourceLoop.find(fromKey);
    if (it == _keyToAudioSourceLoop.end()) return;
    eng::AudioSource* source = it->second;
    // The key is free at once, even while the sound fades. The fading source is still playing, so
    // a new loop under the same key takes another one.
    _keyToAudioSourceLoop.erase(it);
    eng::Tweens::Kill(source);
    if (fadeOutDuration > 0) {
        // Unscaled time lets the fade finish while game time is slowed or stopped. The final stop
        // makes the source idle and so available again.
        eng::Tweens::To([source] { return source->Volume(); }, [source](float v) { source->SetVolume(v); }, 0,
                        fadeOutDuration)
            ->SetTarget(source, source)
            ->SetEase(eng::Ease::Linear)
            ->SetUnscaledTime()
            ->OnComplete([source] { source->Stop(); });
    } else {
        source->Stop();
    }
}

// ---- battle pause ----

void AudioManager::PauseAllAudioEffect() {
    _needResumeEffectAudioSources.clear();
    for (auto* pool : {&_effectAudioSourceLoopList, &_effectAudioSourceList})
        for (eng::AudioSource* source : *pool) {
            // Noted before the pause, as afterwards a paused source could not be told from one
            // that was silent all along.
            if (source->IsPlaying()) _needResumeEffectAudioSources.push_back(source);
            source->Pause();
        }
}

void AudioManager::ResumeAllAudioEffect() {
    auto wasPlaying = [](eng::AudioSource* s) {
        return std::find(_needResumeEffectAudioSources.begin(), _needResumeEffectAudioSources.end(), s) !=
               _needResumeEffectAudioSources.end();
    };
    for (auto* pool : {&_effectAudioSourceLoopList, &_effectAudioSourceList})
        for (eng::AudioSource* source : *pool)
            if (wasPlaying(source)) source->Play();
}

void AudioManager::StopAllAudioEffect() {
    // A later resume must not bring back sounds stopped here.
    _needResumeEffectAudioSources.clear();
    // Loop sources may have a fade running, which has to be ended with them; the plain effects are
    // never faded.
    for (eng::AudioSource* source : _effectAudioSourceLoopList) StopLoopSource(source);
    for (eng::AudioSource* source : _effectAudioSourceList) source->Stop();
    // Stopped loops have no owner any more: a later stop by key must not hit a source reused meanwhile.
    _keyToAudioSourceLoop.clear();
}

}  // namespace Base::Util
