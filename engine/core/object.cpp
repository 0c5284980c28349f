#include "engine/core/object.h"

#include <cassert>

namespace engine {
namespace {

std::vector<uint32_t>& FreeSlots() {
    static std::vector<uint32_t> free;
    return free;
}

size_t liveCount = 0;
int32_t nextInstanceId = 1;

}  // namespace

std::vector<ObjectTable::Slot>& ObjectTable::Slots() {
    static std::vector<Slot> slots;
    return slots;
}

uint32_t ObjectTable::Add(Object* object) {
    auto& slots = Slots();
    auto& free = FreeSlots();
    uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = uint32_t(slots.size());
        slots.push_back({});
    }
    Slot& slot = slots[index];
    slot.Target = object;
    ++slot.Generation;  // becomes even: occupied
    ++liveCount;
    return index;
}

void ObjectTable::Remove(uint32_t index) {
    Slot& slot = Slots()[index];
    assert(slot.Target);
    slot.Target = nullptr;
    ++slot.Generation;  // becomes odd: free; old handles no longer match
    FreeSlots().push_back(index);
    --liveCount;
}

size_t ObjectTable::LiveCount() {
    return liveCount;
}

Object::Object() : slot_(ObjectTable::Add(this)), instanceId_(nextInstanceId) {
    // Wrapping past the 32-bit range would take billions of objects; skip 0 all the same.
    nextInstanceId = nextInstanceId == INT32_MAX ? 1 : nextInstanceId + 1;
}

Object::~Object() {
    ObjectTable::Remove(slot_);
}

}  // namespace engine
