/*
 * Keeps track event handlers in registration order, allowing duplicates, and calls them from a
 * copy of the list.
 */
#include "engine/skeleton/track_listeners.h"

#include <algorithm>

namespace engine {

void TrackListeners::Add(ListenerKey key, Handler handler) {
    listeners_.push_back({key, std::move(handler)});
}

bool TrackListeners::Remove(ListenerKey key) {
    const auto found = std::find_if(listeners_.rbegin(), listeners_.rend(),
                                    [&](const Listener& l) { return l.Key == key; });
    if (found == listeners_.rend()) return false;
    // A reverse iterator's base() lies one element further on, so stepping first makes erase hit
    // the match itself.
    listeners_.erase(std::next(found).base());
    return true;
}

size_t TrackListeners::Count(ListenerKey key) const {
    return size_t(std::count_if(listeners_.begin(), listeners_.end(),
                                [&](const Listener& l) { return l.Key == key; }));
}

void TrackListeners::Raise(TrackEntry& entry) const {
    if (listeners_.empty()) return;
    // Handlers may change listeners_ while running, which would invalidate iteration over it.
    const std::vector<Listener> snapshot = listeners_;
    for (const Listener& listener : snapshot) listener.Run(entry);
}

}  // namespace engine
