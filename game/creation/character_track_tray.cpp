// The tray half of the character track: opening and closing it, and bringing one page of
// characters onto it with the props they hold.
#include <algorithm>

#include "engine/content/content_library.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/physics/physics2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "game/core/global_parameter_helpers.h"
#include "game/core/mavu_object.h"
#include "game/core/sound_manager.h"
#include "game/creation/character_data.h"
#include "game/creation/character_track.h"
#include "game/creation/track_control.h"
#include "game/creation/track_sort.h"
#include "game/interaction/base_control.h"
#include "game/interaction/camera_controller.h"
#include "game/interaction/find_control.h"
#include "game/interaction/layer_control.h"
#include "game/interaction/sound_effects.h"
#include "game/scenes/loading_ctrl.h"
#include "game/scenes/mavu_objects_loader.h"
#include "game/scenes/room_rebuild.h"

namespace game {
namespace {

// The tray's buttons click like the other UI buttons.
constexpr int ButtonSound = 9;
// Puffs around each character a page change or a sort brings on, and around one a child moves.
constexpr int PagePuffs = 8, MovePuffs = 4;

// The floor of 1 matters because RearrangeDatas casts the result to size_t: a negative setting
// would turn into a huge capacity and put everyone on one page. Without a camera a page holds one
// character.
int PageCapacity() {
    const CameraController* camera = CameraController::Instance.Get();
    return camera ? std::max(camera->MaxCharacterPerPage, 1) : 1;
}

// Hides through the canvas group and leaves the node active, so hidden buttons neither draw nor
// take touches while their node keeps running. A null node, or one without a group, is left alone.
void SetGroup(engine::Node* node, bool shown) {
    auto* group = node ? node->GetComponent<engine::CanvasGroup>() : nullptr;
    if (!group) return;
    group->Alpha = shown ? 1 : 0;
    group->Interactable = group->BlocksRaycasts = shown;
}

bool LoadingScreenShows() {
    const LoadingCtrl* loading = LoadingCtrl::Instance.Get();
    return loading && loading->Loading;
}

// The objects go, but their records live on wherever a page or TrackProps still shares them, so
// whatever must survive has to be recorded before this call.
void DestroyAll(engine::World& world, const std::vector<MavuObject*>& objects) {
    for (MavuObject* object : objects) world.Destroy(&object->GetNode());
}

}  // namespace

// Flattens the pages, sorts the records and cuts them up again, rebuilding PageActive in step so
// that both lists have the same length. With a capacity of 4 and 10 records, 6 of them before the
// split, the pages hold 4, 2 and 4 and the flags are true, true, false.
void CharacterTrack::RearrangeDatas() {
    RecordList all;
    for (RecordList& page : Characters) all.insert(all.end(), page.begin(), page.end());
    // The sort is not stable: records that SortsBefore ranks equal may change places between two
    // rebuilds.
    std::ranges::sort(all, [this](const auto& x, const auto& y) {
        return SortsBefore(CurrentSort, *x, *y, SelfDressIDs);
    });
    Characters.clear();
    PageActive.clear();
    const size_t capacity = size_t(PageCapacity());
    // The order's first part fills the pages a child reaches; the rest fills pages beyond them.
    bool splitPending = true;
    bool active = true;
    RecordList page;
    for (size_t i = 0; i < all.size(); ++i) {
        if (splitPending && BeyondSplit(CurrentSort, *all[i])) {
            // The split closes a half-filled page early, so no page mixes the two parts. If it
            // falls exactly on a page boundary, no empty page is added; if the very first record
            // is beyond it, an empty page goes in first so that page 0 can still be reached.
            if (!page.empty() || Characters.empty()) {
                Characters.push_back(std::move(page));
                PageActive.push_back(true);
                // A moved-from vector has no guaranteed content, so it is cleared before it is
                // filled again.
                page.clear();
            }
            active = false;
            splitPending = false;
        }
        page.push_back(all[i]);
        if (page.size() >= capacity || i + 1 == all.size()) {
            Characters.push_back(std::move(page));
            PageActive.push_back(active);
            page.clear();
        }
    }
    // With no records there is still one empty, reachable page; the callers clamp their index to
    // size minus one and count on that not being negative.
    if (Characters.empty()) {
        Characters.emplace_back();
        PageActive.push_back(true);
    }
}

// Flags true, true, false give 2. With no false flag the search ends at the end and the count is
// the full length, which is 0 until RearrangeDatas has run once.
int CharacterTrack::ReachablePages() const {
    const auto firstHidden = std::ranges::find(PageActive, false);
    return int(firstHidden - PageActive.begin());
}

void CharacterTrack::SortCharacters(int method) {
    const TrackControl* tray = TrackControl::Instance.Get();
    // The range is checked on the plain int, before it is cast to TrackSort below.
    if (LOCK || (tray && tray->LOCK) || method < 0 || method >= TrackSortCount) return;
    if (SoundManager* sound = SoundManager::Instance.Get()) sound->UISfx(ButtonSound);
    if (int(CurrentSort) == method) return;
    // Taken here and given back by SpawnPage at its end, so further sorts, swaps and toggles are
    // refused until the new page stands.
    LOCK = true;
    // Must come before SpawnPage destroys the tray's objects: SpawnProps took the records of these
    // props out of TrackProps, and this puts them back for the next page to find.
    SavePropsData(false);
    CurrentSort = TrackSort(method);
    RearrangeDatas();
    CurrentActiveGroup = 0;
    ShowChosenSort();
    StartSequence("SpawnHelper", SpawnPage(0, false));
}

void CharacterTrack::ForceSort() {
    const TrackControl* tray = TrackControl::Instance.Get();
    if (LOCK || (tray && tray->LOCK)) return;
    SavePropsData(false);
    RearrangeDatas();
    CurrentActiveGroup = 0;
    // A closed tray gets only the new page order. Returning before LOCK is taken matters, since no
    // SpawnPage would run to release it.
    if (!Opened) return;
    LOCK = true;
    StartSequence("SpawnHelper", SpawnPage(0, false));
}

void CharacterTrack::ShowChosenSort() {
    for (size_t i = 0; i < SortButtons.size(); ++i) {
        if (engine::Node* chosen = SortButtons[i].Get())
            chosen->SetActive(int(i) == int(CurrentSort));
    }
}

bool CharacterTrack::SwapPage(bool left) {
    const TrackControl* tray = TrackControl::Instance.Get();
    if (LOCK || (tray && tray->LOCK)) return false;
    // A refused swap leaves the pages and the tray as they are.
    const int next = CurrentActiveGroup + (left ? -1 : 1);
    // With three pages of which two can be reached, going right from page 1 gives 2, which is more
    // than 1, and is refused.
    if (next < 0 || next > ReachablePages() - 1) return false;
    LOCK = true;
    SavePropsData(false);
    RearrangeDatas();
    // The rebuild can leave fewer pages than the check above saw. With a capacity of 4, pages of 4
    // and 1 become 3 and 1 when a character is taken off; going right asks for page 1, but the
    // four left now fit on one page, so the index falls back to 0.
    CurrentActiveGroup = std::clamp(next, 0, int(Characters.size()) - 1);
    StartSequence("SpawnHelper", SpawnPage(CurrentActiveGroup, false));
    return true;
}

void CharacterTrack::SetTrack(bool active) {
    const TrackControl* tray = TrackControl::Instance.Get();
    if (LOCK || (tray && tray->LOCK)) return;
    Opened = active;
    if (BaseControl* base = tray ? tray->m_BaseControl.Get() : nullptr) {
        base->IgnoreLimit = active;
        // A closed tray is below the view: nothing dropped in the room may fall onto it, and no
        // finger swipes it.
        if (auto* collider = base->GetNode().GetComponent<engine::BoxCollider2D>())
            collider->SetEnabled(active);
        if (auto* band = tray->GetNode().GetComponent<engine::BoxCollider2D>())
            band->SetEnabled(active);
    }
    // An unfinished fade is stopped first, or two sequences would set the camera's height against
    // each other.
    StopSequence("FadeCanvas");
    StartSequence("FadeCanvas", FadeCanvas(active));
    if (active) {
        SpawnCharacters(0);
    } else if (TrackControl* control = TrackControl::Instance.Get()) {
        // Recorded while the props still hang beneath the tray, before the characters are sent
        // off.
        SavePropsData(false);
        control->CharacterOut();
    }
    if (SoundManager* sound = SoundManager::Instance.Get()) sound->UISfx(ButtonSound);
}

// The pictures are switched on before the view drops and off only after it has risen again, so the
// tray is drawn for the whole move. Without a camera only the buttons and pictures change.
engine::Sequence CharacterTrack::FadeCanvas(bool active) {
    if (active) {
        for (auto& renderer : TrackRenderers) {
            if (renderer) renderer->SetEnabled(true);
        }
    }
    SetGroup(MenuTrack.Get(), active);
    SetGroup(OpenTrack.Get(), !active);
    CameraController* camera = CameraController::Instance.Get();
    // Starting from the present height lets a fade that interrupts another go on from where the
    // view stands.
    const float from = camera ? camera->GetNode().WorldPosition().y : ViewY;
    // Open, the view rests at 5.4 - 2.09 = 3.31.
    const float to = active ? ViewY - ViewDrop : ViewY;
    // t grows by the frame time, so the move takes about a second whatever the distance; halfway
    // through opening from 5.4 the height is 4.355. A loading screen cuts the move short.
    for (float t = 0; t < 1 && camera && !LoadingScreenShows();) {
        // Read afresh each frame, so that only the height is overwritten and sideways movement of
        // the camera is kept.
        glm::vec3 at = camera->GetNode().WorldPosition();
        at.y = from + (to - from) * t;
        camera->GetNode().SetWorldPosition(at);
        co_await engine::NextFrame();
        t += GetWorld().Time().DeltaTime;
    }
    // The loop stops short of the target or is cut off by loading, so the exact height is set
    // here.
    if (camera) {
        glm::vec3 at = camera->GetNode().WorldPosition();
        at.y = to;
        camera->GetNode().SetWorldPosition(at);
    }
    if (!active) {
        for (auto& renderer : TrackRenderers) {
            if (renderer) renderer->SetEnabled(false);
        }
    }
}

void CharacterTrack::SetTrackElement(bool active) {
    for (engine::Node* node : {OpenTrack.Get(), MenuTrack.Get(), Track.Get()}) {
        if (node) node->SetActive(active);
    }
}

void CharacterTrack::DestroyCharacters() {
    TrackControl* tray = TrackControl::Instance.Get();
    if (!tray) return;
    // Has to precede the destruction below, as the props are found by walking the nodes beneath
    // the tray.
    SavePropsData(false);
    DestroyAll(GetWorld(), tray->DetachAllAttachments());
    // The next room's first tray frame sees the empty base it left.
    tray->CountCache = 0;
    StopSequence("SpawnHelper");
    StopSequence("InitProps");
    // The stopped sequences no longer reach the lines that release these flags, and left set they
    // would block the tray in the next room.
    LOCK = PropLock = false;
}

void CharacterTrack::SpawnCharacters(int index) {
    if (LOCK) return;
    LOCK = true;
    RearrangeDatas();
    CurrentActiveGroup = std::clamp(index, 0, int(Characters.size()) - 1);
    StartSequence("SpawnHelper", SpawnPage(CurrentActiveGroup, true));
}

void CharacterTrack::UpdateCharacters(const std::vector<MavuObject*>& characters) {
    // While a page is being built the tray holds only part of it; taking that as the page would
    // drop the characters still to come.
    if (LOCK || PropLock) return;
    if (Characters.empty()) Characters.emplace_back();
    CurrentActiveGroup = std::clamp(CurrentActiveGroup, 0, int(Characters.size()) - 1);
    RecordList& page = Characters[size_t(CurrentActiveGroup)];
    // A closed tray shows none of its page: whatever came onto it joins the page, and the page's
    // characters that were never shown stay on it.
    if (!Opened) {
        for (const MavuObject* character : characters) {
            const ObjectSaveData& record = *character->MavuSave;
            if (record.My_CharacterData && !OnAPage(record)) page.push_back(character->MavuSave);
        }
        return;
    }
    // The live objects' own records are shared with the page, not copied, so later changes to them
    // show in Characters too. The order of the argument becomes the page order.
    page.clear();
    for (const MavuObject* character : characters) {
        if (character->MavuSave->My_CharacterData) page.push_back(character->MavuSave);
    }
}

// Expects LOCK to be set by the caller and releases it on both ways out. It clears the tray,
// builds the characters, then their props, waits for InitProps to hang the props on, and only then
// attaches the characters to the tray.
engine::Sequence CharacterTrack::SpawnPage(int index, bool fromEdges) {
    engine::World& world = GetWorld();
    TrackControl* tray = TrackControl::Instance.Get();
    BaseControl* base = tray ? tray->m_BaseControl.Get() : nullptr;
    if (!base) {
        engine::Log::Error("the character track has no tray to show its characters on");
        LOCK = false;
        co_return;
    }
    DestroyAll(world, tray->DetachAllAttachments());
    const CameraController* camera = CameraController::Instance.Get();
    const float halfWidth = camera ? camera->Width_Half : 0;
    const float cameraX = camera ? camera->GetNode().WorldPosition().x : 0;
    const float y = base->GetNode().WorldPosition().y;
    // The list is a copy but the records are shared, so the places and IDs written below reach the
    // page's records as well. An index past the end gives an empty tray.
    const RecordList page =
        size_t(index) < Characters.size() ? Characters[size_t(index)] : RecordList();
    const CharacterTemplates templates = CurrentCharacterTemplates();
    std::vector<MavuObject*> characters;
    const size_t n = page.size();
    for (size_t i = 0; i < n; ++i) {
        const auto& record = page[i];
        // With n = 5, n / 2 is 2: characters 0 and 1 start on the left, 2 to 4 on the right. A
        // single character comes from the right. For a camera at 0 and a half width of 9 they wait
        // at -11 and 11.
        if (fromEdges) {
            // The first half waits beyond the left edge of the screen, the rest beyond the right.
            record->x = i >= n / 2 ? cameraX + halfWidth + 2 : cameraX - (halfWidth + 2);
            record->y = y;
        } else {
            const glm::vec3 slot = tray->SlotPosition(int(i), int(n));
            record->x = slot.x;
            record->y = slot.y;
        }
        // On the tray a character hangs on no other object, even if its record came from a room
        // where it was held.
        record->Attaching = false;
        // Zero means no ID yet. Props find their carrier by this ID, so it must be set before the
        // object and its props are built.
        if (record->ObjectID == 0) record->ObjectID = MavuObjectsLoader::NewObjectID(world, 0);
        const glm::vec3 at(record->x, record->y, float(GameTunables::Depth));
        if (MavuObject* made = RebuildObject(world, record, at, templates))
            characters.push_back(made);
    }
    SpawnProps(characters);
    co_await engine::Wait(0.1f);
    std::erase_if(characters, [](MavuObject* c) { return c->IsDestroying(); });
    for (MavuObject* character : characters) {
        character->InitalizeMavuobject(nullptr);
        // In sight at once: on the tray from now on, so no finger takes it while it settles.
        if (!fromEdges) character->GetNode().SetParent(&tray->GetNode());
    }
    // Raised before InitProps starts, which lowers it as its last step; the wait below depends on
    // that.
    PropLock = true;
    StartSequence("InitProps", InitProps(characters));
    co_await engine::Until([this] { return !PropLock; });
    for (MavuObject* character : characters) {
        // A page brought straight into the slots appears in a burst of clouds.
        if (!fromEdges) PuffAround(character->GetNode().WorldPosition(), PagePuffs);
        if (FindControl* find = character->GetMavuFunction<FindControl>()) {
            find->CurrentAttachment = base;
            find->Attach(*base);
        }
        if (LayerControl* layer = character->GetMavuFunction<LayerControl>())
            layer->ResetLayer(false);
    }
    if (fromEdges) {
        tray->CharacterIn();
    } else {
        tray->Settle();
    }
    LOCK = false;
}

void CharacterTrack::PuffAround(const glm::vec3& at, int count) {
    engine::World& world = GetWorld();
    for (int i = 0; i < count; ++i) {
        const glm::vec3 offset(world.Random().Range(-1.0f, 1.0f), world.Random().Range(-1.0f, 1.0f),
                               0);
        // The puffs get no parent, so they neither follow the tray nor go with it when it is
        // cleared.
        engine::Instantiate(world, CloudEffect, nullptr, at + offset);
    }
}

void CharacterTrack::CharacterMoved(const MavuObject& character) {
    const glm::vec3 at = character.GetNode().WorldPosition();
    PuffAround(at, MovePuffs);
    PlayEffect(CloudSound, true, at);
}

void CharacterTrack::SpawnProps(const std::vector<MavuObject*>& characters) {
    engine::World& world = GetWorld();
    const CharacterTemplates templates = CurrentCharacterTemplates();
    GeneratedProps.clear();
    std::vector<int32_t> parents;
    for (const MavuObject* character : characters) parents.push_back(character->MavuSave->ObjectID);
    // Round by round: the props on the characters, then the props on those, and so on.
    while (!parents.empty()) {
        std::vector<int32_t> next;
        // Walking backwards keeps the indices still to be visited valid when an entry is erased.
        for (size_t i = TrackProps.size(); i-- > 0;) {
            // A copy of the pointer, not a reference, because the entry it comes from is erased
            // before the record is used.
            const std::shared_ptr<ObjectSaveData> record = TrackProps[i];
            if (!record->Attaching ||
                std::ranges::find(parents, record->ParentObjectID) == parents.end())
                continue;
            TrackProps.erase(TrackProps.begin() + std::ptrdiff_t(i));
            // Built far above the view, at height 500, where the prop waits until InitProps places
            // it.
            if (MavuObject* prop =
                    RebuildObject(world, record, {0, 500, GameTunables::Depth}, templates)) {
                GeneratedProps.emplace_back(prop);
                next.push_back(record->ObjectID);
            }
        }
        parents = std::move(next);
    }
}

// Takes its own copy of the list because it runs on across waits. Props carried by characters are
// placed in the first pass, the others after a pause.
engine::Sequence CharacterTrack::InitProps(std::vector<MavuObject*> characters) {
    std::vector<MavuObject*> pending;
    for (const auto& handle : GeneratedProps) {
        MavuObject* prop = handle.Get();
        if (!prop) continue;
        const int32_t parent = prop->MavuSave->ParentObjectID;
        const auto carrier = std::ranges::find_if(
            characters, [&](const MavuObject* c) { return c->MavuSave->ObjectID == parent; });
        if (carrier != characters.end()) {
            prop->InitalizeMavuobject(*carrier);
        } else {
            pending.push_back(prop);
        }
    }
    co_await engine::Wait(0.1f);
    // Props on props, after their carriers; one whose carrier is gone is put back where it was.
    for (MavuObject* prop : pending) {
        if (prop->IsDestroying()) continue;
        MavuObject* carrier = nullptr;
        for (const auto& handle : GeneratedProps) {
            MavuObject* other = handle.Get();
            if (other && other->MavuSave->ObjectID == prop->MavuSave->ParentObjectID)
                carrier = other;
        }
        prop->InitalizeMavuobject(carrier);
    }
    // Lets the waiting SpawnPage go on to attach the characters.
    PropLock = false;
}

}  // namespace game
