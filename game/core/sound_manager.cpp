/*
 * Plays music through one lasting source and each effect through a new node of its own. Awake
 * makes sure that the music source exists and silences it, then Start begins the first track.
 * Track changes go through PlayBGM with a fade, or through SwitchMusic at the present volume. The
 * mute mark is the only record of muting: the button flips it, and PlayBGM and the fade-in read
 * it. The test panel borrows the same music source for its auditions.
 */
#include "game/core/sound_manager.h"

#include <fmt/format.h>

#include "engine/audio/music.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace game {

engine::Handle<SoundManager> SoundManager::Instance;
// Static, so it can be set before a manager exists. While it is empty, effects play as if nothing
// were loading.
std::function<SoundManager::LoadingState()> SoundManager::LoadingService;

void SoundManager::Awake() {
    Instance = this;
    if (!BackGroundMusic) {
        engine::Log::Warning("sound: the sound manager on '{}' has no music source; it makes one",
                             GetNode().Name);
        BackGroundMusic = GetNode().AddComponent<engine::Music>();
    }
    // Silent until PlayBGM sets the start volume of the first track.
    BackGroundMusic->SetVolume(0.0f);
}

void SoundManager::Start() {
    PlayBGM(0);
}

void SoundManager::OnDestroy() {
    // Cleared only by its present owner, so a replaced manager does not remove its successor.
    if (Instance.Get() == this) Instance.Reset();
}

engine::Node* SoundManager::PlaySFX(int index, bool autoDestroy, const glm::vec3& pos) {
    // Tested before the range check, because -1 is a normal request for silence and must not log a
    // warning.
    if (index == -1) return nullptr;
    if (LoadingService && LoadingService().Loading) return nullptr;
    if (index < 0 || size_t(index) >= SFXs.size()) {
        engine::Log::Warning("sound: there is no sound effect {} (the table holds {})", index,
                             SFXs.size());
        return nullptr;
    }
    engine::World& world = GetWorld();
    engine::Node* node = SFXprefab ? SFXprefab(world) : world.CreateNode("SFX");
    if (!node) {
        engine::Log::Warning("sound: the sound template made no node; effect {} is not played",
                             index);
        return nullptr;
    }
    node->SetWorldPosition(pos);
    auto* source = node->GetComponent<engine::AudioSource>();
    // A template node without a source still works: it gets a default one.
    if (!source) source = node->AddComponent<engine::AudioSource>();
    source->Loop = !autoDestroy;
    source->Clip = SFXs[size_t(index)];
    source->SetVolume(size_t(index) < Volume_SFXs.size() ? Volume_SFXs[size_t(index)] : 1.0f);
    source->Play();
    if (autoDestroy) {
        const float length = source->Clip ? source->Clip->Length : 0.0f;
        // A 1.5 second clip keeps its node for 3 seconds; a missing clip counts as length 0. The
        // handle covers a node that the caller destroyed sooner.
        source->Invoke("AutoDestroy", 2.0f * length, [doomed = engine::Handle<engine::Node>(node)] {
            if (doomed) doomed->GetWorld().Destroy(doomed.Get());
        });
    }
    return node;
}

void SoundManager::UISfx(int index) {
    PlaySFX(index, true, GetNode().WorldPosition() + glm::vec3(0, 1, 0));
}

void SoundManager::PlayBGM(int index) {
    engine::AudioSource* music = BackGroundMusic.Get();
    if (!music) return;
    music->Clip = Track(index);
    // No fade while muted: the track starts at the volume the source already has, so that lifting
    // the mute finds it running.
    if (Muted()) {
        music->Play();
        return;
    }
    if (index < 0 || size_t(index) >= Volume_BGMs.size()) {
        engine::Log::Warning("sound: music track {} has no start volume; it fades in from 0",
                             index);
        music->SetVolume(0.0f);
    } else {
        music->SetVolume(Volume_BGMs[size_t(index)]);
    }
    // The start volume must be set before this, since the fade climbs from whatever volume the
    // source has.
    StartSequence("EnableAudio", EnableAudio(BackGroundMusic));
}

void SoundManager::StopBGM() {
    StartSequence("DisableAudio", DisableAudio(BackGroundMusic));
}

void SoundManager::SetMusicPaused(bool paused) {
    if (engine::AudioSource* music = BackGroundMusic.Get()) music->SetPaused(paused);
}

bool SoundManager::MusicPlaying() const {
    const engine::AudioSource* music = BackGroundMusic.Get();
    return music && music->IsPlaying() && !music->Paused();
}

