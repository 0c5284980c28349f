/*
 * Spins a node and, when PauseBGM is set, ties it to the music and throws notes. The Runner
 * sequence creates the notes at random intervals and puts them in MSs; Update moves and fades them
 * and removes those whose time is up. Rotating is shared by Flip and Update, and stopping the
 * wheel doesn't stop Runner, which just finds no music to throw notes for.
 */
#include "game/props/toys/wheel_control.h"

#include "engine/content/registry.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/global_parameter.h"
#include "game/core/sound_manager.h"
#include "game/interaction/touch_control.h"

namespace game {

namespace {

bool MusicPlays() {
    const SoundManager* sound = SoundManager::Instance.Get();
    return sound && sound->MusicPlaying();
}

}  // namespace

void WheelControl::Start() {
    Rotating = true;
    if (auto* touch = GetNode().GetComponent<TouchControl>())
        touch->AddClick(*this, [this] { Flip(); });
    StartRunner();
}

void WheelControl::OnEnable() {
    StartRunner();
}

void WheelControl::OnDisable() {
    // The notes are nodes of their own in the world and not children of the wheel, so they have to
    // be destroyed one by one.
    for (MusicStructue& note : MSs) {
        if (engine::Node* obj = note.Obj.Get()) GetWorld().Destroy(obj);
    }
    MSs.clear();
}

void WheelControl::StartRunner() {
    // Enabling and starting both ask for it on the first frame: one thrower is enough.
    StopSequence("Runner");
    if (PauseBGM) StartSequence("Runner", Runner());
}

void WheelControl::Flip() {
    if (PauseBGM) {
        // Must come before Rotating is flipped: a turning wheel passes true and pauses the music,
        // a still one passes false and frees it.
        if (SoundManager* sound = SoundManager::Instance.Get()) sound->SetMusicPaused(Rotating);
    }
    Rotating = !Rotating;
}

void WheelControl::Update() {
    const float dt = GetWorld().Time().DeltaTime;
    if (Rotating) GetNode().SetLocalEulerZ(GetNode().LocalEulerZ() + RotationSpeed * dt);
    if (!PauseBGM) return;
    // Going backwards lets an entry be erased without the next one being skipped. An entry whose
    // node has already gone is dropped as well.
    for (size_t i = MSs.size(); i-- > 0;) {
        MusicStructue& note = MSs[i];
        engine::Node* obj = note.Obj.Get();
        note.Counter -= dt;
        if (!obj || note.Counter <= 0) {
            if (obj) GetWorld().Destroy(obj);
            MSs.erase(MSs.begin() + std::ptrdiff_t(i));
            continue;
        }
        obj->SetLocalPosition(obj->LocalPosition() + note.Velocity * dt);
        // The alpha is the share of life left: a note with 0.5 s of its 2 s to go is drawn at
        // 0.25.
        if (auto* sprite = obj->GetComponent<engine::SpriteRenderer>())
            sprite->Color.w = note.Counter / note.MaxCounter;
    }
}

engine::Sequence WheelControl::Runner() {
    for (;;) {
        // The loop keeps asking while the music is silent, so notes start again by themselves
        // within 0.3 s of its return.
        if (MusicPlays()) ThrowNote();
        co_await engine::Wait(GetWorld().Random().Range(NoteGapMin, NoteGapMax));
    }
}

void WheelControl::ThrowNote() {
    const GlobalParameter* parameters = GlobalParameter::Instance.Get();
    if (!parameters || parameters->MusicSymbols.empty()) return;
    engine::Random& random = GetWorld().Random();
    // Of six pictures only the first four are used; of two, both.
    const int count = std::min(NoteKinds, int(parameters->MusicSymbols.size()));
    engine::Node* note = GetWorld().CreateNode("Note");
    note->SetLocalPosition(GetNode().WorldPosition());
    note->SetLocalScale(glm::vec3(NoteScale));
    auto* sprite = note->AddComponent<engine::SpriteRenderer>();
    sprite->Sprite = parameters->MusicSymbols[size_t(random.Range(0, count))];
    sprite->SortingLayer = engine::SortingLayer::Selection;
    sprite->OrderInLayer = NoteOrder;
    const float r = random.Value(), g = random.Value(), b = random.Value();
    sprite->Color = {r, g, b, 1};
    const float u = random.Range(-1.0f, 1.0f), v = random.Range(-1.0f, 1.0f);
    const float a = random.Range(NoteSpeedMin, NoteSpeedMax);
    const float life = random.Range(NoteLifeMin, NoteLifeMax);
    // With u = 0.5, v = -1 and a = 4 the note drifts at (2, -4). Life is stored twice: one copy
    // counts down, the other stays as the measure for the fade.
    MSs.push_back({note, {u * a, v * a, 0}, life, life});
}

namespace {
const bool registered = engine::RegisterComponent<WheelControl>("WheelControl", [](auto& type) {
    type.Field("PauseBGM", &WheelControl::PauseBGM)
        .Field("RotationSpeed", &WheelControl::RotationSpeed);
});
}  // namespace

}  // namespace game
