#pragma once
// The room's sound manager for tests: silent effects named by their numbers, and every sound
// made, so a test reads which effects played and whether the looping ones still play.
#include <string>
#include <vector>

#include "../interaction/placement_room.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "game/core/sound_manager.h"

namespace game::testing {

// The room's sound manager with silent effects named by their numbers, and every sound made.
struct HeardSounds {
    explicit HeardSounds(PlacementRoom& room) {
        engine::Node* node = room.world.CreateNode("SoundManager");
        engine::World::BuildScope scope(room.world, node);
        auto* manager = node->AddComponent<SoundManager>();
        for (int i = 0; i < 80; ++i) {
            auto clip = std::make_shared<engine::AudioClip>();
            clip->Name = std::to_string(i);
            clip->Length = 10;  // one-shot nodes outlive the test
            manager->SFXs.push_back(clip);
        }
        manager->SFXprefab = [this](engine::World& world) {
            engine::Node* sound = world.CreateNode("SFX");
            made.emplace_back(sound);
            return sound;
        };
    }
    // The numbers of the effects started so far, in order, the looping ones marked with "~".
    std::vector<std::string> Numbers() const {
        std::vector<std::string> numbers;
        for (const auto& sound : made) {
            const engine::AudioSource* source =
                sound ? sound->GetComponent<engine::AudioSource>() : nullptr;
            if (source && source->Clip)
                numbers.push_back((source->Loop ? "~" : "") + source->Clip->Name);
        }
        return numbers;
    }
    // Looping effects whose sound object still exists.
    std::vector<std::string> StillLooping() const {
        std::vector<std::string> numbers;
        for (const auto& sound : made) {
            const engine::AudioSource* source =
                sound ? sound->GetComponent<engine::AudioSource>() : nullptr;
            if (source && source->Clip && source->Loop) numbers.push_back(source->Clip->Name);
        }
        return numbers;
    }
    std::vector<engine::Handle<engine::Node>> made;
    engine::LogCapture log;  // the manager has no music here and says so
};

}  // namespace game::testing
