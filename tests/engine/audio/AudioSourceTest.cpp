// Audio sources on the silent backend: state kept on real time, calls recorded in order.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

using namespace eng;

namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The event log is cleared after the reset, so events recorded while old sources are torn
        // down cannot shift the indexes and counts the tests check.
        Engine::Reset();
        AudioSource::SetBackend(nullptr);
        AudioSource::Silent().Clear();
        Source = GameObject::Create("Audio")->AddComponent<AudioSource>();
    }
    void TearDown() override {
        Engine::Reset();
        AudioSource::Silent().Clear();
    }
    AudioSource* Source = nullptr;
};

TEST_F(AudioSourceTest, AClipPlayedOnceEndsAfterItsLengthOfRealTimeEvenWhilePaused) {
    Source->SetClip(MakeAudioClip("爆炸通用音效1", 0.5f));
    Time::SetTimeScale(0);  // the battle pause does not stop sounds
    Source->Play();
    EXPECT_TRUE(Source->IsPlaying());
    // The 0.5 s clip is still sounding at 0.3 s and over at 0.6 s. Scaled time stands still here,
    // so only real time can have ended it.
    Engine::RunSeconds(0.3);
    EXPECT_TRUE(Source->IsPlaying());
    Engine::RunSeconds(0.3);
    EXPECT_FALSE(Source->IsPlaying());
    EXPECT_EQ(AudioSource::Silent().PlayedClips(), std::vector<std::string>{"爆炸通用音效1"});
}

TEST_F(AudioSourceTest, LoopingPauseAndPlayAgainContinues) {
    Source->SetClip(MakeAudioClip("loop", 1));
    Source->SetLoop(true);
    Source->Play();
    Engine::RunSeconds(2.5);
    EXPECT_TRUE(Source->IsPlaying());
    // 2.5 s into a looping 1 s clip is two full passes plus 0.5 s. The tolerance leaves room for
    // time moving in whole frames.
    EXPECT_NEAR(Source->Time(), 0.5, 0.05);
    Source->Pause();
    EXPECT_FALSE(Source->IsPlaying());
    EXPECT_TRUE(Source->IsPaused());
    Engine::RunSeconds(1);
    // Read after the paused second and compared right after Play with no frame between, so a
    // restart from zero would show.
    float at = Source->Time();
    Source->Play();  // continues from where it was paused
    EXPECT_FLOAT_EQ(Source->Time(), at);
    Source->Stop();
    EXPECT_FALSE(Source->IsPlaying());
    const auto& e = AudioSource::Silent().Events();
    // The second Play is logged as Resume, not Play, and the loop's wraps add no events of their
    // own.
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0].Kind, AudioEventKind::Play);
    EXPECT_TRUE(e[0].Loop);
    EXPECT_EQ(e[1].Kind, AudioEventKind::Pause);
    EXPECT_EQ(e[2].Kind, AudioEventKind::Resume);
    EXPECT_EQ(e[3].Kind, AudioEventKind::Stop);
}

TEST_F(AudioSourceTest, VolumeMuteAndDisabling) {
    Source->SetClip(MakeAudioClip("music", 10));
    Source->SetVolume(1.5f);
    EXPECT_FLOAT_EQ(Source->Volume(), 1);
    Source->SetMute(true);
    Source->Play();
    EXPECT_TRUE(Source->IsPlaying());  // muted sources still play, silently
    Source->SetMute(false);
    Source->SetVolume(0.25f);
    Source->SetEnabled(false);
    EXPECT_FALSE(Source->IsPlaying());
    Source->Play();  // refused while disabled
    EXPECT_FALSE(Source->IsPlaying());
    const auto& e = AudioSource::Silent().Events();
    // The setters called before Play log nothing. The four events are Play at volume 0 because of
    // the mute, Volume 1 on unmuting, Volume 0.25, and Stop from disabling; the refused Play adds
    // none.
    ASSERT_EQ(e.size(), 4u);
    EXPECT_FLOAT_EQ(e[0].Volume, 0);
    EXPECT_EQ(e[1].Kind, AudioEventKind::Volume);
    EXPECT_FLOAT_EQ(e[1].Volume, 1);
    EXPECT_FLOAT_EQ(e[2].Volume, 0.25f);
    EXPECT_EQ(e[3].Kind, AudioEventKind::Stop);
}

TEST_F(AudioSourceTest, ChangingTheClipStopsAndPlayingWithoutAClipDoesNothing) {
    Source->Play();
    EXPECT_FALSE(Source->IsPlaying());
    Source->SetClip(MakeAudioClip("a"));
    Source->Play();
    Source->SetClip(MakeAudioClip("b"));
    EXPECT_FALSE(Source->IsPlaying());
    // Stop being the last event shows that the new clip is not started in place of the old one.
    EXPECT_EQ(AudioSource::Silent().Events().back().Kind, AudioEventKind::Stop);
}

}  // namespace
