// Audio sources on the null backend, stepped at a fixed frame time: what reaches the backend,
// when one-shot sounds end, and every way a looping sound is ended.
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/audio/audio.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/audio/wav_writer.h"
#include "engine/core/world.h"

namespace engine {
namespace {

using Kind = NullAudioBackend::Event::Kind;
// Plays sounds in a World stepped by hand and checks what AudioSource tells a NullAudioBackend.
// SetUp installs that backend and gives the source a one-second clip; each test then changes
// volume, channel, activity or lifetime. The tests read the backend in two ways: Events() is the
// history, stops and ends included, while Playing() lists only the voices still sounding.
constexpr float kFrame = 0.1f;

// Members are built from top to bottom, so world must stay above node, whose initializer uses it.
// They are destroyed in reverse, so the folder with the clips goes after the world.
struct AudioSourceFixture : testing::Test {
    testing_audio::TempFolder folder{"taletown-source"};
    World world;
    // The fixture holds its own reference, so the log can still be read after another World using
    // this backend has ended.
    std::shared_ptr<NullAudioBackend> backend = std::make_shared<NullAudioBackend>();
    Node* node = world.CreateNode("sound");
    AudioSource* source = nullptr;

    // Runs before each test body on a new fixture. Neither adding the source nor loading its clip
    // logs an event, so tests can count events from zero.
    void SetUp() override {
        world.Service<Audio>().SetBackend(backend);
        source = node->AddComponent<AudioSource>();
        source->Clip = Clip("7", 1.0f);
    }
    // The file's stem becomes the clip name the backend reports: Clip("7", 1.0f) writes 7.wav and
    // its play event says "7". Using a name again overwrites the file.
    AudioClipRef Clip(const std::string& name, float seconds) {
        testing_audio::WriteWav(folder.Path() / (name + ".wav"), seconds);
        return world.Service<Audio>().LoadClip(folder.Path() / (name + ".wav"));
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kFrame);
    }
    // Keeps only the order of events, so that one comparison also fails on an extra, missing or
    // swapped event.
    std::vector<Kind> Kinds() const {
        std::vector<Kind> kinds;
        for (const auto& e : backend->Events()) kinds.push_back(e.Type);
        return kinds;
    }
};

TEST_F(AudioSourceFixture, PlayAsksTheBackendForTheClipAtItsVolume) {
    source->SetVolume(0.4f);
    source->Play();
    // No frame has been stepped, so Play must reach the backend at once. The assertion also guards
    // the index below.
    ASSERT_EQ(backend->Events().size(), 1u);
    const auto& play = backend->Events()[0];
    EXPECT_EQ(play.Type, Kind::Play);
    EXPECT_EQ(play.Clip, "7");
    EXPECT_FLOAT_EQ(play.Volume, 0.4f);
    // The fixture sets neither Loop nor Channel, so these two checks pin the defaults.
    EXPECT_FALSE(play.Loop);
    EXPECT_EQ(play.Channel, AudioChannel::Effects);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourceFixture, AChannelsGainScalesWhatItsSourcesPlayAndWhatPlaysFollowsAtOnce) {
    Node* musicNode = world.CreateNode("music");
    auto* music = musicNode->AddComponent<AudioSource>();
    music->Channel = AudioChannel::Music;
    music->Clip = Clip("1", 1.0f);
    source->SetVolume(0.8f);
    Audio& audio = world.Service<Audio>();
    audio.SetChannelGain(AudioChannel::Effects, 0.5f);
    source->Play();
    music->Play();
    // Volume times gain: 0.8 * 0.5 = 0.4 for the effect. The music keeps full volume because the
    // Effects gain does not touch its channel.
    EXPECT_FLOAT_EQ(backend->Events()[0].Volume, 0.4f);
    EXPECT_FLOAT_EQ(backend->Events()[1].Volume, 1.0f);
    // Out-of-range gains are held to 0..1; the source keeps its own volume for later.
    audio.SetChannelGain(AudioChannel::Music, -2.0f);
    // The event supplies the voice's id, and Find gives that voice's volume now, with no new Play
    // needed.
    EXPECT_FLOAT_EQ(backend->Find(backend->Events()[1].Voice)->Volume, 0.0f);
    EXPECT_FLOAT_EQ(audio.ChannelGain(AudioChannel::Music), 0.0f);
    EXPECT_FLOAT_EQ(music->Volume(), 1.0f);
    // A gain of 3 is held to 1, so the voice returns to 0.8 * 1 = 0.8.
    audio.SetChannelGain(AudioChannel::Effects, 3.0f);
    EXPECT_FLOAT_EQ(backend->Find(backend->Events()[0].Voice)->Volume, 0.8f);
}

TEST_F(AudioSourceFixture, AOneShotSoundEndsWithItsClip) {
    source->Play();
    Frames(10);
    EXPECT_TRUE(source->IsPlaying()) << "started between frames: a 1 s clip lasts 10 more";
    Frames(1);
    EXPECT_FALSE(source->IsPlaying());
    // A clip that runs out logs End; a sound cut short logs Stop, as the loop tests expect.
    EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::Play, Kind::End}));
}

