#pragma once
// The initial attachments of a room: which base each movable object starts on, as its record
// says (Attaching, ParentObjectID, ParentBaseID), and whether the room's layout agrees with it.
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace game {

class BaseControl;
class FindControl;

// The base the object would go onto if it were let go where it stands: the frontmost fitting
// base around it, else the first one straight below, else straight above; null when none fits.
BaseControl* BaseWhereItStands(FindControl& find);

// Puts every movable object of the built and started `world` onto the base its record names,
// carriers first, as entering the room does (closed cupboards opened meanwhile), and returns what
// does not hold: objects without an
// ObjectID or sharing one, a recorded carrier or base that is not there, a base that refuses the
// object, an object that would have to move to sit on its base, an object whose record
// disagrees with the base it stands on. Each names the object by its node name and ObjectID.
std::vector<std::string> CheckInitialAttachments(engine::World& world);

}  // namespace game
