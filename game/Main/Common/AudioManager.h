#pragma once
// Background music and sound effects, reached through static operations. The manager is a component on
// the persistent object made from "Prefabs/AudioManager"; its child "Effect" carries three fixed pools of
// effect sources: 20 ordinary, 2 that the battle pause leaves alone, and 5 looping ones handed out by key.
// Clips are resources "Audio/<id>". Every operation is safe without a manager (it does nothing).
// Main thread only.
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Base::Util {

class AudioManager : public eng::Component {
public:
    static constexpr int EffectSourceCount = 20;
    static constexpr int NoPauseSourceCount = 2;
    static constexpr int LoopSourceCount = 5;
    static constexpr const char* TemplatePath = "Prefabs/AudioManager";
    static constexpr const char* EffectChildName = "Effect";

    // Makes the persistent manager from its template (built in code when the template cannot be loaded).
    static AudioManager* Create();
    // The live manager, or null.
    static AudioManager* Instance() { return _instance; }

    // The clip "Audio/" + id, or null when there is no such resource. Clips are the same when their ids are.
    static eng::AudioClipRef GetClip(const std::string& id);

    // Switches the music to id (missing: silence). With delayFadePrev > 0 the old music fades out over that
    // many seconds on a source of its own. The clip already playing is not restarted.
    static void PlayBackground(const std::string& id, bool bLoop = true, float delayFadePrev = 0);
    static void PauseBackground();
    static void ResumeBackground();
    // Tweens the music volume to 0 over fadeTime seconds.
    static void FadeBackground(float fadeTime);
    static void SetBackgroundVolumn(float volumn);
    // Mutes or unmutes the music, the old music still fading out after a switch included.
    static void SetMusicOn(bool bOn);
    // Mutes or unmutes all 27 effect sources.
    static void SetSoundOn(bool bOn);
    static bool MusicOn() { return _musicOn; }
    static bool SoundOn() { return _soundOn; }

    // Plays id once on the first idle ordinary source (dropped when all are busy); without bOverlay, not
    // while the same clip already plays on one.
    static void PlayAudioEffect(const std::string& id, bool bOverlay = false);
    static bool IsPlayingEffect(const eng::AudioClipRef& clip);
    // Stops the ordinary sources playing id.
    static void StopAudioEffect(const std::string& id);
    // Plays id once on an idle no-pause source (the battle pause leaves it playing).
    static void PlayAudioEffectNoPause(const std::string& id);
    // Loops id on an idle looping source under fromKey. A loop already under fromKey is stopped first.
    static void PlayAudioEffectLoop(const std::string& id, const std::string& fromKey);
    // Stops the loop of fromKey at once, or after a linear fade of fadeOutDuration real seconds.
    static void StopAudioEffectLoop(const std::string& fromKey, float fadeOutDuration = 0);
    // Battle pause: pauses the ordinary and looping sources, remembering those that were playing.
    static void PauseAllAudioEffect();
    // Continues the sources PauseAllAudioEffect found playing.
    static void ResumeAllAudioEffect();
    // Stops every ordinary and looping source and forgets the loop keys.
    static void StopAllAudioEffect();

    // For tests and the settings screen.
    static eng::AudioSource* BackgroundSource() { return _backgroundAudioSource; }
    static const std::vector<eng::AudioSource*>& EffectSources() { return _effectAudioSourceList; }
    static const std::vector<eng::AudioSource*>& NoPauseSources() { return _effectAudioSourceNoPause; }
    static const std::vector<eng::AudioSource*>& LoopSources() { return _effectAudioSourceLoopList; }
    // The looping source under key, or null.
    static eng::AudioSource* LoopSource(const std::string& key);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static eng::AudioSource* NewMusicSource();
    static eng::AudioSource* FirstIdle(const std::vector<eng::AudioSource*>& pool);
    static void StopLoopSource(eng::AudioSource* source);
    static void ForgetLoopKeysOf(const eng::AudioSource* source);

    static inline AudioManager* _instance = nullptr;
    static inline eng::AudioSource* _backgroundAudioSource = nullptr;
    static inline std::vector<eng::AudioSource*> _effectAudioSourceList;
    static inline std::vector<eng::AudioSource*> _effectAudioSourceLoopList;
    static inline std::vector<eng::AudioSource*> _effectAudioSourceNoPause;
    static inline std::map<std::string, eng::AudioSource*> _keyToAudioSourceLoop;
    static inline std::vector<eng::AudioSource*> _needResumeEffectAudioSources;
    // Music sources replaced by a switch with a fade, until they are destroyed.
    static inline std::vector<eng::Handle<eng::AudioSource>> _fadingBackgroundSources;
    static inline bool _musicOn = true;
    static inline bool _soundOn = true;
};

}  // namespace Base::Util
