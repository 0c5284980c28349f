/*
 * Keeps a shelf of characters in front of the camera and lets the player swipe it from page to
 * page. Update places the shelf at the camera's x plus PositionOffset, and when the number of
 * attached characters changes it sends them to new slots and reports the change to CharacterTrack.
 * The touch handlers move PositionOffset; letting go may swap the page and then springs the shelf
 * back. CharacterIn and CharacterOut walk a page on and off, holding LOCK meanwhile so that swipes
 * are ignored.
 */
#include "game/creation/track_control.h"

#include <algorithm>

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "game/core/global_parameter_helpers.h"
#include "game/core/mavu_object.h"
#include "game/creation/character_track.h"
#include "game/interaction/base_control.h"
#include "game/interaction/camera_controller.h"
#include "game/interaction/find_control.h"
#include "game/interaction/move_control.h"
#include "game/interaction/placement_companions.h"
#include "game/interaction/touch_control.h"

namespace game {

engine::Handle<TrackControl> TrackControl::Instance;

// Orders finders from left to right by the x of their object, or by their own x when they have
// none.
bool Xcompare(const FindControl* x, const FindControl* y) {
    const auto worldX = [](const FindControl* f) {
        const game::MavuObject* object = f->MavuObject.Get();
        return (object ? object->GetNode() : f->GetNode()).WorldPosition().x;
    };
    return worldX(x) < worldX(y);
}

void TrackControl::Awake() {
    Instance = this;
}

void TrackControl::Start() {
    const game::MavuObject* object = MavuObject.Get();
    // Without an object no touch handler is added and m_BaseControl stays empty, so the tray
    // counts as having no characters.
    if (!object) return;
    m_BaseControl = object->GetMavuFunction<BaseControl>();
    if (TouchControl* touch = object->GetMavuFunction<TouchControl>()) {
        touch->AddTouchV3(*this, [this](const glm::vec3& pos) { OnTouch(pos); });
        touch->AddPositionChange(*this, [this](const glm::vec3& pos) { PositionChange(pos); });
        touch->AddDeTouch(*this, [this] { DeTouch(); });
    }
}

bool TrackControl::Busy() const {
    const CharacterTrack* track = CharacterTrack::Instance.Get();
    return LOCK || (track && track->LOCK);
}

void TrackControl::OnTouch(const glm::vec3& pos) {
    // Stops a spring-back still running, which would otherwise overwrite the offset while the
    // finger moves it.
    StopSequence("OffsetToZero");
    PositionSave = pos;
}

void TrackControl::PositionChange(const glm::vec3& pos) {
    if (Busy()) return;
    // Adds the movement since the last call, not since the touch began. With offset 1 and the
    // finger going from x = 2 to 2.5, the offset becomes 1.5.
    PositionOffset = std::clamp(PositionOffset + pos.x - PositionSave.x, -OffsetRange, OffsetRange);
    PositionSave = pos;
}

void TrackControl::DeTouch() {
    if (Busy()) return;
    CharacterTrack* track = CharacterTrack::Instance.Get();
    // A swipe counts only beyond half the range: with OffsetRange 4, an offset of -2.5 swaps with
    // false, 2.5 swaps with true, and exactly 2 does nothing.
    if (track && PositionOffset < -0.5f * OffsetRange)
        track->SwapPage(false);
    else if (track && PositionOffset > 0.5f * OffsetRange)
        track->SwapPage(true);
    // The new page takes its slots under the camera; a refused or short swipe springs back.
    StartSequence("OffsetToZero", OffsetToZero());
}

engine::Sequence TrackControl::OffsetToZero() {
    const float from = PositionOffset;
    // t grows by twice the frame time, so the shelf returns in about half a second at an even
    // pace: from 3, it stands at 1.5 when t is 0.5.
    for (float t = 0; t < 1; t += 2 * GetWorld().Time().DeltaTime) {
        PositionOffset = from * (1 - t);
        co_await engine::NextFrame();
    }
    // The loop ends without a step at t = 1, so the last remainder is removed here.
    PositionOffset = 0;
    // A page brought on mid-swipe took its slots where the shelf was then.
    Settle();
}

void TrackControl::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

void TrackControl::Update() {
    // Only x follows the camera. This comes before the layout because SlotPosition measures from
    // the shelf's x.
    if (const CameraController* camera = CameraController::Instance.Get()) {
        glm::vec3 at = GetNode().WorldPosition();
        at.x = camera->GetNode().WorldPosition().x + PositionOffset;
        GetNode().SetWorldPosition(at);
    }
    const BaseControl* base = m_BaseControl.Get();
    const int count = base ? base->Count() : 0;
    if (count != CountCache) {
        LayOut(count);
        const std::vector<FindControl*> sorted = SortedAttachments();
        // A page being brought on does not rewrite itself; a child's drops and picks do.
        CharacterTrack* track = CharacterTrack::Instance.Get();
        // A negative CountCache marks a layout forced by Settle, which must not be written back as
        // if the player had changed the page.
        if (track && CountCache >= 0 && !track->LOCK) {
            std::vector<game::MavuObject*> characters;
            for (FindControl* find : sorted) {
                if (game::MavuObject* object = find->MavuObject.Get()) characters.push_back(object);
            }
            track->UpdateCharacters(characters);
            if (!track->PropLock) ShowMoves(*track, sorted);
        }
        // Remembered after every layout, even one not reported, so that the next ShowMoves
        // compares with the latest state.
        laidOut_.assign(sorted.begin(), sorted.end());
    }
    // Updated last, because the test above needs the old value.
    CountCache = count;
}

// Reports the difference between the last layout and this one: first the characters that are new,
// then those that have left. One that is gone or being destroyed is passed over.
void TrackControl::ShowMoves(CharacterTrack& track, const std::vector<FindControl*>& now) {
    const auto laidOut = [&](const FindControl* find) {
        return std::ranges::any_of(laidOut_, [&](const auto& h) { return h.Get() == find; });
    };
    for (FindControl* find : now) {
        const game::MavuObject* object = find->MavuObject.Get();
        if (object && !laidOut(find)) track.CharacterMoved(*object);
    }
    for (const auto& handle : laidOut_) {
        const FindControl* find = handle.Get();
        const game::MavuObject* object = find ? find->MavuObject.Get() : nullptr;
        if (object && !object->IsDestroying() && std::ranges::find(now, find) == now.end())
            track.CharacterMoved(*object);
    }
}

std::vector<FindControl*> TrackControl::SortedAttachments() const {
    std::vector<FindControl*> sorted;
    if (const BaseControl* base = m_BaseControl.Get()) {
        for (const auto& [finder, data] : base->Attachments) {
            if (FindControl* find = finder.Get()) sorted.push_back(find);
        }
    }
    // Sorting by present position lets a dropped character take the slot that fits where it was
    // let go.
    std::ranges::sort(sorted, Xcompare);
    return sorted;
}

glm::vec3 TrackControl::SlotPosition(int i, int n) const {
    const BaseControl* base = m_BaseControl.Get();
    const float y = base ? base->GetNode().WorldPosition().y : GetNode().WorldPosition().y;
    const float x0 = GetNode().WorldPosition().x;
    // Centres n slots on the shelf: for n = 3 they lie one SlotSpacing left of it, on it, and one
    // to the right.
    return {x0 - float(n - 1) * (SlotSpacing / 2) + float(i) * SlotSpacing, y,
            float(GameTunables::Depth)};
}

void TrackControl::LayOut(int count) {
    // A fuller tray than a page reaches further.
    const CameraController* camera = CameraController::Instance.Get();
    const float width = camera ? camera->CamWidth : 0;
    const int capacity = camera ? camera->MaxCharacterPerPage : count;
    // A quarter of the camera's width, plus half a slot for each character beyond a page's
    // capacity: two too many add one full SlotSpacing. Without a camera both parts are 0, so the
    // shelf cannot be swiped.
    OffsetRange = float(std::max(count - capacity, 0)) * (SlotSpacing / 2) + width * 0.25f;
    const std::vector<FindControl*> sorted = SortedAttachments();
    for (size_t i = 0; i < sorted.size(); ++i) SendTo(*sorted[i], SlotPosition(int(i), count));
}

void TrackControl::SendTo(FindControl& find, const glm::vec3& target) {
    if (const game::MavuObject* object = find.MavuObject.Get()) {
        // The character has a new place to walk to, so its earlier arrival no longer counts.
        if (CharacterRig* rig = PreferredRig(*object)) rig->ArrivedTarget = false;
    }
    if (MoveControl* mc = find.MoveControl.Get()) mc->UpdateTargetPosition(target);
}

void TrackControl::Settle() {
    // No real count equals -1, so the Update below lays the tray out at once, even if the number
    // of characters is unchanged.
    CountCache = -1;
    Update();
}

void TrackControl::CharacterIn() {
    Settle();
    LockWhileWalking();
}

void TrackControl::CharacterOut() {
    const std::vector<FindControl*> sorted = SortedAttachments();
    const CameraController* camera = CameraController::Instance.Get();
    const float cameraX = camera ? camera->GetNode().WorldPosition().x : 0;
    const float edge = camera ? camera->Width_Half + 2 : 0;
    // Rounded down, so the right side gets the odd one: of five characters, two leave to the left
    // and three to the right.
    const size_t half = sorted.size() / 2;
    for (size_t i = 0; i < sorted.size(); ++i) {
        // Used for its height and depth; x is replaced by a point 2 units beyond the camera's
        // edge.
        glm::vec3 target = SlotPosition(0, 1);
        // A single character goes right.
        target.x = sorted.size() > 1 && i < half ? cameraX - edge : cameraX + edge;
        SendTo(*sorted[i], target);
    }
    // An empty tray closes at once: nobody walks.
    if (!sorted.empty()) LockWhileWalking();
}

void TrackControl::LockWhileWalking() {
    // Drops the release of an earlier walk, which would otherwise unlock the tray in the middle of
    // this one.
    CancelInvoke("Release");
    LOCK = true;
    Invoke("Release", WalkSeconds, [this] { Release(); });
}

std::vector<game::MavuObject*> TrackControl::DetachAllAttachments() {
    std::vector<game::MavuObject*> detached;
    // The loop runs over a separate sorted list, so detaching does not disturb it, and the result
    // comes out from left to right.
    for (FindControl* find : SortedAttachments()) {
        find->Detach();
        if (game::MavuObject* object = find->MavuObject.Get()) detached.push_back(object);
        if (MoveControl* mc = find->MoveControl.Get())
            mc->CurrentMoveMode = MoveControl::MoveMode::TimeReach;
    }
    return detached;
}

namespace {
const bool registered = engine::RegisterComponent<TrackControl>("TrackControl");
}  // namespace

}  // namespace game
