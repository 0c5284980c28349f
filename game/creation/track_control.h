#pragma once
// The tray of the character track: a shelf kept under the camera at the bottom of the view, whose
// base holds the characters of the page shown. It lines them up in slots 3.5 units apart,
// centred on the shelf, whenever their number changes, and sends them in from and out to the
// screen edges when the tray opens and closes.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "game/core/mavu_function.h"

namespace game {

class BaseControl;
class CharacterTrack;
class FindControl;

class TrackControl : public MavuFunction {
public:
    static engine::Handle<TrackControl> Instance;
    // Slots are this far apart.
    static constexpr float SlotSpacing = 3.5f;
    // Characters walking in or out keep the tray busy this long.
    static constexpr float WalkSeconds = 1.75f;

    // The tray's base, found among the tray object's modules when it starts.
    engine::Handle<BaseControl> m_BaseControl;
    // Objects on the base at the last layout.
    int32_t CountCache = 0;
    // The tray's sideways offset from the camera; 0 at rest.
    float PositionOffset = 0;
    // The farthest a swipe moves the tray either way.
    float OffsetRange = 0;
    // Characters are walking in or out.
    bool LOCK = false;
    // The finger's last game position during a swipe.
    glm::vec3 PositionSave{0.0f};

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Keeps the tray under the camera and lines the characters up when their number changes.
    void Update() override;

    // Lines up the characters on the base at once, the page staying as it is.
    void Settle();
    // Settle, and stays busy while they walk in.
    void CharacterIn();
    // Sends the characters to the nearer screen edge (a single one goes right) and stays busy
    // while they walk out (not when there is nobody); they stay on the base until the next
    // spawn or room change.
    void CharacterOut();
    // Takes every object off the base and returns them; they glide from then on.
    std::vector<game::MavuObject*> DetachAllAttachments();
    // Ends the busy time of CharacterIn and CharacterOut.
    void Release() { LOCK = false; }

    // Swiping the shelf: it follows the finger within OffsetRange; let go past half of it, the
    // previous (finger went right) or next page comes; otherwise it springs back.
    void OnTouch(const glm::vec3& pos);
    void PositionChange(const glm::vec3& pos);
    void DeTouch();

    // The finders on the base, left to right by the world x of their objects.
    std::vector<FindControl*> SortedAttachments() const;
    // Where the i-th of n characters stands, in world units.
    glm::vec3 SlotPosition(int i, int n) const;

private:
    void LayOut(int count);
    // A puff over each character a child put on the tray (in `now`, not laid out before) or
    // took off it (laid out before, not in `now`).
    void ShowMoves(CharacterTrack& track, const std::vector<FindControl*>& now);
    // Back to rest in 0.5 s.
    engine::Sequence OffsetToZero();
    bool Busy() const;
    // Sends the finder's object to `target` with the tray's gait.
    static void SendTo(FindControl& find, const glm::vec3& target);
    // The busy time restarts with every walk.
    void LockWhileWalking();

    // The finders on the base at the last layout, to tell which characters a child moved.
    std::vector<engine::Handle<FindControl>> laidOut_;
};

// Xcompare: the finders' objects in world x order (exact, so sorting by it is well defined).
bool Xcompare(const FindControl* x, const FindControl* y);

}  // namespace game
