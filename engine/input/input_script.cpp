/*
 * Turns script text into a list of commands, then plays that list into Input one frame per call.
 * Parsing is strict: the first bad line discards the whole script. The player works through
 * commands until one needs a frame to run, so several inputs can land in the same frame. It keeps
 * its own record of finger and mouse positions, because a glide needs a starting point that the
 * script does not state. The caller is expected to prepare a frame, then let Input begin it, and
 * repeat until no frame is left.
 */
#include "engine/input/input_script.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

namespace engine {
namespace {

// The whole word must be a number: the end check refuses "12x", and an empty word fails in
// from_chars.
bool ParseInt(const std::string& word, int& out) {
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && end == word.data() + word.size();
}

bool ParseFloat(const std::string& word, float& out) {
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && end == word.data() + word.size();
}

bool ParseCoordinate(const std::string& word, ScriptCoordinate& out) {
    // The prefix is tested per coordinate, so one point may mix a world X with a pixel Y. A bare
    // "w:" fails because nothing is left to parse.
    if (word.rfind("w:", 0) == 0) {
        out.World = true;
        return ParseFloat(word.substr(2), out.Value);
    }
    out.World = false;
    return ParseFloat(word, out.Value);
}

}  // namespace

std::optional<InputScript> InputScript::Parse(const std::string& text, const std::string& fileName,
                                              std::string& error) {
    InputScript script;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    // Captures the line number by reference, so the message carries the line being read at the
    // time of the call.
    auto fail = [&](const std::string& why) {
        error = fmt::format("{}:{}: {}", fileName, number, why);
        return std::nullopt;
    };
    while (std::getline(lines, line)) {
        ++number;
        // A '#' cuts the line wherever it stands, even inside a file name. Lines left empty still
        // count towards the line number.
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream in(line);
        std::vector<std::string> w;
        for (std::string word; in >> word;) w.push_back(word);
        if (w.empty()) continue;

        ScriptCommand c;
        c.Line = number;
        const std::string& verb = w[0];
        // Negative ids are refused; -1 is the id the mouse has in Input.
        auto finger = [&](size_t i) {
            return i < w.size() && ParseInt(w[i], c.Finger) && c.Finger >= 0;
        };
        auto point = [&](size_t i) {
            return i + 1 < w.size() && ParseCoordinate(w[i], c.X) && ParseCoordinate(w[i + 1], c.Y);
        };
        // A missing word passes and leaves Count at 0, which the player raises to one step.
        auto steps = [&](size_t i) {
            return i >= w.size() || (ParseInt(w[i], c.Count) && c.Count >= 1);
        };
        if (verb == "frames") {
            c.Type = ScriptCommand::Kind::Frames;
            if (w.size() != 2 || !ParseInt(w[1], c.Count) || c.Count < 0)
                return fail("expected 'frames N' with N >= 0");
        } else if (verb == "down") {
            c.Type = ScriptCommand::Kind::Down;
            if (w.size() != 4 || !finger(1) || !point(2)) return fail("expected 'down FINGER X Y'");
        } else if (verb == "move") {
            c.Type = ScriptCommand::Kind::Move;
            if (w.size() < 4 || w.size() > 5 || !finger(1) || !point(2) || !steps(4))
                return fail("expected 'move FINGER X Y [STEPS]' with STEPS >= 1");
        } else if (verb == "up") {
            c.Type = ScriptCommand::Kind::Up;
            if (w.size() != 2 || !finger(1)) return fail("expected 'up FINGER'");
        } else if (verb == "mouse") {
            if (w.size() < 2) return fail("expected 'mouse down|move|up X Y [STEPS]'");
            if (w[1] == "down")
                c.Type = ScriptCommand::Kind::MouseDown;
            else if (w[1] == "move")
                c.Type = ScriptCommand::Kind::MouseMove;
            else if (w[1] == "up")
                c.Type = ScriptCommand::Kind::MouseUp;
            else
                return fail("expected 'mouse down|move|up X Y [STEPS]', got 'mouse " + w[1] + "'");
            const bool glides = c.Type == ScriptCommand::Kind::MouseMove;
            if (w.size() < 4 || w.size() > (glides ? 5u : 4u) || !point(2) || (glides && !steps(4)))
                return fail(glides ? "expected 'mouse move X Y [STEPS]' with STEPS >= 1"
                                   : "expected 'mouse " + w[1] + " X Y'");
        } else if (verb == "wheel") {
            c.Type = ScriptCommand::Kind::Wheel;
            // Read as plain floats, so a w: prefix is an error here.
            if (w.size() != 3 || !ParseFloat(w[1], c.X.Value) || !ParseFloat(w[2], c.Y.Value))
                return fail("expected 'wheel DX DY' (notches)");
        } else if (verb == "key") {
            c.Type = ScriptCommand::Kind::Key;
            if (w.size() != 2) return fail("expected 'key NAME'");
            c.Text = w[1];
        } else if (verb == "shot" || verb == "state") {
            c.Type = verb == "shot" ? ScriptCommand::Kind::Shot : ScriptCommand::Kind::State;
            if (w.size() != 2) return fail("expected '" + verb + " FILE'");
            c.Text = w[1];
        } else {
            return fail("unknown command '" + verb + "'");
        }
        script.commands_.push_back(std::move(c));
    }
    return script;
}

bool InputScript::UsesFingers() const {
    return std::any_of(commands_.begin(), commands_.end(),
                       [](const ScriptCommand& c) { return c.Type == ScriptCommand::Kind::Down; });
}

std::optional<InputScript> InputScript::Load(const std::string& path, std::string& error) {
    std::ifstream file(path);
    if (!file) {
        error = fmt::format("{}: cannot read the script file", path);
        return std::nullopt;
    }
    std::stringstream text;
    text << file.rdbuf();
    return Parse(text.str(), path, error);
}

ScriptPlayer::ScriptPlayer(InputScript script, Hooks hooks)
    : script_(std::move(script)), hooks_(std::move(hooks)) {}

// A shot or state at the very end keeps this false until one more PrepareFrame call has run it,
// even though that call returns false.
bool ScriptPlayer::Finished() const {
    return next_ >= script_.Commands().size() && framesLeft_ == 0 && !glide_ && !pending_;
}

// The hook gets both values as written, and only the axes marked as world take its result. Without
// a hook, world values pass through as pixels.
glm::vec2 ScriptPlayer::ToScreen(const ScriptCommand& c) const {
    glm::vec2 screen(c.X.Value, c.Y.Value);
    if ((c.X.World || c.Y.World) && hooks_.WorldToScreen) {
        const glm::vec2 converted = hooks_.WorldToScreen({c.X.Value, c.Y.Value});
        if (c.X.World) screen.x = converted.x;
        if (c.Y.World) screen.y = converted.y;
    }
    return screen;
}

// Unfinished work comes before new commands: first a glide, then counted frames, then the next
// command. For "down 0 640 200", "frames 5", "up 0", the first call reads two commands and returns
// with 4 frames left, so the press is seen in the first of the five. The sixth call lifts the
// finger and returns true for the pending input; the seventh returns false.
bool ScriptPlayer::PrepareFrame(Input& input) {
    for (;;) {
        // Key and wheel input delays a glide in the same way. A press followed by a 30-step glide
        // takes 31 frames.
        if (glide_ && pending_) {
            // A press just made gets its own frame before the glide's first step.
            pending_ = false;
            return true;
        }
        if (glide_) {
            Glide& g = *glide_;
            // Counting up before mixing makes the last step land on the target: from 100 to 400 in
            // 3 steps gives 200, 300, 400.
            ++g.Step;
            const glm::vec2 p = glm::mix(g.From, g.To, float(g.Step) / float(g.Steps));
            if (g.Mouse) {
                mouse_ = p;
                input.MouseMove(p);
            } else {
                input.FingerMove(g.Finger, p);
                // Keeps the record current, so a following move of this finger starts where this
                // one stopped.
                for (auto& [id, at] : fingers_) {
                    if (id == g.Finger) at = p;
                }
            }
            if (g.Step >= g.Steps) glide_.reset();
            pending_ = false;
            return true;
        }
        if (framesLeft_ > 0) {
            --framesLeft_;
            pending_ = false;
            return true;
        }
        if (next_ >= script_.Commands().size()) {
            const bool runOne = pending_;
            pending_ = false;
            return runOne;
        }
        const ScriptCommand& c = script_.Commands()[next_++];
        using K = ScriptCommand::Kind;
        switch (c.Type) {
            case K::Frames:
                // The countdown happens at the top of the loop; "frames 0" runs no frame and goes
                // straight on to the next command.
                framesLeft_ = c.Count;
                break;
            case K::Down: {
                const glm::vec2 p = ToScreen(c);
                input.FingerDown(c.Finger, p);
                // Drops an older entry first, so each finger id has one recorded position.
                std::erase_if(fingers_, [&](auto& f) { return f.first == c.Finger; });
                fingers_.emplace_back(c.Finger, p);
                pending_ = true;
                break;
            }
            case K::Move: {
                // A finger with no recorded position starts at the target: the glide stands still
                // but still uses up its frames.
                glm::vec2 from = ToScreen(c);
                for (auto& [id, at] : fingers_) {
                    if (id == c.Finger) from = at;
                }
                // The target is converted once, here, so a camera moving during the glide does not
                // shift it.
                glide_ = Glide{false, c.Finger, from, ToScreen(c), 0, std::max(c.Count, 1)};
                break;
            }
            case K::Up:
                input.FingerUp(c.Finger);
                std::erase_if(fingers_, [&](auto& f) { return f.first == c.Finger; });
                pending_ = true;
                break;
            case K::MouseDown:
            case K::MouseUp:
                mouse_ = ToScreen(c);
                input.MouseMove(mouse_);
                input.MouseButton(c.Type == K::MouseDown);
                pending_ = true;
                break;
            case K::MouseMove:
                // Starts from the last scripted mouse position, which is (0, 0) until a mouse
                // command sets it.
                glide_ = Glide{true, 0, mouse_, ToScreen(c), 0, std::max(c.Count, 1)};
                break;
            case K::Wheel:
                input.MouseWheel({c.X.Value, c.Y.Value});
                pending_ = true;
                break;
            case K::Key:
                input.KeyPressed(c.Text);
                pending_ = true;
                break;
            case K::Shot:
                // Runs at once without using a frame and leaves pending input waiting. A shot
                // straight after a press therefore comes before the frame that shows the press;
                // "frames 1" between them puts it after.
                if (hooks_.Screenshot) hooks_.Screenshot(c.Text);
                break;
            case K::State:
                if (hooks_.State) hooks_.State(c.Text);
                break;
        }
    }
}

}  // namespace engine
