#pragma once
// Scripted input: a text file that drives fingers, the mouse and keys frame by frame, and takes
// screenshots and state snapshots, so tests, demos and bug reports replay exactly.
//
//   # a tap on the bell, then a drag of the room
//   down 0 640 200        finger 0 down at screen pixel (640, 200), from the bottom-left
//   frames 5              run 5 frames
//   up 0
//   mouse down w:3.5 w:-2 world coordinates are turned into screen pixels by the camera
//   mouse move 900 200 30 glide there over 30 frames
//   mouse up 900 200
//   key P                 press a key (SDL key name)
//   wheel 0 -1            turn the mouse wheel one notch towards the player, where the mouse is
//   shot out/bell.png     screenshot of the last frame
//   state out/state.json  snapshot of the game
//
// down, up, mouse, wheel and key take effect in the next frame that runs; frames N and a glide's
// steps run frames (a move without STEPS is a glide of one frame). A glide right after a press
// starts on the frame after the press. Whatever is pending when the script ends runs in one more
// frame.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/input.h"

namespace engine {

struct ScriptCoordinate {
    float Value = 0;
    bool World = false;  // written as w:Value
};

struct ScriptCommand {
    enum class Kind {
        Frames,
        Down,
        Move,
        Up,
        MouseDown,
        MouseMove,
        MouseUp,
        Wheel,
        Key,
        Shot,
        State
    };
    Kind Type = Kind::Frames;
    int Line = 0;
    int Count = 0;  // frames to run, or a glide's steps (0: at once)
    int Finger = 0;
    ScriptCoordinate X, Y;  // a wheel's notches: X right, Y away from the player
    std::string Text;       // key name or file
};

class InputScript {
public:
    // Parses a script; on a bad line returns nothing and sets `error` to "FILE:LINE: reason".
    static std::optional<InputScript> Parse(const std::string& text, const std::string& fileName,
                                            std::string& error);
    // Reads and parses a script file; a missing file is an error naming it.
    static std::optional<InputScript> Load(const std::string& path, std::string& error);

    const std::vector<ScriptCommand>& Commands() const { return commands_; }
    // True when the script puts fingers down (headless, fingers are then the primary pointer).
    bool UsesFingers() const;

private:
    std::vector<ScriptCommand> commands_;
};

// Plays a script into Input, one frame at a time.
class ScriptPlayer {
public:
    struct Hooks {
        // World point to screen pixels (bottom-left origin), for w: coordinates.
        std::function<glm::vec2(glm::vec2)> WorldToScreen;
        std::function<void(const std::string&)> Screenshot;
        std::function<void(const std::string&)> State;
    };

    ScriptPlayer(InputScript script, Hooks hooks);

    // Feeds the input of the next frame; returns false when the script has ended and nothing
    // is left to run.
    bool PrepareFrame(Input& input);
    bool Finished() const;

private:
    glm::vec2 ToScreen(const ScriptCommand& command) const;

    InputScript script_;
    Hooks hooks_;
    size_t next_ = 0;
    int framesLeft_ = 0;
    // A glide in progress.
    struct Glide {
        bool Mouse = false;
        int Finger = 0;
        glm::vec2 From{0}, To{0};
        int Step = 0, Steps = 0;
    };
    std::optional<Glide> glide_;
    bool pending_ = false;                            // input was given that no frame has run yet
    std::vector<std::pair<int, glm::vec2>> fingers_;  // where each scripted finger is
    glm::vec2 mouse_{0.0f};
};

}  // namespace engine
