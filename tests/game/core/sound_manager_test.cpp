// The sound manager on the null backend, stepped at a fixed frame time: effects and their
// nodes, music by scene with its fades, the music button and the sound test panel.
#include "game/core/sound_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

#include "engine/audio/audio.h"
#include "engine/audio/music.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/audio/wav_writer.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/core/sound_tables.h"

namespace game {
namespace {

using Event = engine::NullAudioBackend::Event;
using Kind = Event::Kind;
// Twenty frames make a second, and the frame counts below are worked out from this: 40 frames are
// 2 s, 59 are 2.95 s. Changing it shifts nearly every timing in the tests.
constexpr float kFrame = 0.05f;
constexpr int kMissingEffect = 12;  // no file
constexpr int kBrokenEffect = 14;   // not a sound

// The game's sound folder in small: every track lasts 2 s, effect 16 lasts 1.5 s, the others
// 0.25 s; effect 12 has no file and effect 14 is broken.
class SoundFolder {
public:
    // Files are named by their index, so the clip name a test sees, such as "16", is also the
    // index it asked for.
    SoundFolder() {
        for (int i = 0; i < MusicTrackCount; ++i)
            engine::testing_audio::WriteWav(Path() / "music" / (std::to_string(i) + ".wav"), 2.0f);
        for (int i = 0; i < SoundEffectCount; ++i) {
            const auto file = Path() / "sfx" / (std::to_string(i) + ".wav");
            // The broken file is written before the skip below. Without that skip the loop would
            // go on to write a proper sound under the same name.
            if (i == kBrokenEffect) engine::testing_audio::WriteText(file, "broken");
            if (i == kMissingEffect || i == kBrokenEffect) continue;
            // Effect 16 is made longer than the rest so that the end of its clip and the end of
            // its node fall many frames apart in the one-shot test.
            engine::testing_audio::WriteWav(file, i == 16 ? 1.5f : 0.25f);
        }
    }
    const std::filesystem::path& Path() const { return folder_.Path(); }

private:
    engine::testing_audio::TempFolder folder_{"taletown-sounds"};
};

// Gives each test its own world, backend and manager, while the sound files are written once per
// suite. The parameterised classes below inherit the suite hooks and are suites of their own, so
// each of them makes a fresh folder in the same static pointer; that works because suites run one
// after another.
struct SoundManagerFixture : testing::Test {
    static inline std::unique_ptr<SoundFolder> sounds;
    static void SetUpTestSuite() { sounds = std::make_unique<SoundFolder>(); }
    static void TearDownTestSuite() { sounds.reset(); }

    // Declared before the world and filled from SetUp on, so warnings given while the sound tables
    // load are counted too.
    engine::LogCapture log;
    engine::World world;
    // Shared with the world's audio service: the service plays into it and the tests read from the
    // same object what was asked.
    std::shared_ptr<engine::NullAudioBackend> backend =
        std::make_shared<engine::NullAudioBackend>();
    // The loading service returns a copy of this at each call, so a test changes scene or loading
    // state by writing here, even after SetUp. It must stay filled, since the service dereferences
    // it unchecked.
    std::optional<SoundManager::LoadingState> loading = SoundManager::LoadingState{false, 0};
    engine::Node* node = nullptr;
    SoundManager* manager = nullptr;
    engine::Music* music = nullptr;

