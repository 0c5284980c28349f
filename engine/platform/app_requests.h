#pragma once
// What the game asks of the program around it between frames: a picture of the room without
// the UI over it, and the end of the run. The runner answers after the frame's step.
#include <optional>
#include <string>
#include <utility>

#include "engine/core/world.h"

namespace engine {

class AppRequests final : public WorldService {
public:
    explicit AppRequests(World&) {}

    // Asks for a PNG of the room as drawn, without the UI, at `path` after this frame; a later
    // ask in the same frame replaces it.
    void RequestRoomPicture(std::string path) { roomPicture_ = std::move(path); }
    // The picture asked for, once: the runner takes it to write it.
    std::optional<std::string> TakeRoomPicture() { return std::exchange(roomPicture_, {}); }

    // Ends the run after this frame, as closing the window would.
    void RequestQuit() { quit_ = true; }
    bool QuitRequested() const { return quit_; }

private:
    std::optional<std::string> roomPicture_;
    bool quit_ = false;
};

}  // namespace engine
