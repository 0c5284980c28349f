#pragma once
#include <cstddef>
#include <functional>
#include <vector>

namespace engine {

class TrackEntry;

// Who registered a listener: an owner (usually `this`) and a number telling its handlers apart.
struct ListenerKey {
    const void* Owner = nullptr;
    int Id = 0;
    bool operator==(const ListenerKey&) const = default;
};

// A list of handlers for one kind of track event. A handler registered twice runs twice;
// removing takes away one registration. Raising calls the handlers registered when it began, in
// registration order, so handlers may add or remove handlers (and change the animation state)
// while it runs.
class TrackListeners {
public:
    using Handler = std::function<void(TrackEntry&)>;

    // Registers `handler` under `key`.
    void Add(ListenerKey key, Handler handler);
    // Removes the latest registration under `key`; returns false when there is none.
    bool Remove(ListenerKey key);
    // Number of registrations under `key`.
    size_t Count(ListenerKey key) const;
    // Removes every registration.
    void Clear() { listeners_.clear(); }

    // Calls every handler with `entry`.
    void Raise(TrackEntry& entry) const;

private:
    struct Listener {
        ListenerKey Key;
        Handler Run;
    };
    std::vector<Listener> listeners_;
};

}  // namespace engine