    void SetUp() override {
        world.Service<engine::Audio>().SetBackend(backend);
        // The hook is static and outlives the test, while the lambda holds this fixture's pointer.
        // TearDown has to clear it, or a later call would reach a destroyed fixture.
        SoundManager::LoadingService = [this] { return *loading; };
        node = world.CreateNode("SoundManager");
        // The height of 4 matters to the UISfx test, which expects the effect's node at 5.
        node->SetWorldPosition({3, 4, 50});
        // Holds the manager back until SetUp ends, so source, tables and volumes are in place
        // before it wakes. A manager added without a scope looks for its music source at once and
        // warns, as the bare one below does.
        engine::World::BuildScope scope(world, node);
        music = node->AddComponent<engine::Music>();
        manager = node->AddComponent<SoundManager>();
        manager->BackGroundMusic = music;
        LoadSoundTables(*manager, world.Service<engine::Audio>(), sounds->Path());
        manager->Volume_BGMs = {0.3f, 0.5f, 0.5f, 0.5f, 0.5f};
        // Seventeen entries, so 16 is the last effect with a volume of its own, 0.9. Effect 29
        // lies past the end and is expected at full volume.
        manager->Volume_SFXs = {0.8f, 0.7f, 0.6f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f,
                                0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.9f};
    }
    void TearDown() override { SoundManager::LoadingService = nullptr; }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kFrame);
    }
    // Lets the title music fade in fully, then forgets what the backend was asked so far.
    void Settle() {
        // Two seconds are ample: from 0.3 at one per second the fade reaches 0.95 after about 0.65
        // s. Clearing the events afterwards lets a test count from zero.
        Frames(40);
        backend->ClearEvents();
    }
    // Returns copies in the order the backend was asked, so a result stays valid while more frames
    // run.
    std::vector<Event> EventsOf(Kind kind) const {
        std::vector<Event> out;
        for (const Event& e : backend->Events())
            if (e.Type == kind) out.push_back(e);
        return out;
    }
    // The clip the music channel plays now, or "" when it is silent.
    std::string MusicClip() const {
        // Effects that play at the same time are passed over by their channel, so the answer is
        // about the music alone.
        for (const auto& v : backend->Playing())
            if (v.Channel == engine::AudioChannel::Music) return v.Clip;
        return "";
    }
    // Counts entries and not occurrences: each comparison adds 0 or 1. Entries of other levels are
    // left out even when the text matches.
    size_t WarningsAbout(const std::string& text) const {
        size_t n = 0;
        for (const auto& e : log.Entries())
            n += e.Level == engine::LogLevel::Warning && e.Text.find(text) != std::string::npos;
        return n;
    }
};

// SetUp alone must send nothing to the backend; the first frame starts track 0 and takes one fade
// step, 0.3 + 0.05 = 0.35. The instance is a handle that empties itself once the node is gone.
TEST_F(SoundManagerFixture, ItIsTheInstanceFromCreationAndStartsTheTitleMusic) {
    EXPECT_EQ(SoundManager::Instance.Get(), manager);
    EXPECT_FLOAT_EQ(music->Volume(), 0.0f) << "silent until it first becomes active";
    EXPECT_TRUE(backend->Events().empty());
    Frames(1);
    EXPECT_EQ(MusicClip(), "0");
    EXPECT_NEAR(music->Volume(), 0.3f + kFrame, 1e-5f) << "fades in from track 0's volume";
    // Destruction is looked at after a frame, and from here on manager and music must not be used.
    world.Destroy(node);
    Frames(1);
    EXPECT_FALSE(SoundManager::Instance);
}

// No build scope here, so the manager is awake as soon as it is added and the results can be read
// without a frame. The count of one also shows that the fixture's own manager gave no such
// warning.
TEST_F(SoundManagerFixture, WithoutAMusicSourceItMakesOne) {
    auto* bare = world.CreateNode("Bare")->AddComponent<SoundManager>();
    EXPECT_EQ(WarningsAbout("has no music source"), 1u);
    ASSERT_TRUE(bare->BackGroundMusic);
    EXPECT_EQ(&bare->BackGroundMusic->GetNode(), &bare->GetNode());
    EXPECT_EQ(bare->BackGroundMusic->Channel, engine::AudioChannel::Music);
    EXPECT_TRUE(bare->BackGroundMusic->Loop);
}

// Volume is compared only when MakesNode is true, so the cases without a sound leave it at 0.
struct EffectCase {
    const char* Name;
    int Index;
    bool AutoDestroy;
    bool Loading;
    bool MakesNode;
    float Volume;
};

class PlaySFX : public SoundManagerFixture, public testing::WithParamInterface<EffectCase> {};

