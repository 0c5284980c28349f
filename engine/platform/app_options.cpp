/*
 * Turns the program's arguments into an AppOptions, and writes the usage text that describes them.
 * The arguments are walked once from left to right, and a flag that takes a value consumes the
 * argument after it. The first bad argument ends the parse with a one-line error, and the options
 * gathered so far are dropped.
 */
#include "engine/platform/app_options.h"

#include <charconv>

#include <fmt/format.h>

namespace engine {
namespace {

// Succeeds only when the whole text is one number that fits T. For "12a", from_chars stops at the
// 'a', so the end check fails, though out already holds 12. Empty text, a leading space and a
// leading '+' fail too.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

// The defaults in this text are written by hand and must follow AppOptions: 24301 is 0x5EED in
// decimal. The text is a format string, so a literal brace added to it must be doubled.
std::string AppUsage(const std::string& program) {
    return fmt::format(
        "usage: {} [options]\n"
        "  --headless          no window and no audio device; fixed frame time of 1/60 s\n"
        "  --frames N          stop after N frames\n"
        "  --seed N            seed of the random generator (default 24301)\n"
        "  --data-dir DIR      keep saves and settings in DIR instead of the user data folder\n"
        "  --scene I           enter room I at once (1 street, 2 dwarf house, 3 witch house)\n"
        "  --script FILE       drive fingers, mouse and keys from FILE (see the README)\n"
        "  --screenshot FILE   write a PNG of the last frame\n"
        "  --state FILE        write a JSON snapshot of the game when the run ends\n"
        "  --size WxH          window or picture size in pixels (default 1280x720)\n"
        "  --no-streaming      keep every picture of a room in memory, not only those near the "
        "view\n"
        "  --sound-test        show the sound test panel\n"
        "  --test-transition   open the long scene with the bare test starter (no title)\n"
        "  --debug-keys        developers' keys: L drops every left hand, P opens the bar\n"
        "  --help              this text\n",
        program);
}

// Expects args without the program name, since the loop starts at index 0 and would refuse it as
// an unknown option. When a flag is repeated, the last value wins.
std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args,
                                          std::string& error) {
    AppOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = fmt::format("{} needs a value", flag);
                return false;
            }
            // Moving the loop's own index keeps the value from being read as a flag next. The
            // value is taken as it stands, even if it starts with "--".
            out = args[++i];
            return true;
        };
        std::string v;
        if (flag == "--headless") {
            options.Headless = true;
        } else if (flag == "--help" || flag == "-h") {
            options.Help = true;
        } else if (flag == "--no-streaming") {
            options.PictureStreaming = false;
        } else if (flag == "--sound-test") {
            options.SoundTest = true;
        } else if (flag == "--test-transition") {
            options.TestTransition = true;
        } else if (flag == "--debug-keys") {
            options.DebugKeys = true;
        } else if (flag == "--frames") {
            long long n;
            if (!value(v)) return std::nullopt;
            // n has no value until parsing succeeds, so the range test must come second. Zero is
            // allowed; a negative count would never match the runner's frame counter.
            if (!ParseNumber(v, n) || n < 0) {
                error = fmt::format("--frames takes a whole number of frames, not '{}'", v);
                return std::nullopt;
            }
            options.Frames = n;
        } else if (flag == "--seed") {
            if (!value(v)) return std::nullopt;
            // Seed is unsigned, so from_chars itself refuses "-1".
            if (!ParseNumber(v, options.Seed)) {
                error = fmt::format("--seed takes a whole number, not '{}'", v);
                return std::nullopt;
            }
        } else if (flag == "--scene") {
            int n;
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, n) || n < 0 || n > 4) {
                error = fmt::format("--scene takes a scene index from 0 to 4, not '{}'", v);
                return std::nullopt;
            }
            options.Scene = n;
        } else if (flag == "--size") {
            if (!value(v)) return std::nullopt;
            const size_t x = v.find('x');
            int w = 0, h = 0;
            // The npos test must come first: x + 1 would wrap to 0, and "800" would pass as 800 by
            // 800. "800x600x2" fails because "600x2" is not a whole number.
            if (x == std::string::npos || !ParseNumber(v.substr(0, x), w) ||
                !ParseNumber(v.substr(x + 1), h) || w < 64 || h < 64 || w > 16384 || h > 16384) {
                error =
                    fmt::format("--size takes WIDTHxHEIGHT in pixels (64 to 16384), not '{}'", v);
                return std::nullopt;
            }
            options.Width = w;
            options.Height = h;
        } else if (flag == "--data-dir") {
            if (!value(options.DataDir)) return std::nullopt;
        } else if (flag == "--script") {
            if (!value(options.Script)) return std::nullopt;
        } else if (flag == "--screenshot") {
            if (!value(options.Screenshot)) return std::nullopt;
        } else if (flag == "--state") {
            if (!value(options.State)) return std::nullopt;
        } else {
            error = fmt::format("unknown option '{}' (see --help)", flag);
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace engine
