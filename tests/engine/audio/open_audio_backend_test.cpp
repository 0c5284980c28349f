// Choosing the backend, and the SDL_mixer backend itself on SDL's dummy audio driver (no sound
// device needed).
#include "engine/audio/open_audio_backend.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/audio/audio_clip_cache.h"
#include "engine/audio/mixer_audio_backend.h"
#include "engine/audio/wav_writer.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Sets SDL's audio driver for one test and puts the old setting back.
class AudioDriver {
public:
    explicit AudioDriver(const char* driver) {
        // Copied into a string before the setenv below, since the text getenv points at may not
        // survive a change to the environment.
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old;
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~AudioDriver() {
        if (old_) {
            setenv("SDL_AUDIODRIVER", old_->c_str(), 1);
        } else {
            unsetenv("SDL_AUDIODRIVER");
        }
    }

private:
    std::optional<std::string> old_;
};

// Counts the entries at the given level or a more serious one: each comparison adds 0 or 1. It
// needs the values of LogLevel to rise with severity.
size_t CountAtOrAbove(const LogCapture& log, LogLevel level) {
    size_t n = 0;
    for (const LogEntry& e : log.Entries()) n += e.Level >= level;
    return n;
}

TEST(OpenAudioBackend, WithoutADeviceFallsBackToTheNullBackendWithOneWarning) {
    // The driver name must be in place before the backend opens, and the capture must run by then
    // too, or the one warning would be missed.
    AudioDriver driver("taletown-no-such-driver");
    LogCapture log;
    std::shared_ptr<AudioBackend> backend = OpenAudioBackend();
    ASSERT_NE(backend, nullptr);
    EXPECT_EQ(backend->Name(), "null");
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].Level, LogLevel::Warning);
    EXPECT_TRUE(log.Contains("no sound device")) << log.Entries()[0].Text;
}

TEST(OpenAudioBackend, OpensTheMixerOncePerProcess) {
    AudioDriver driver("dummy");
    LogCapture log;
    std::shared_ptr<AudioBackend> first = OpenAudioBackend();
    // Both pointers stay held to the end of the test, so the mixer is still open when Open is
    // called directly below and has to refuse.
    std::shared_ptr<AudioBackend> second = OpenAudioBackend();
    EXPECT_EQ(first->Name(), "mixer");
    EXPECT_EQ(first, second);
    EXPECT_EQ(CountAtOrAbove(log, LogLevel::Warning), 0u);
    std::string error;
    EXPECT_EQ(MixerAudioBackend::Open(error), nullptr);
    EXPECT_NE(error.find("open already"), std::string::npos) << error;
}

// Members are built in the order they stand here: the dummy driver is set and error exists before
// Open uses them. They go in reverse, so the old driver setting returns last.
struct MixerFixture : testing::Test {
    AudioDriver driver{"dummy"};
    testing_audio::TempFolder folder{"taletown-mixer"};
    std::string error;
    std::unique_ptr<MixerAudioBackend> mixer = MixerAudioBackend::Open(error);
    std::optional<AudioClipCache> clips;

    void SetUp() override {
        ASSERT_NE(mixer, nullptr) << error;
        clips.emplace(*mixer);
    }
    // Clips are let go while the mixer the cache was built on still exists; the clips a test held
    // in locals are gone by now.
    void TearDown() override { clips.reset(); }
    AudioClipRef Clip(const std::string& name) {
        testing_audio::WriteWav(folder.Path() / (name + ".wav"), 1.0f, 22050);
        return clips->Load(folder.Path() / (name + ".wav"));
    }
};

TEST_F(MixerFixture, PlaysLoopsUntilStoppedAndKeepsOneMusicTrack) {
    AudioClipRef effect = Clip("16"), title = Clip("0"), street = Clip("1");
    ASSERT_TRUE(effect->Playable);
    ASSERT_NE(effect->Samples, nullptr);
    EXPECT_NEAR(effect->Length, 1.0f, 1e-4f);

    const VoiceId loop = mixer->Play(*effect, {0.5f, true, AudioChannel::Effects});
    const VoiceId first = mixer->Play(*title, {1.0f, true, AudioChannel::Music});
    const VoiceId second = mixer->Play(*street, {0.25f, true, AudioChannel::Music});
    EXPECT_TRUE(mixer->IsPlaying(loop));
    EXPECT_FALSE(mixer->IsPlaying(first)) << "the second track replaced the first";
    EXPECT_TRUE(mixer->IsPlaying(second));
    // A volume of 0.25 becomes 128 / 4 = 32 in SDL_mixer's units. Mix_Volume with -1 reads the
    // value without changing it.
    EXPECT_EQ(Mix_Volume(MixerAudioBackend::MusicChannel, -1), MIX_MAX_VOLUME / 4);
    mixer->SetVolume(second, 1.0f);
    EXPECT_EQ(Mix_Volume(MixerAudioBackend::MusicChannel, -1), MIX_MAX_VOLUME);

    mixer->Stop(loop);
    mixer->Stop(first);  // ended already: leaves the channel's new voice alone
    EXPECT_FALSE(mixer->IsPlaying(loop));
    EXPECT_TRUE(mixer->IsPlaying(second));
}

TEST_F(MixerFixture, ASilentClipPlaysNothing) {
    // Capturing from before the load counts the warnings of load and play together: one in all.
    LogCapture log;
    AudioClipRef missing = clips->Load(folder.Path() / "nothing.wav");
    EXPECT_EQ(mixer->Play(*missing, {1.0f, true, AudioChannel::Effects}), 0u);
    EXPECT_EQ(CountAtOrAbove(log, LogLevel::Warning), 1u);
}

TEST_F(MixerFixture, EffectsBeyondTheChannelsAreDropped) {
    AudioClipRef effect = Clip("29");
    // Counting from 1 fills ChannelCount - 1 channels, which leaves out the one kept for music.
    // The effects loop, so none ends and frees its channel before the next Play.
    for (int i = 1; i < MixerAudioBackend::ChannelCount; ++i) {
        ASSERT_NE(mixer->Play(*effect, {1.0f, true, AudioChannel::Effects}), 0u) << i;
    }
    EXPECT_EQ(mixer->Play(*effect, {1.0f, true, AudioChannel::Effects}), 0u);
    EXPECT_NE(mixer->Play(*effect, {1.0f, true, AudioChannel::Music}), 0u)
        << "music has a channel of its own";
}

}  // namespace
}  // namespace engine
