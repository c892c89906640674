// The audio manager's pools: reuse, keyed loops, pause with the battle, mute by setting.
#include "AppFixture.h"

#include <algorithm>

#include "Base/UI/UiSound.h"
#include "engine/time/Time.h"

using Base::Util::AudioManager;

namespace {

// Clip names as the test catalogue knows them. The length of Boom matters: PoolRules runs 0.6 s so
// that it has finished, and the pause test waits longer than it lasts.
const char* const Boom = "爆炸通用音效1";  // 0.5 s
const char* const Fire = "火焰喷射循环";
const char* const Spark = "电流循环";
const char* const MainMusic = "主界面背景音乐";
const char* const FightMusic = "战斗背景音乐";

// Sources stay in their pool when they finish or stop, so the pool's size says nothing about how
// many are sounding.
int Playing(const std::vector<eng::AudioSource*>& pool) {
    return static_cast<int>(std::count_if(pool.begin(), pool.end(), [](auto* s) { return s->IsPlaying(); }));
}

// Needs only the audio manager, so it creates that directly instead of booting the game.
class AudioTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // Created while the real resources are still the root; the switch to the test clips must
        // come afterwards.
        ASSERT_NE(AudioManager::Create(), nullptr);
        UseTestClips();
    }
};

// Act runs with all three pools silent; the numbers are how many sources of each pool must be
// playing right after it.
struct PoolCase {
    const char* Rule;
    std::function<void()> Act;
    int Ordinary, NoPause, Loops;
};

// All rows share one manager, so sources used by earlier rows are reused by later ones, as they
// are in play.
TEST_F(AudioTest, PoolRules) {
    const std::vector<PoolCase> cases = {
        {"the same clip does not start twice without overlay",
         [] {
             AudioManager::PlayAudioEffect(Boom, false);
             AudioManager::PlayAudioEffect(Boom, false);
         },
         1, 0, 0},
        {"with overlay it plays a second copy",
         [] {
             AudioManager::PlayAudioEffect(Boom, false);
             AudioManager::PlayAudioEffect(Boom, true);
         },
         2, 0, 0},
        {"a 21st effect is dropped",
         [] {
             for (int i = 0; i < 21; ++i) AudioManager::PlayAudioEffect(Boom, true);
         },
         20, 0, 0},
        {"a missing clip plays nothing",
         [] {
             AudioManager::PlayAudioEffect("no such clip", true);
             AudioManager::PlayAudioEffectLoop("no such clip", "k");
         },
         0, 0, 0},
        {"finished sources are reused",
         [] {
             for (int i = 0; i < 20; ++i) AudioManager::PlayAudioEffect(Boom, true);
             eng::Engine::RunSeconds(0.6);
             AudioManager::PlayAudioEffect(Boom, true);
         },
         1, 0, 0},
        {"no-pause effects have two sources",
         [] {
             for (int i = 0; i < 3; ++i) AudioManager::PlayAudioEffectNoPause(Boom);
         },
         0, 2, 0},
        {"StopAudioEffect stops that clip only",
         [] {
             AudioManager::PlayAudioEffect(Boom, true);
             AudioManager::PlayAudioEffect("升级和进阶音效", true);
             AudioManager::StopAudioEffect(Boom);
         },
         1, 0, 0},
        {"a loop under a key already playing replaces it, no second source",
         [] {
             AudioManager::PlayAudioEffectLoop(Fire, "k");
             AudioManager::PlayAudioEffectLoop(Spark, "k");
         },
         0, 0, 1},
        {"a sixth loop key is dropped",
         [] {
             for (int i = 0; i < 6; ++i) AudioManager::PlayAudioEffectLoop(Fire, "k" + std::to_string(i));
         },
         0, 0, 5},
        {"stopping a key stops only its loop",
         [] {
             AudioManager::PlayAudioEffectLoop(Fire, "a");
             AudioManager::PlayAudioEffectLoop(Spark, "b");
             AudioManager::StopAudioEffectLoop("a");
         },
         0, 0, 1},
        {"after StopAll an old key cannot stop the loop that reused its source",
         [] {
             AudioManager::PlayAudioEffectLoop(Fire, "old");
             AudioManager::StopAllAudioEffect();
             AudioManager::PlayAudioEffectLoop(Spark, "new");
             AudioManager::StopAudioEffectLoop("old");
         },
         0, 0, 1},
        {"StopAll leaves the no-pause sources playing",
         [] {
             AudioManager::PlayAudioEffect(Boom, true);
             AudioManager::PlayAudioEffectNoPause(Boom);
             AudioManager::PlayAudioEffectLoop(Fire, "k");
             AudioManager::StopAllAudioEffect();
         },
         0, 1, 0},
        {"a screen's sound plays through the manager, overlay as asked",
         [] {
             Base::UI::UiSound::Play(Boom, false);
             Base::UI::UiSound::Play(Boom, false);
             Base::UI::UiSound::Play(Boom, true);
         },
         2, 0, 0},
    };
    for (const PoolCase& c : cases) {
        AudioManager::StopAllAudioEffect();
        // StopAllAudioEffect leaves these playing, as one of the rows checks, so they are stopped
        // by hand to keep a row from inheriting sound.
        for (auto* s : AudioManager::NoPauseSources()) s->Stop();
        c.Act();
        EXPECT_EQ(Playing(AudioManager::EffectSources()), c.Ordinary) << c.Rule;
        EXPECT_EQ(Playing(AudioManager::NoPauseSources()), c.NoPause) << c.Rule;
        EXPECT_EQ(Playing(AudioManager::LoopSources()), c.Loops) << c.Rule;
    }
    // The row for a repeated key counts one loop but cannot tell which clip survived; this checks
    // that it is the later one.
    AudioManager::PlayAudioEffectLoop(Fire, "k");
    AudioManager::PlayAudioEffectLoop(Spark, "k");
    ASSERT_NE(AudioManager::LoopSource("k"), nullptr);
    EXPECT_EQ(AudioManager::LoopSource("k")->Clip()->Name, Spark);
}

