// The music player's fades in game time, and its one track at a time.
#include "engine/audio/music.h"

#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/audio/wav_writer.h"
#include "engine/core/world.h"

namespace engine {
namespace {

// Drives a Music component with 0.1 s world steps and checks its fades against hand-worked levels.
// The component's own Volume() shows how far a fade has come, and the null backend shows which
// track is heard, how loud, and whether it loops.
constexpr float kFrame = 0.1f;

struct MusicFixture : testing::Test {
    testing_audio::TempFolder folder{"taletown-music"};
    World world;
    std::shared_ptr<NullAudioBackend> backend = std::make_shared<NullAudioBackend>();
    Music* music = nullptr;
    AudioClipRef title, street;

    // The backend is set before the clips are loaded through the same audio service. The backend
    // names clips by file, so title is "0" and street is "1".
    void SetUp() override {
        world.Service<Audio>().SetBackend(backend);
        music = world.CreateNode("music")->AddComponent<Music>();
        testing_audio::WriteWav(folder.Path() / "0.wav", 2.0f);
        testing_audio::WriteWav(folder.Path() / "1.wav", 2.0f);
        title = world.Service<Audio>().LoadClip(folder.Path() / "0.wav");
        street = world.Service<Audio>().LoadClip(folder.Path() / "1.wav");
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kFrame);
    }
};

// Volume is the level expected after Frames steps. InHalfway: 5 frames are 0.5 s of a 1 s fade to
// 0.8, giving 0.4. OutHalfway: 10 frames are 1 s of a 2 s fade from 0.8, again 0.4. Rows with 0
// seconds run no frames, so the fade must be complete when the call returns.
struct FadeCase {
    const char* Name;
    bool In;
    float Seconds;
    int Frames;
    float Volume;
    bool Playing;
    bool Fading;
};

class MusicFades : public MusicFixture, public testing::WithParamInterface<FadeCase> {};

TEST_P(MusicFades, FollowGameTime) {
    const FadeCase& c = GetParam();
    if (c.In) {
        music->FadeIn(title, c.Seconds, 0.8f);
    } else {
        // Starting the track directly at 0.8 gives the fade out a known level to fall from without
        // spending any frames.
        music->Clip = title;
        music->SetVolume(0.8f);
        music->Play();
        music->FadeOut(c.Seconds);
    }
    Frames(c.Frames);
    EXPECT_NEAR(music->Volume(), c.Volume, 1e-4f);
    EXPECT_EQ(music->IsPlaying(), c.Playing);
    EXPECT_EQ(music->IsFading(), c.Fading);
}

INSTANTIATE_TEST_SUITE_P(Cases, MusicFades,
                         testing::Values(FadeCase{"InHalfway", true, 1.0f, 5, 0.4f, true, true},
                                         FadeCase{"InDone", true, 1.0f, 10, 0.8f, true, false},
                                         FadeCase{"InAtOnce", true, 0.0f, 0, 0.8f, true, false},
                                         FadeCase{"OutHalfway", false, 2.0f, 10, 0.4f, true, true},
                                         FadeCase{"OutDoneStops", false, 2.0f, 20, 0.0f, false,
                                                  false},
                                         FadeCase{"OutAtOnce", false, 0.0f, 0, 0.0f, false, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(MusicFixture, ANewTrackReplacesTheOldAndLoops) {
    music->FadeIn(title, 1.0f);
    Frames(3);
    // The title is still fading in, 0.3 s into its 1 s, and is not stopped by hand first. The 40
    // frames that follow are 4 s, twice the length of the new track, so it is still playing only
    // because it loops.
    music->FadeIn(street, 1.0f);
    Frames(40);
    ASSERT_EQ(backend->Playing().size(), 1u);
    EXPECT_EQ(backend->Playing()[0].Clip, "1");
    EXPECT_EQ(backend->Playing()[0].Channel, AudioChannel::Music);
    EXPECT_TRUE(backend->Playing()[0].Loop);
    // FadeIn was given no target here, so it rises to full volume.
    EXPECT_FLOAT_EQ(backend->Playing()[0].Volume, 1.0f);
}

TEST_F(MusicFixture, MuteSilencesAFadeWithoutStoppingIt) {
    music->FadeIn(title, 1.0f);
    music->SetMuted(true);
    Frames(5);
    EXPECT_NEAR(music->Volume(), 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(backend->Playing()[0].Volume, 0.0f);
    // No frame runs between unmuting and the check, so the level the fade has reached must get to
    // the backend at once.
    music->SetMuted(false);
    EXPECT_NEAR(backend->Playing()[0].Volume, 0.5f, 1e-4f);
}

}  // namespace
}  // namespace engine
