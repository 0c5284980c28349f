#pragma once
// Every engine object (node or component) has a run-time instance id and can be reached through
// a Handle, which reads as absent once the object is destroyed: a component that keeps a handle
// to a pending prop, a base or a sound can always ask whether it still exists.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Object;

// The table behind handles: slots addressed by index, each with a generation that grows when the
// slot's object is destroyed, so an old handle never reaches a new object in the same slot.
class ObjectTable {
public:
    struct Slot {
        Object* Target = nullptr;
        uint32_t Generation = 1;  // odd while the slot is free, even while it holds an object
    };

    // Registers a live object; returns its slot index.
    static uint32_t Add(Object* object);
    // Frees the slot of a destroyed object; handles to it read as absent from now on.
    static void Remove(uint32_t index);
    static Object* Get(uint32_t index, uint32_t generation) {
        auto& slots = Slots();
        if (index >= slots.size()) return nullptr;
        const Slot& slot = slots[index];
        return slot.Generation == generation ? slot.Target : nullptr;
    }
    static uint32_t GenerationOf(uint32_t index) { return Slots()[index].Generation; }
    // Number of live objects.
    static size_t LiveCount();

private:
    static std::vector<Slot>& Slots();
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Non-zero, unique among live objects; new objects never reuse the id of a live one.
    int32_t InstanceId() const { return instanceId_; }
    // True from the moment destruction is asked for; the object goes away at the end of the frame.
    bool IsDestroying() const { return destroying_; }

protected:
    bool destroying_ = false;

private:
    template <class T>
    friend class Handle;
    uint32_t slot_;
    int32_t instanceId_;
};

// A weak reference to an engine object. Reads as null once the object is destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) {
        if (object) {
            index_ = object->Object::slot_;
            generation_ = ObjectTable::GenerationOf(index_);
        }
    }
    template <class U>
    Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.Get())) {}

    // The object, or null when it never was or has been destroyed.
    T* Get() const { return static_cast<T*>(ObjectTable::Get(index_, generation_)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() { generation_ = 0; }

private:
    uint32_t index_ = 0;
    uint32_t generation_ = 0;  // 0 never matches a slot
};

}  // namespace engine