// Starts one sound of each kind, pauses, lets more time pass than the effect lasts, and resumes.
TEST_F(AudioTest, TheBattlePauseHoldsOrdinaryAndLoopingEffectsAndResumesExactlyThose) {
    AudioManager::PlayBackground(FightMusic);
    AudioManager::PlayAudioEffect(Boom, true);
    AudioManager::PlayAudioEffectLoop(Fire, "k");
    AudioManager::PlayAudioEffectNoPause(Boom);
    // The first effect on a fresh manager takes the first source, which leaves the second one idle
    // as a control.
    eng::AudioSource* effect = AudioManager::EffectSources()[0];
    eng::AudioSource* idle = AudioManager::EffectSources()[1];
    eng::Time::SetTimeScale(0);
    AudioManager::PauseAllAudioEffect();
    EXPECT_TRUE(effect->IsPaused());
    EXPECT_TRUE(AudioManager::LoopSource("k")->IsPaused());
    // The no-pause effect and the music must carry on, although the time scale is 0.
    EXPECT_EQ(Playing(AudioManager::NoPauseSources()), 1);
    EXPECT_TRUE(AudioManager::BackgroundSource()->IsPlaying());
    const float at = effect->Time();
    // Boom lasts 0.5 s, so an effect that was not really held would have ended within these 2 s.
    eng::Engine::RunSeconds(2);
    AudioManager::ResumeAllAudioEffect();
    eng::Time::SetTimeScale(1);
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_FLOAT_EQ(effect->Time(), at);  // continues where it was paused
    EXPECT_TRUE(AudioManager::LoopSource("k")->IsPlaying());
    // Resuming must not start a source that was not playing when the pause began.
    EXPECT_FALSE(idle->IsPlaying());
}

TEST_F(AudioTest, ALoopFadesOutOnRealTimeWhileTheGameIsPaused) {
    AudioManager::PlayAudioEffectLoop(Fire, "k");
    // Fetched before the stop, because the key is released as soon as the fade starts and
    // LoopSource then returns null, while the source itself plays on.
    eng::AudioSource* loop = AudioManager::LoopSource("k");
    eng::Time::SetTimeScale(0);
    AudioManager::StopAudioEffectLoop("k", 1.0f);
    EXPECT_EQ(AudioManager::LoopSource("k"), nullptr);
    // Half of a 1 s fade takes the volume from 1 to about 0.5; the tolerance allows for a few
    // frames. The time scale is 0, so a fade on game time would still be at 1.
    eng::Engine::RunSeconds(0.5);
    EXPECT_TRUE(loop->IsPlaying());
    EXPECT_NEAR(loop->Volume(), 0.5f, 0.05f);
    // Brings the total to 1.1 s, just past the end of the fade.
    eng::Engine::RunSeconds(0.6);
    EXPECT_FALSE(loop->IsPlaying());
    eng::Time::SetTimeScale(1);
    // A new loop on that source starts at full volume.
    AudioManager::PlayAudioEffectLoop(Spark, "k2");
    EXPECT_FLOAT_EQ(AudioManager::LoopSource("k2")->Volume(), 1.0f);
}

