/*
 * Runs the selection strip and the switch to and from the editor. Start loads the records into
 * Datas, and a delayed Init shows the selection view. Opening a cell hands its record to the
 * editor; the return button comes back through SetCreationMode(false), which reads the edits into
 * the same record before passing it on and saving. Independently, Update watches the strip and,
 * when it comes to rest, starts the Reenable glide through SnapTo, with Lock keeping the two
 * apart.
 */
#include "game/creation/character_selection_ctrl.h"

#include <algorithm>
#include <cmath>

#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/ui/ui_button.h"
#include "game/core/sound_manager.h"
#include "game/creation/character_creation.h"
#include "game/creation/character_preview.h"
#include "game/creation/character_track.h"
#include "game/creation/inherit_scroll_rect.h"
#include "game/creation/unique_ids.h"
#include "game/scenes/loading_ctrl.h"
#include "game/scenes/save_manager.h"

namespace game {

engine::Handle<CharacterSelectionCtrl> CharacterSelectionCtrl::Instance;

namespace {

void PlayViewSound() {
    if (SoundManager* sound = SoundManager::Instance.Get())
        sound->UISfx(CharacterSelectionCtrl::ViewSound);
}

}  // namespace

void CharacterSelectionCtrl::Awake() {
    Instance = this;
}

void CharacterSelectionCtrl::OnDestroy() {
    // Cleared only while it still points here, so a newer screen that has already registered
    // itself stays reachable.
    if (Instance.Get() == this) Instance.Reset();
}

void CharacterSelectionCtrl::Start() {
    Datas = SaveManager::LoadCreation();
    // The delayed call holds a handle, as the screen may be destroyed before the delay has passed.
    engine::Handle<CharacterSelectionCtrl> self(this);
    Invoke("Init", InitDelay, [self] {
        if (self) self->Init();
    });
}

void CharacterSelectionCtrl::Init() {
    // With no current slot, the SetCreationMode(false) below does not copy the editor's state into
    // a record nobody has opened.
    CurrentIndex = -1;
    SetCreationMode(false);
    SetCellsInteractable(0);
}

bool CharacterSelectionCtrl::InEditor() const {
    return std::ranges::any_of(AllCreationElements,
                               [](const auto& node) { return node && node->ActiveSelf(); });
}

void CharacterSelectionCtrl::SetCellsInteractable(int cell) {
    for (size_t i = 0; i < Cells.size(); ++i) {
        if (!Cells[i]) continue;
        for (const auto& child : Cells[i]->Children()) {
            if (auto* button = child->GetComponent<engine::UiButton>())
                button->Interactable = int(i) == cell;
        }
    }
}

void CharacterSelectionCtrl::Store() {
    const SaveStatus saved = SaveManager::SaveCreationData(Datas);
    if (!saved) engine::Log::Error("the made characters were not saved: {}", saved.Err().Message);
}

void CharacterSelectionCtrl::ShowCells() {
    for (size_t i = 0; i < Cells.size(); ++i) {
        engine::Node* cell = Cells[i].Get();
        if (!cell || cell->ChildCount() < 2) continue;
        // Datas may be shorter than the strip; a cell beyond its end counts as empty, just like a
        // null slot.
        const CharacterData* look = i < Datas.size() ? Datas[i].get() : nullptr;
        cell->Child(0)->SetActive(!look);
        cell->Child(1)->SetActive(look != nullptr);
        if (!look) continue;
        std::vector<CharacterPreview*> previews;
        cell->Child(1)->GetComponentsInChildren(previews);
        for (CharacterPreview* preview : previews) preview->UpdateCharacter(*look);
    }
}

void CharacterSelectionCtrl::SetCreationMode(bool active) {
    for (const auto& node : AllCreationElements)
        if (node) node->SetActive(active);
    for (const auto& node : AllSelectionElements)
        if (node) node->SetActive(!active);
    if (engine::UiButton* back = ReturnButton.Get()) {
        // Each switch installs a new handler, so the old one must go first; otherwise one press
        // would run the actions of both views.
        back->RemoveAllClickListeners();
        engine::Handle<CharacterSelectionCtrl> self(this);
        back->AddClickListener([self, active] {
            if (!self) return;
            if (active)
                self->SetCreationMode(false);
            else
                self->ReturnHome();
        });
    }
    CharacterCreation* editor = CharacterCreation::Instance.Get();
    if (active) {
        if (editor) editor->ForcePanel();
    } else {
        const bool opened = CurrentIndex >= 0 && CurrentIndex < int(Datas.size());
        if (opened && Datas[size_t(CurrentIndex)]) {
            CharacterData& data = *Datas[size_t(CurrentIndex)];
            // The edits must reach the record first: the room data, the track and the Store below
            // all take their look from it.
            if (editor) editor->GetPanelData(data);
            if (SaveManager* saves = SaveManager::Instance.Get())
                saves->TryUpdateSceneData(Datas[size_t(CurrentIndex)]);
            if (CharacterTrack* track = CharacterTrack::Instance.Get()) track->TryUpdateTrack(data);
        }
        PlayViewSound();
    }
    Store();
    ShowCells();
    if (CurrentIndex == -1) CurrentIndex = 0;
}

void CharacterSelectionCtrl::OnNewCharacterCreate(int index) {
    if (index < 0 || index >= MaxCharacters || leaving_) return;
    // Pads a short list with empty slots, so that any index accepted above can be used.
    Datas.resize(size_t(MaxCharacters));
    CurrentIndex = index;
    if (!Datas[size_t(index)]) {
        auto made = std::make_shared<CharacterData>();
        engine::Random& random = GetWorld().Random();
        made->RandomizeData(random);
        // RandomizeData leaves UNIQUE_ID at 0, so the identity is set before the record enters
        // Datas or goes to the track.
        made->UNIQUE_ID = FreshUniqueId(random, StoredUniqueIds(Datas));
        Datas[size_t(index)] = made;
        if (CharacterTrack* track = CharacterTrack::Instance.Get()) track->AddData(*made);
    }
    PlayViewSound();
    SetCreationMode(true);
    if (CharacterCreation* editor = CharacterCreation::Instance.Get())
        editor->SetPanelData(*Datas[size_t(index)]);
}

void CharacterSelectionCtrl::ReturnHome() {
    if (leaving_) return;
    leaving_ = true;
    GetNode().SetActive(false);
    LoadingCtrl* loading = LoadingCtrl::Instance.Get();
    if (!loading) return;
    // Back where the child came from: the title, or the room.
    if (PreScene == -1)
        loading->LoadUIElement();
    else
        loading->LoadSceneFromScene(PreScene);
}

// Two ways lead to a snap. Wheel movement sets wheeled_, and the first frame without it settles on
// the nearest cell. Otherwise SpeedLimitReached remembers that `_isScrolling` was seen, and the
// snap follows once that flag drops. While Lock is set, neither is looked at.
void CharacterSelectionCtrl::Update() {
    InheritScrollRect* strip = m_ScrollRect.Get();
    if (Lock || !strip) return;
    if (strip->IsWheelScrolling()) {
        wheeled_ = true;
        return;
    }
    if (wheeled_) {
        wheeled_ = false;
        const int last = MaxCharacters - 1;
        // With 20 cells the positions are i / 19: at 0.4 the product is 7.6, which rounds to cell
        // 8.
        SnapTo(int(std::lround(strip->HorizontalNormalizedPosition() * float(last))),
               WheelSnapTime);
        return;
    }
    if (!SpeedLimitReached) {
        if (strip->_isScrolling) SpeedLimitReached = true;
        return;
    }
    if (strip->_isScrolling) return;
    const float p = strip->HorizontalNormalizedPosition();
    const float velocity = strip->Velocity();
    const int last = MaxCharacters - 1;
    int k;
    // The sign of the velocity picks the neighbour. At position 0.5, between cells 9 (0.474) and
    // 10 (0.526), a positive velocity gives 9, a negative or zero one 10. The starting values of k
    // cover a strip pulled past either end.
    if (velocity > 0) {
        k = 0;
        for (int i = last; i >= 0; --i) {
            if (float(i) / float(last) <= p) {
                k = i;
                break;
            }
        }
    } else {
        k = last;
        for (int i = 0; i <= last; ++i) {
            if (float(i) / float(last) >= p) {
                k = i;
                break;
            }
        }
    }
    const float target = std::clamp(float(k) / float(last), 0.0f, 1.0f);
    const float speed = std::abs(velocity);
    // From 0.5 to cell 10 is 0.0263 of the span, or 300 units; at speed 600 the glide lasts 0.5 s.
    // Zero speed takes the maximum and avoids the division.
    SnapTo(k, speed > 0 ? std::min(MaxSnapTime, std::abs(target - p) * SnapSpan / speed)
                        : MaxSnapTime);
}

void CharacterSelectionCtrl::SnapTo(int cell, float duration) {
    const int last = MaxCharacters - 1;
    cell = std::clamp(cell, 0, last);
    SetCellsInteractable(cell);
    SpeedLimitReached = false;
    if (InheritScrollRect* strip = m_ScrollRect.Get()) strip->ScrollSensitivity = 0;
    // Set before the sequence starts, because Reenable clears it at both of its exits.
    Lock = true;
    StartSequence("Reenable", Reenable(float(cell) / float(last), duration));
}

engine::Sequence CharacterSelectionCtrl::Reenable(float target, float duration) {
    InheritScrollRect* strip = m_ScrollRect.Get();
    if (!strip) {
        Lock = false;
        co_return;
    }
    const float start = strip->HorizontalNormalizedPosition();
    // The glide after the release would fight the snap.
    strip->StopMovement();
    float remaining = duration;
    // A zero duration skips the loop, and with it the division by duration, and goes straight to
    // the target.
    while (remaining > 0) {
        // The strip is looked up again after each wait, since it may have been destroyed in
        // between.
        if ((strip = m_ScrollRect.Get()) == nullptr) break;
        const float s = std::clamp((duration - remaining) / duration, 0.0f, 1.0f);
        strip->SetHorizontalNormalizedPosition(start + s * (target - start));
        remaining -= GetWorld().Time().DeltaTime;
        co_await engine::NextFrame();
    }
    if ((strip = m_ScrollRect.Get())) {
        // The last pass of the loop stops short of the target, so the exact position is set here.
        strip->SetHorizontalNormalizedPosition(target);
        strip->StopMovement();
        strip->ScrollSensitivity = 1;
    }
    Lock = false;
}

std::unordered_set<int32_t> CharacterSelectionCtrl::GetIDs() {
    std::unordered_set<int32_t> ids;
    LoadResult<CreationSlots> read = SaveManager::LoadCreationData();
    // A failed read and an absent list both give an empty set, which a caller cannot tell from
    // having no characters.
    if (!read || !*read) return ids;
    for (const auto& look : **read)
        if (look) ids.insert(look->UNIQUE_ID);
    return ids;
}

namespace {
const bool registered = engine::RegisterComponent<CharacterSelectionCtrl>("CharacterSelectionCtrl");
}  // namespace

}  // namespace game