engine::Sequence SoundManager::EnableAudio(engine::Handle<engine::AudioSource> source) {
    if (!source) co_return;
    source->Play();
    // Mute tapped during the fade ends it: the music stays silent.
    while (source && !Muted() && source->Volume() < 0.95f) {
        // Volume rises by 1 per second at any frame rate: from 0.2 it takes about 0.75 seconds to
        // reach 0.95. The source is tested again each frame because it may end during the wait.
        source->SetVolume(source->Volume() + GetWorld().Time().DeltaTime);
        co_await engine::NextFrame();
    }
    if (source && !source->IsPlaying()) source->Play();
}

engine::Sequence SoundManager::DisableAudio(engine::Handle<engine::AudioSource> source) {
    while (source && source->Volume() > 0.05f) {
        source->SetVolume(source->Volume() - GetWorld().Time().DeltaTime);
        co_await engine::NextFrame();
    }
    // Reached at once when the volume is already 0.05 or less, so muted music stops without a
    // fade.
    if (source) source->Stop();
}

void SoundManager::OnClickMusicButton() {
    engine::AudioSource* music = BackGroundMusic.Get();
    if (!LoadingService) {
        engine::Log::Warning("sound: the music button needs the loading service; it only mutes");
    }
    if (LoadingService && LoadingService().CurrentScene == LongScene) {
        // The icon and the mute mark together are the state of the cycle: the first icon leads to
        // the second with track 4, the second unmuted leads to mute, and the second muted leads
        // back to the first with track 1.
        if (MusicButton.Image.Sprite == MusicIcon1) {
            MusicButton.Image.Sprite = MusicIcon2;
            SwitchMusic(Track(LongSceneSecondTrack));
        } else if (!Muted()) {
            MusicButton.MuteMark.Enabled = true;
            if (music) music->SetVolume(0.0f);
        } else {
            MusicButton.Image.Sprite = MusicIcon1;
            MusicButton.MuteMark.Enabled = false;
            // The volume is restored here because SwitchMusic does not touch it.
            if (music) music->SetVolume(1.0f);
            SwitchMusic(Track(LongScene));
        }
        return;
    }
    // Flipped first, so Muted() on the next line already gives the new state. Unmuting goes
    // straight to full volume, not to the track's start volume.
    MusicButton.MuteMark.Enabled = !MusicButton.MuteMark.Enabled;
    if (music) music->SetVolume(Muted() ? 0.0f : 1.0f);
}

void SoundManager::OnVolumeChange(float value) {
    SFXoverrideVolume = value;
    if (engine::AudioSource* music = BackGroundMusic.Get()) music->SetVolume(value);
    RefreshText();
}

void SoundManager::ChangeClip(int index) {
    if (index < 0 || index >= TestButtonCount) {
        engine::Log::Warning("sound: there is no sound test button {}", index);
        return;
    }
    AllIndex = index;
    engine::AudioClipRef clip;
    // Buttons 0 to 4 take tracks; button 5 takes effect 36 and button 49 effect 80, if the table
    // reaches that far.
    if (index <= LastTestTrack) {
        clip = Track(index);
    } else if (const size_t effect = size_t(index + TestEffectOffset); effect < SFXs.size()) {
        clip = SFXs[effect];
    } else {
        engine::Log::Warning("sound: there is no sound effect {} to audition", effect);
    }
    clipName = clip ? clip->Name : std::string();
    if (engine::AudioSource* music = BackGroundMusic.Get()) {
        // This replaces the scene's music on the shared source; it does not come back by itself
        // after the audition.
        music->Clip = clip;
        music->SetVolume(SFXoverrideVolume);
        music->Play();
    }
    RefreshText();
    // Every button is repainted, which also clears the one chosen before.
    for (size_t i = 0; i < BTNparent.size(); ++i) {
        BTNparent[i].Image.Sprite = int(i) == index ? Black : White;
    }
}

void SoundManager::RefreshText() {
    VolumeText.Text = clipName;
    // The button list can be of another length than the 50 it starts with, so the chosen number is
    // checked against it.
    if (AllIndex >= 0 && size_t(AllIndex) < BTNparent.size()) {
        BTNparent[size_t(AllIndex)].Label.Text = fmt::format("{}", SFXoverrideVolume);
    }
}

engine::AudioClipRef SoundManager::Track(int index) const {
    // The sign is tested before the cast, since a negative number would turn into a huge unsigned
    // one.
    if (index >= 0 && size_t(index) < BGMs.size()) return BGMs[size_t(index)];
    engine::Log::Warning("sound: there is no music track {} (the table holds {})", index,
                         BGMs.size());
    return nullptr;
}

void SoundManager::SwitchMusic(const engine::AudioClipRef& clip) {
    if (engine::AudioSource* music = BackGroundMusic.Get()) {
        music->Clip = clip;
        music->Play();
    }
}

}  // namespace game
