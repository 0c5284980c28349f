#pragma once
// A check of what every object of the world sits on, for tests and end-to-end runs (see the top
// of find_control.h for who writes each of the four places that say it).
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace game {

// Every broken invariant of "what is this object on", one line each, naming the objects; empty
// when all hold:
// - the finder and the base agree: a finder's CurrentAttachment lists it exactly once among its
//   Attachments, and every object a base lists names that base as its CurrentAttachment;
// - arrived means parented: an Arrived object has a base and its node hangs under that base's
//   node;
// - no cycle: following the carriers from any object never comes back to it;
// - each record matches its object: every saved object (one with a non-zero ObjectID) has an
//   ObjectID that no other live object has, and the base it sits on can be named in its record
//   (its carrier's ObjectID is non-zero and its own, its BaseID unique among the carrier's
//   bases).
std::vector<std::string> ValidateAttachments(const engine::World& world);

}  // namespace game