// The call is checked without running a frame: node, position and the play request must all be
// there when PlaySFX returns. Settle comes first so that the only event is the one this call
// makes.
TEST_P(PlaySFX, MakesOneSoundNodeAtThePosition) {
    const EffectCase& c = GetParam();
    Settle();
    loading->Loading = c.Loading;
    const glm::vec3 pos(-2, 7, 50);
    engine::Node* sound = manager->PlaySFX(c.Index, c.AutoDestroy, pos);
    ASSERT_EQ(sound != nullptr, c.MakesNode);
    // A refused effect must leave the backend alone as well as return null.
    if (!c.MakesNode) {
        EXPECT_TRUE(backend->Events().empty());
        return;
    }
    EXPECT_EQ(sound->Parent(), nullptr);
    EXPECT_EQ(sound->WorldPosition(), pos);
    ASSERT_EQ(backend->Events().size(), 1u);
    const Event& play = backend->Events()[0];
    EXPECT_EQ(play.Type, Kind::Play);
    EXPECT_EQ(play.Clip, std::to_string(c.Index));
    EXPECT_FLOAT_EQ(play.Volume, c.Volume);
    // One flag decides both things: an effect that ends its own node plays once, and one that does
    // not loops.
    EXPECT_EQ(play.Loop, !c.AutoDestroy);
    EXPECT_EQ(play.Channel, engine::AudioChannel::Effects);
}

// SoundEffectCount is the first index past the table and -1 lies before it, so both edges of the
// range are refused. The loading case uses effect 16, which plays in the first case, so only the
// loading state can explain the null.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlaySFX,
    testing::Values(EffectCase{"OneShotAtItsVolume", 16, true, false, true, 0.9f},
                    EffectCase{"LoopAtItsVolume", 0, false, false, true, 0.8f},
                    EffectCase{"PastTheVolumeTableAtFull", 29, false, false, true, 1.0f},
                    EffectCase{"MinusOneIsNoSound", -1, true, false, false, 0},
                    EffectCase{"NothingWhileLoading", 16, true, true, false, 0},
                    EffectCase{"NothingPastTheTable", SoundEffectCount, true, false, false, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(SoundManagerFixture, AOneShotEffectEndsItsNodeAfterTwiceItsLength) {
    Settle();
    // A handle and not a pointer, because the node is destroyed while the frames run and the test
    // has to ask whether it still exists.
    engine::Handle<engine::Node> sound = manager->PlaySFX(16, true, {0, 0, 50});
    // Twice 1.5 s is 3 s, or 60 frames. After 59 the node must still stand, and the next frame
    // takes it away.
    Frames(59);
    EXPECT_TRUE(sound) << "2.95 s after a 1.5 s clip began";
    EXPECT_EQ(EventsOf(Kind::End).size(), 1u) << "the clip itself ended at 1.5 s";
    Frames(1);
    EXPECT_FALSE(sound) << "gone 3 s after";
}

// 200 frames are 10 s, forty times the 0.25 s clip, so a sound that did not loop would long have
// ended.
TEST_F(SoundManagerFixture, ALoopingEffectPlaysUntilItsNodeIsDestroyed) {
    Settle();
    engine::Handle<engine::Node> sound = manager->PlaySFX(0, false, {0, 0, 50});
    Frames(200);
    ASSERT_TRUE(sound);
    EXPECT_TRUE(sound->GetComponent<engine::AudioSource>()->IsPlaying());
    // The voice is read before the node goes, and the stop event must name the same one. Settle
    // cleared the events, so the first play is this effect.
    const engine::VoiceId voice = EventsOf(Kind::Play).at(0).Voice;
    world.Destroy(sound.Get());
    Frames(1);
    const auto stops = EventsOf(Kind::Stop);
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0].Voice, voice);
    EXPECT_EQ(backend->Find(voice), nullptr);
}

