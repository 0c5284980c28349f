#pragma once
// Lets an object be picked up and carried. On pick-up the object leaves whatever node held it,
// takes its authored size and an upright pose, notes where the finger took hold, stamps the time
// into its record, shows its held effect and plays the pick-up sound (and a looping one). While
// held it turns finger positions into movement targets: a character keeps the grab offset, a
// prop hangs with its foot at the fingertip. On release the held state ends with the drop sound.
#include <glm/glm.hpp>

#include "engine/content/template_ref.h"
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "game/core/mavu_function.h"

namespace engine {
struct LocalTime;
}

namespace game {

// When something was played with last, as its record keeps it (LastModifiedTime): minutes since
// the start of the year.
float PlayTime(const engine::LocalTime& now);

class FindControl;
class MoveControl;
class StandControl;

class SelectionControl : public MavuFunction {
public:
    // --- authored --------------------------------------------------------------------------
    // An effect shown while the object is held; none when empty.
    engine::TemplateRef FXonSelection;
    // A sound looped while the object is held; -1 for none.
    int SFXindex = -1;

    // --- run time --------------------------------------------------------------------------
    // True from pick-up to release.
    bool Selected = false;
    // The grab point minus the node's world position at pick-up.
    glm::vec3 PositionOffset{0.0f};
    engine::Handle<game::MoveControl> MoveControl;
    engine::Handle<game::FindControl> FindControl;
    engine::Handle<game::StandControl> StandControl;
    // The node's world scale when the module was created.
    glm::vec3 DefaultScale{1.0f};
    // The held effect and the looping sound; they exist only while the object is held.
    engine::Handle<engine::Node> FXpointer;
    engine::Handle<engine::Node> SFXobject;

    // Records the authored scale.
    void Awake() override;
    // Looks up the mover, the finder and a standing prop's module.
    void Start() override;
    // Keeps the looping sound with the object.
    void Update() override;
    // Restores the authored scale and ends the held effect and the looping sound.
    void OnDisable() override;

    // Pick-up at game position `initPos`.
    void OnSelect(const glm::vec3& initPos);
    // The holding finger is at game position `newPos`: sets the movement target.
    void UpdateSelectionPos(const glm::vec3& newPos);
    // Release.
    void OnDeselect();
    // Gives the node its authored world scale again.
    void ForceDefaultScale();

private:
    void DestroyOwned(engine::Handle<engine::Node>& owned);
};

}  // namespace game
