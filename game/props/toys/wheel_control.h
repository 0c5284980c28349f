#pragma once
// The music wheel: it turns while the music plays; a tap stops it and holds the music, the next
// tap sets both going again. While the music plays it throws coloured notes that drift off and
// fade.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"

namespace game {

class WheelControl : public engine::Component {
public:
    // A note in flight.
    struct MusicStructue {
        engine::Handle<engine::Node> Obj;
        glm::vec3 Velocity{0.0f};  // units per second
        float Counter = 0;         // seconds left
        float MaxCounter = 0;      // its whole lifetime
    };

    static constexpr int NoteKinds = 4;
    static constexpr float NoteSpeedMin = 2, NoteSpeedMax = 5;
    static constexpr float NoteLifeMin = 1.5f, NoteLifeMax = 3;
    static constexpr float NoteGapMin = 0.15f, NoteGapMax = 0.3f;
    // Our note pictures are drawn at the size they are shown.
    static constexpr float NoteScale = 1;
    // Notes fly over the whole room.
    static constexpr int NoteOrder = 30000;

    // --- authored --------------------------------------------------------------------------
    // The wheel stands for the music: a tap holds and frees it, and notes fly while it plays.
    bool PauseBGM = false;
    float RotationSpeed = 90;  // degrees per second about the view axis

    // --- run time --------------------------------------------------------------------------
    bool Rotating = true;
    std::vector<MusicStructue> MSs;

    // Joins the taps of the touch module on its node.
    void Start() override;
    // Starts throwing notes (one thrower, however often it is switched on).
    void OnEnable() override;
    // The notes in flight are gone.
    void OnDisable() override;
    // Turns the wheel; moves, fades and ends the notes.
    void Update() override;

    // A tap: stops or starts the wheel, and with it holds or frees the music.
    void Flip();

private:
    void StartRunner();
    engine::Sequence Runner();
    void ThrowNote();
};

}  // namespace game