// The warning is already there before anything is played, because the tables were loaded in SetUp.
// The second count, after both plays, shows that playing adds none.
TEST_F(SoundManagerFixture, AMissingOrBrokenFileIsReportedOnceAndPlaysSilence) {
    Settle();
    for (int index : {kMissingEffect, kBrokenEffect}) {
        const std::string file = "sfx/" + std::to_string(index) + ".wav";
        EXPECT_EQ(WarningsAbout(file), 1u) << file;
        // Silence has length 0 and twice 0 is still 0, so the one-shot's node is gone within the
        // two frames. The looping one has no end and stays for its caller.
        engine::Handle<engine::Node> once = manager->PlaySFX(index, true, {0, 0, 50});
        engine::Handle<engine::Node> loop = manager->PlaySFX(index, false, {0, 0, 50});
        ASSERT_TRUE(once && loop) << "callers still get a node to keep";
        Frames(2);
        EXPECT_FALSE(once) << "silence lasts no time";
        EXPECT_TRUE(loop);
        EXPECT_EQ(WarningsAbout(file), 1u) << file;
    }
    // Two files with two plays each make four. They are sent to the backend marked silent, yet
    // none is listed among the playing voices.
    const auto plays = EventsOf(Kind::Play);
    ASSERT_EQ(plays.size(), 4u);
    EXPECT_TRUE(std::all_of(plays.begin(), plays.end(), [](const Event& e) { return e.Silent; }));
    EXPECT_EQ(backend->Playing().size(), 1u) << "only the music";
}

TEST_F(SoundManagerFixture, UISfxPlaysOnceAboveTheManager) {
    Settle();
    // No position is given, so the manager places the sound itself, one unit above its own node:
    // (3, 4, 50) becomes (3, 5, 50).
    manager->UISfx(80);
    ASSERT_EQ(backend->Playing().size(), 2u);
    EXPECT_EQ(backend->Playing()[1].Clip, "80");
    EXPECT_FALSE(backend->Playing()[1].Loop);
    std::vector<engine::AudioSource*> sources;
    for (const auto& root : world.Roots())
        if (root->Name == "SFX") root->GetComponents(sources);
    ASSERT_EQ(sources.size(), 1u);
    EXPECT_EQ(sources[0]->GetNode().WorldPosition(), glm::vec3(3, 5, 50));
}

// Two moments bracket the end of the fade: at StillFadingAt it must be running, and by DoneBy,
// counted from the same start, it must be over.
struct FadeInCase {
    const char* Name;
    float StartVolume;
    float StillFadingAt;  // seconds after PlayBGM
    float DoneBy;
};

class FadeIn : public SoundManagerFixture, public testing::WithParamInterface<FadeInCase> {};