struct EndCase {
    const char* Name;
    std::function<void(AudioSourceFixture&)> End;
};

class LoopEnds : public AudioSourceFixture, public testing::WithParamInterface<EndCase> {};

TEST_P(LoopEnds, ALoopPlaysUntilItsSourceGoesAndThenStops) {
    source->Loop = true;
    source->Play();
    // 50 frames of 0.1 s make 5 s, five times the clip's length.
    Frames(50);
    ASSERT_EQ(backend->Playing().size(), 1u) << "a loop outlasts its clip";
    GetParam().End(*this);
    // The result is read one frame later, so a way of ending may take effect during the next step.
    Frames(1);
    EXPECT_TRUE(backend->Playing().empty());
    EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::Play, Kind::Stop}));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LoopEnds,
    testing::Values(EndCase{"NodeDestroyed", [](auto& f) { f.world.Destroy(f.node); }},
                    EndCase{"ParentDestroyed",
                            [](auto& f) {
                                // Only the parent is destroyed here, so the sound must be reached
                                // through the hierarchy.
                                Node* parent = f.world.CreateNode("parent");
                                f.node->SetParent(parent);
                                f.world.Destroy(parent);
                            }},
                    EndCase{"SourceDestroyed", [](auto& f) { f.world.Destroy(f.source); }},
                    EndCase{"NodeHidden", [](auto& f) { f.node->SetActive(false); }},
                    EndCase{"SourceDisabled", [](auto& f) { f.source->SetEnabled(false); }},
                    EndCase{"Stopped", [](auto& f) { f.source->Stop(); }}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(AudioSourceFixture, SoundsStopWhenTheirWorldEnds) {
    {
        // The inner block ends this World while the backend lives on. The fixture's own source
        // never plays, so the single voice belongs to the loop.
        World other;
        other.Service<Audio>().SetBackend(backend);
        auto* loop = other.CreateNode("loop")->AddComponent<AudioSource>();
        loop->Clip = source->Clip;
        loop->Loop = true;
        loop->Play();
        ASSERT_EQ(backend->Playing().size(), 1u);
    }
    EXPECT_TRUE(backend->Playing().empty());
}

TEST_F(AudioSourceFixture, VolumeIsClampedAndMuteKeepsIt) {
    source->Loop = true;
    source->Play();
    source->SetVolume(1.7f);
    EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
    source->SetMuted(true);
    EXPECT_FLOAT_EQ(backend->Playing()[0].Volume, 0.0f);
    EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
    // Both changes are made while muted. The backend stays at 0, and unmuting brings back the last
    // value set, 0.25.
    source->SetVolume(-0.5f);
    source->SetVolume(0.25f);
    EXPECT_FLOAT_EQ(backend->Playing()[0].Volume, 0.0f) << "muted: nothing is heard";
    source->SetMuted(false);
    EXPECT_FLOAT_EQ(backend->Playing()[0].Volume, 0.25f);
}

TEST_F(AudioSourceFixture, TheMusicChannelHoldsOneTrack) {
    auto* first = node->AddComponent<AudioSource>();
    auto* second = node->AddComponent<AudioSource>();
    for (AudioSource* s : {first, second}) {
        s->Channel = AudioChannel::Music;
        s->Loop = true;
    }
    first->Clip = Clip("1", 2.0f);
    second->Clip = Clip("2", 2.0f);
    source->Play();
    first->Play();
    second->Play();
    EXPECT_TRUE(source->IsPlaying()) << "effects are not music";
    EXPECT_FALSE(first->IsPlaying());
    EXPECT_TRUE(second->IsPlaying());
    // The second music track stops the first before its own Play is logged; the effect started
    // earlier is left alone.
    EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::Play, Kind::Play, Kind::Stop, Kind::Play}));
    EXPECT_EQ(backend->Events()[2].Clip, "1");
}

TEST_F(AudioSourceFixture, NothingPlaysWithoutAClipOrWhileHidden) {
    source->Clip = nullptr;
    source->Play();
    // With the clip back in place, the hidden node is the only reason left for the second Play to
    // be refused.
    source->Clip = Clip("7", 1.0f);
    node->SetActive(false);
    source->Play();
    EXPECT_TRUE(backend->Events().empty());
    EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
}  // namespace engine