TEST_F(AudioTest, MusicKeepsPlayingTheSameClipAndSwitchesWithAFade) {
    AudioManager::PlayBackground(MainMusic);
    // Moves the position to about 1 s, so that a restart by the second call would show as a
    // position near 0.
    eng::Engine::RunSeconds(1);
    AudioManager::PlayBackground(MainMusic);
    EXPECT_NEAR(AudioManager::BackgroundSource()->Time(), 1.0f, 0.05f);  // not restarted
    // The fade brings in a second source for the new clip, so the current source must differ from
    // this one while the old one fades.
    eng::AudioSource* old = AudioManager::BackgroundSource();
    AudioManager::PlayBackground(FightMusic, true, 1.0f);
    EXPECT_NE(AudioManager::BackgroundSource(), old);
    EXPECT_EQ(AudioManager::BackgroundSource()->Clip()->Name, FightMusic);
    // Taken while the source still exists. After the fade the raw pointer dangles, and only the
    // handle can be asked whether the object is gone.
    eng::Handle<eng::AudioSource> oldHandle(old);
    eng::Engine::RunSeconds(1.1);
    EXPECT_FALSE(oldHandle);  // faded and destroyed
    // A missing clip replaces the music by silence.
    AudioManager::PlayBackground("no such music");
    EXPECT_FALSE(AudioManager::BackgroundSource()->IsPlaying());
}

// The settings are written before Create, because a new manager takes its mute state from them.
TEST_F(AudioTest, SettingsMuteMusicAndSoundSeparately) {
    struct Case {
        int Music, Sound;
        bool MusicMuted, SoundMuted;
    };
    for (const Case& c :
         {Case{1, 1, false, false}, Case{0, 1, true, false}, Case{1, 0, false, true}, Case{0, 0, true, true}}) {
        // Removes the previous case's manager, so that Create builds a new one under the new
        // settings.
        eng::Engine::Reset();
        eng::Settings::SetInt("music", c.Music);
        eng::Settings::SetInt("sound", c.Sound);
        AudioManager::Create();
        EXPECT_EQ(AudioManager::BackgroundSource()->Mute(), c.MusicMuted);
        for (auto* pool :
             {&AudioManager::EffectSources(), &AudioManager::NoPauseSources(), &AudioManager::LoopSources()})
            for (auto* s : *pool) EXPECT_EQ(s->Mute(), c.SoundMuted);
    }
    // Music off: a switch with a fade does not bring the music back.
    AudioManager::PlayBackground(MainMusic);
    // The last case left both settings at 0, so the source brought in by the switch has to start
    // muted.
    AudioManager::PlayBackground(FightMusic, true, 0.5f);
    EXPECT_TRUE(AudioManager::BackgroundSource()->Mute());
    AudioManager::SetMusicOn(true);
    EXPECT_FALSE(AudioManager::BackgroundSource()->Mute());
    // Turning the music on must leave the sound effects muted.
    EXPECT_TRUE(AudioManager::EffectSources()[0]->Mute());
}

TEST_F(AudioTest, MusicSwitchedOffDuringASwitchWithAFadeSilencesTheOldMusicToo) {
    AudioManager::PlayBackground(MainMusic);
    eng::AudioSource* old = AudioManager::BackgroundSource();
    AudioManager::PlayBackground(FightMusic, true, 1.0f);
    // Only 0.3 s into a 1 s fade, so both sources exist and the old pointer is still valid for the
    // check below.
    eng::Engine::RunSeconds(0.3);
    AudioManager::SetMusicOn(false);
    EXPECT_TRUE(old->Mute());
    EXPECT_TRUE(AudioManager::BackgroundSource()->Mute());
    // At 1.3 s in total the fade is over, so old must not be used from here on.
    eng::Engine::RunSeconds(1);  // the old source is gone; switching on again touches only the live one
    AudioManager::SetMusicOn(true);
    EXPECT_FALSE(AudioManager::BackgroundSource()->Mute());
}

// Apart from the null background source at the end, the calls only have to return without a
// manager to act on.
TEST_F(AudioTest, EveryOperationIsSafeWithoutAManager) {
    // Destroys the manager that SetUp created; the assertion confirms that Instance no longer
    // points to it.
    eng::Engine::Reset();
    ASSERT_EQ(AudioManager::Instance(), nullptr);
    AudioManager::PlayBackground(MainMusic, true, 1);
    AudioManager::PauseBackground();
    AudioManager::ResumeBackground();
    AudioManager::PlayAudioEffect(Boom, true);
    AudioManager::PlayAudioEffectLoop(Fire, "k");
    AudioManager::StopAudioEffectLoop("k", 1);
    AudioManager::PauseAllAudioEffect();
    AudioManager::ResumeAllAudioEffect();
    AudioManager::StopAllAudioEffect();
    AudioManager::SetSoundOn(false);
    AudioManager::SetMusicOn(false);
    Base::UI::UiSound::Play(Boom, true);  // the manager's player went with it
    EXPECT_EQ(AudioManager::BackgroundSource(), nullptr);
}

}  // namespace
