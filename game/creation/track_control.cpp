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

namespace game {

engine::Handle<TrackControl> TrackControl::Instance;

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
    if (const game::MavuObject* object = MavuObject.Get())
        m_BaseControl = object->GetMavuFunction<BaseControl>();
}

void TrackControl::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

void TrackControl::Update() {
    if (const CameraController* camera = CameraController::Instance.Get()) {
        glm::vec3 at = GetNode().WorldPosition();
        at.x = camera->GetNode().WorldPosition().x + PositionOffset;
        GetNode().SetWorldPosition(at);
    }
    const BaseControl* base = m_BaseControl.Get();
    const int count = base ? base->Count() : 0;
    if (count != CountCache) {
        LayOut(count);
        // A page being brought on does not rewrite itself; a child's drops and picks do.
        CharacterTrack* track = CharacterTrack::Instance.Get();
        if (track && CountCache >= 0 && !track->LOCK) {
            std::vector<game::MavuObject*> characters;
            for (FindControl* find : SortedAttachments()) {
                if (game::MavuObject* object = find->MavuObject.Get()) characters.push_back(object);
            }
            track->UpdateCharacters(characters);
        }
    }
    CountCache = count;
}

std::vector<FindControl*> TrackControl::SortedAttachments() const {
    std::vector<FindControl*> sorted;
    if (const BaseControl* base = m_BaseControl.Get()) {
        for (const auto& [finder, data] : base->Attachments) {
            if (FindControl* find = finder.Get()) sorted.push_back(find);
        }
    }
    std::ranges::sort(sorted, Xcompare);
    return sorted;
}

glm::vec3 TrackControl::SlotPosition(int i, int n) const {
    const BaseControl* base = m_BaseControl.Get();
    const float y = base ? base->GetNode().WorldPosition().y : GetNode().WorldPosition().y;
    const float x0 = GetNode().WorldPosition().x;
    return {x0 - float(n - 1) * (SlotSpacing / 2) + float(i) * SlotSpacing, y,
            float(GameTunables::Depth)};
}

void TrackControl::LayOut(int count) {
    const std::vector<FindControl*> sorted = SortedAttachments();
    for (size_t i = 0; i < sorted.size(); ++i) SendTo(*sorted[i], SlotPosition(int(i), count));
}

void TrackControl::SendTo(FindControl& find, const glm::vec3& target) {
    if (const game::MavuObject* object = find.MavuObject.Get()) {
        if (CharacterRig* rig = PreferredRig(*object)) rig->ArrivedTarget = false;
    }
    if (MoveControl* mc = find.MoveControl.Get()) mc->UpdateTargetPosition(target);
}

void TrackControl::Settle() {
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
    const size_t half = sorted.size() / 2;
    for (size_t i = 0; i < sorted.size(); ++i) {
        glm::vec3 target = SlotPosition(0, 1);
        // A single character goes right.
        target.x = sorted.size() > 1 && i < half ? cameraX - edge : cameraX + edge;
        SendTo(*sorted[i], target);
    }
    // An empty tray closes at once: nobody walks.
    if (!sorted.empty()) LockWhileWalking();
}

void TrackControl::LockWhileWalking() {
    CancelInvoke("Release");
    LOCK = true;
    Invoke("Release", WalkSeconds, [this] { Release(); });
}

std::vector<game::MavuObject*> TrackControl::DetachAllAttachments() {
    std::vector<game::MavuObject*> detached;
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
