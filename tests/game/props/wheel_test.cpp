// The music wheel turns while the music plays and throws notes that fade as they fly; a tap
// holds the wheel and the music, the next frees both; switched off, its notes are gone, and
// however often it is switched on it throws with one hand.
#include <gtest/gtest.h>

#include "engine/audio/music.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/global_parameter.h"
#include "game/core/sound_manager.h"
#include "game/props/toys/wheel_control.h"

namespace game {
namespace {

// Steps a small world at 60 frames a second, in which a tune plays and a wheel turns and throws
// notes. The fixture starts the music first and then builds the wheel, so every test begins with a
// tune to turn to. The tests step time, tap the wheel with Flip or switch it off and on, and read
// the result from the wheel's angle, the music's state and the list of live notes in MSs.
constexpr float kFrame = 1.0f / 60;

class WheelTest : public ::testing::Test {
protected:
    WheelTest() {
        engine::Node* room = world.CreateNode("Room");
        {
            // The inner block closes the room's scope before the tune is set and before the
            // wheel's own scope opens.
            engine::World::BuildScope scope(world, room);
            room->AddComponent<GlobalParameter>()->MusicSymbols = {"n0.svg", "n1.svg", "n2.svg",
                                                                   "n3.svg"};
            music = room->AddComponent<engine::Music>();
            sound = room->AddComponent<SoundManager>();
            sound->BackGroundMusic = music;
        }
        // The room's tune, played from the start.
        auto clip = std::make_shared<engine::AudioClip>();
        clip->Name = "tune";
        clip->Length = 30;
        clip->Playable = true;
        sound->BGMs = {clip};
        sound->Volume_BGMs = {1};
        music->Loop = true;
        wheelNode = world.CreateNode("Wheel");
        wheelNode->SetWorldPosition({4, 5, 0});
        // This scope lasts to the end of the constructor, so PauseBGM is already set when it
        // closes.
        engine::World::BuildScope scope(world, wheelNode);
        wheel = wheelNode->AddComponent<WheelControl>();
        wheel->PauseBGM = true;
    }

    void Seconds(float s) {
        // Adding 0.5 before the cut to int rounds to the nearest frame, so 0.5 s is 30 steps even
        // if the division gives 29.99.
        for (int i = 0; i < int(s / kFrame + 0.5f); ++i) world.Step(kFrame);
    }

    engine::World world;
    engine::Music* music = nullptr;
    SoundManager* sound = nullptr;
    engine::Node* wheelNode = nullptr;
    WheelControl* wheel = nullptr;
};

TEST_F(WheelTest, ItTurnsAndThrowsNotesThatFadeAndEndWithinTheirLifetime) {
    world.Step(kFrame);
    ASSERT_EQ(wheel->MSs.size(), 1u) << "one note at once";
    // A handle is kept because the entry in MSs goes away with its note.
    const engine::Handle<engine::Node> first = wheel->MSs[0].Obj;
    const float life = wheel->MSs[0].MaxCounter;
    EXPECT_GE(life, WheelControl::NoteLifeMin);
    EXPECT_LE(life, WheelControl::NoteLifeMax);
    EXPECT_NEAR(glm::distance(first->WorldPosition(), wheelNode->WorldPosition()), 0, 0.1f);
    Seconds(1);
    // One step and then 60 more make 61 frames; at 90 degrees a second, or 1.5 a frame, that is
    // 91.5.
    EXPECT_NEAR(wheelNode->LocalEulerZ(), 90 + 90 * kFrame, 1);
    ASSERT_TRUE(first);
    const auto* sprite = first->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(sprite->SortingLayer, engine::SortingLayer::Selection);
    // The opacity is the share of life left: a note living 2 s would be at about 0.49 here.
    EXPECT_NEAR(sprite->Color.w, (life - 1 - kFrame) / life, 0.05f);
    EXPECT_GT(glm::distance(first->WorldPosition(), wheelNode->WorldPosition()), 0.1f);
    // A note every 0.15 to 0.3 s.
    EXPECT_GE(wheel->MSs.size(), 4u);
    // The first note plus one second of throwing gives about 1 + 1/0.3 = 4 at the slowest and 1 +
    // 1/0.15 = 7 at the fastest.
    EXPECT_LE(wheel->MSs.size(), 8u);
    Seconds(life);
    EXPECT_FALSE(first) << "gone at the end of its life";
}

TEST_F(WheelTest, ATapHoldsTheWheelAndTheMusicAndNoNotesFlyTheNextFreesBoth) {
    Seconds(0.5f);
    wheel->Flip();
    EXPECT_TRUE(music->Paused());
    EXPECT_FALSE(sound->MusicPlaying());
    // Longer than the longest life, so even a note thrown just before the tap has ended and an
    // empty list proves that none was added.
    Seconds(WheelControl::NoteLifeMax + 0.1f);
    EXPECT_TRUE(wheel->MSs.empty()) << "no notes while the music is held";
    const float angle = wheelNode->LocalEulerZ();
    Seconds(0.5f);
    EXPECT_EQ(wheelNode->LocalEulerZ(), angle);
    wheel->Flip();
    EXPECT_TRUE(sound->MusicPlaying());
    Seconds(0.5f);
    EXPECT_NE(wheelNode->LocalEulerZ(), angle);
    EXPECT_FALSE(wheel->MSs.empty());
}

TEST_F(WheelTest, SwitchedOffItsNotesAreGoneAndSwitchedOnAgainItThrowsWithOneHand) {
    Seconds(1);
    std::vector<engine::Handle<engine::Node>> notes;
    for (const auto& note : wheel->MSs) notes.push_back(note.Obj);
    ASSERT_FALSE(notes.empty());
    // The second round catches a thrower left over from the first switching on, which would make
    // two notes in one frame.
    for (int round = 0; round < 2; ++round) {
        wheel->SetEnabled(false);
        world.Step(kFrame);
        EXPECT_TRUE(wheel->MSs.empty());
        for (const auto& note : notes) EXPECT_FALSE(note);
        wheel->SetEnabled(true);
        world.Step(kFrame);
        EXPECT_EQ(wheel->MSs.size(), 1u) << "round " << round;
        // The next switching off must remove this round's note, so the handles are renewed.
        notes.clear();
        for (const auto& note : wheel->MSs) notes.push_back(note.Obj);
    }
}

}  // namespace
}  // namespace game