// From 0.3 the first step gives 0.35 at once. Eleven frames (0.55 s) later it is 0.90 and still
// rising, and by 0.7 s it has reached 0.95, where the fade ends.
TEST_P(FadeIn, RisesAtOnePerSecondFromTheTracksVolume) {
    const FadeInCase& c = GetParam();
    Settle();
    manager->Volume_BGMs[2] = c.StartVolume;
    manager->PlayBGM(2);
    EXPECT_EQ(MusicClip(), "2");
    EXPECT_NEAR(music->Volume(), c.StartVolume + kFrame, 1e-5f) << "the first step is at once";
    // Rounded, because the division in floats can land just under a whole number, and plain
    // truncation would then drop a frame.
    Frames(int(std::lround(c.StillFadingAt / kFrame)));
    EXPECT_LT(music->Volume(), 0.95f);
    EXPECT_TRUE(manager->IsSequenceRunning("EnableAudio"));
    Frames(int(std::lround((c.DoneBy - c.StillFadingAt) / kFrame)));
    EXPECT_GE(music->Volume(), 0.95f);
    EXPECT_LE(music->Volume(), 1.0f);
    EXPECT_FALSE(manager->IsSequenceRunning("EnableAudio"));
    EXPECT_TRUE(music->IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Cases, FadeIn,
                         testing::Values(FadeInCase{"FromPointThree", 0.3f, 0.55f, 0.7f},
                                         FadeInCase{"FromSilence", 0.0f, 0.85f, 1.0f},
                                         FadeInCase{"FromNearlyFull", 0.85f, 0.0f, 0.1f}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The first step down comes with the call, so 17 frames later 18 steps are done and the volume has
// dropped by 0.9, leaving 0.05 to 0.1. Three more frames make 21 steps, 1.05 in all, which is
// enough from any starting volume up to 1.
TEST_F(SoundManagerFixture, StopBGMFadesOutAtOnePerSecondThenStops) {
    Settle();
    manager->PlayBGM(3);
    Frames(30);
    const float from = music->Volume();
    ASSERT_GE(from, 0.95f);
    manager->StopBGM();
    Frames(17);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_NEAR(music->Volume(), from - 18 * kFrame, 1e-4f);
    Frames(3);
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_EQ(EventsOf(Kind::Stop).back().Clip, "3");
}

// Muting only silences the source: the track goes on, and a track started while muted begins
// without a fade. StopBGM then ends without a frame, having nothing to fade. Unmuting goes to 1
// and not to the 0.5 of track 2's table entry.
TEST_F(SoundManagerFixture, OutsideTheLongSceneTheButtonTogglesMute) {
    loading->CurrentScene = 2;
    Settle();
    manager->OnClickMusicButton();
    EXPECT_TRUE(manager->Muted());
    EXPECT_TRUE(manager->MusicButton.MuteMark.Enabled);
    EXPECT_FLOAT_EQ(music->Volume(), 0.0f);
    EXPECT_EQ(MusicClip(), "0") << "the track plays on, silent";

    manager->PlayBGM(2);
    EXPECT_EQ(MusicClip(), "2");
    EXPECT_FALSE(manager->IsSequenceRunning("EnableAudio")) << "no fade while muted";
    Frames(20);
    EXPECT_FLOAT_EQ(music->Volume(), 0.0f);

    manager->StopBGM();
    EXPECT_FALSE(music->IsPlaying()) << "already at 0: stops at once";
    manager->PlayBGM(2);

    manager->OnClickMusicButton();
    EXPECT_FALSE(manager->Muted());
    EXPECT_FLOAT_EQ(music->Volume(), 1.0f) << "unmuting is straight to full volume";
    EXPECT_EQ(MusicClip(), "2");
    EXPECT_EQ(manager->MusicButton.Image.Sprite, manager->MusicIcon1) << "the face stays";
}

TEST_F(SoundManagerFixture, InTheLongSceneTheButtonCyclesTwoTracksAndMute) {
    loading->CurrentScene = SoundManager::LongScene;
    Settle();
    manager->PlayBGM(1);
    Frames(30);
    // The first tap changes the tune but keeps the volume, so the exact level the fade ended at is
    // needed for comparison.
    const float playing = music->Volume();
    struct Step {
        const char* Sprite;
        bool Muted;
        const char* Clip;
        float Volume;
    };
    // From track 1 the taps give: track 4, mute, track 1 at full volume, track 4 again. The third
    // row sets the volume to 1, and the fourth carries that over just as the first carried the old
    // level.
    const Step steps[] = {{"MusicIcon2", false, "4", playing},
                          {"MusicIcon2", true, "4", 0.0f},
                          {"MusicIcon1", false, "1", 1.0f},
                          {"MusicIcon2", false, "4", 1.0f}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Clip);
        manager->OnClickMusicButton();
        // A frame runs before the checks so that a fade wrongly started by the tap would show in
        // the volume.
        Frames(1);
        EXPECT_EQ(manager->MusicButton.Image.Sprite, step.Sprite);
        EXPECT_EQ(manager->Muted(), step.Muted);
        EXPECT_EQ(MusicClip(), step.Clip);
        EXPECT_FLOAT_EQ(music->Volume(), step.Volume);
    }
}

// Mute tapped while a new tune still fades in: the fade ends there and the game stays silent.
TEST_F(SoundManagerFixture, MuteDuringAFadeInStaysMuted) {
    struct Case {
        int scene;
        int taps;  // in the long street the first tap changes the tune, the second mutes
    };
    // The scene number serves as the track number too, so each case starts a different tune.
    for (const Case c : {Case{2, 1}, Case{SoundManager::LongScene, 2}}) {
        SCOPED_TRACE(c.scene);
        loading->CurrentScene = c.scene;
        Settle();
        manager->PlayBGM(c.scene);
        // For track 2 the volume is now 0.5 + 3 steps = 0.65, well short of 0.95, so the tap falls
        // in the middle of the fade.
        Frames(2);
        for (int i = 0; i < c.taps; ++i) manager->OnClickMusicButton();
        ASSERT_TRUE(manager->Muted());
        // 1.5 s would be enough for the fade to finish, so a volume of 0 shows it was ended and
        // not merely covered for a moment.
        Frames(30);
        EXPECT_FLOAT_EQ(music->Volume(), 0.0f);
        EXPECT_FALSE(manager->IsSequenceRunning("EnableAudio"));
        EXPECT_TRUE(music->IsPlaying()) << "the tune plays on, silent";
        manager->OnClickMusicButton();  // unmuted again for the next case
    }
}

// Without the service the scene is unknown, so the button warns and falls back to plain muting
// with the icon unchanged. Effects take the missing service to mean that nothing is loading.
TEST_F(SoundManagerFixture, TheButtonWithoutALoadingServiceOnlyMutes) {
    Settle();
    SoundManager::LoadingService = nullptr;
    manager->OnClickMusicButton();
    EXPECT_TRUE(manager->Muted());
    EXPECT_EQ(manager->MusicButton.Image.Sprite, manager->MusicIcon1);
    EXPECT_EQ(WarningsAbout("needs the loading service"), 1u);
    EXPECT_NE(manager->PlaySFX(16, true, {}), nullptr) << "no loading service: nothing loads";
}

struct AuditionCase {
    int Button;
    const char* Clip;
};

class SoundTest : public SoundManagerFixture, public testing::WithParamInterface<AuditionCase> {};

TEST_P(SoundTest, AButtonAuditionsItsClipOnTheMusicSource) {
    const AuditionCase& c = GetParam();
    Settle();
    manager->OnVolumeChange(0.5f);
    manager->ChangeClip(c.Button);
    EXPECT_EQ(manager->AllIndex, c.Button);
    EXPECT_EQ(manager->clipName, c.Clip);
    EXPECT_EQ(manager->VolumeText.Text, c.Clip);
    EXPECT_EQ(MusicClip(), c.Clip);
    EXPECT_FLOAT_EQ(music->Volume(), 0.5f);
    EXPECT_EQ(manager->BTNparent[size_t(c.Button)].Label.Text, "0.5");
    // Goes over every button, so a mark left behind on another one fails as well.
    for (int i = 0; i < SoundManager::TestButtonCount; ++i) {
        EXPECT_EQ(manager->BTNparent[size_t(i)].Image.Sprite,
                  i == c.Button ? manager->Black : manager->White)
            << i;
    }
    manager->OnVolumeChange(1.0f);
    EXPECT_EQ(manager->BTNparent[size_t(c.Button)].Label.Text, "1");
    EXPECT_FLOAT_EQ(backend->Playing().back().Volume, 1.0f);
}

// Buttons 0 and 4 play the clip of their own number. Buttons 5 and 49 play one 31 further on: 5 +
// 31 = 36 and 49 + 31 = 80.
INSTANTIATE_TEST_SUITE_P(Buttons, SoundTest,
                         testing::Values(AuditionCase{0, "0"}, AuditionCase{4, "4"},
                                         AuditionCase{5, "36"}, AuditionCase{49, "80"}),
                         [](const auto& info) { return std::to_string(info.param.Button); });

// The panel sets the music source alone: effect 16 still plays at the 0.9 of its table entry and
// not at 0.2.
TEST_F(SoundManagerFixture, ThePanelVolumeLeavesEffectsAlone) {
    Settle();
    manager->OnVolumeChange(0.2f);
    manager->PlaySFX(16, true, {});
    EXPECT_FLOAT_EQ(EventsOf(Kind::Play).back().Volume, 0.9f);
}

}  // namespace
}  // namespace game
