// taletown: the game.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/app_options.h"
#include "engine/platform/app_runner.h"
#include "game/scenes/game_setup.h"

int main(int argc, char** argv) {
    const std::string program = "taletown";
    std::string error;
    // The program's own name is left out, so the parser sees only the user's words.
    auto options = engine::ParseAppOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), error.c_str());
        return 2;
    }
    // Help is answered before MakeGame is called, so asking for it builds no game. Past this point
    // the exit status is whatever RunApp returns.
    if (options->Help) {
        std::fputs(engine::AppUsage(program).c_str(), stdout);
        return 0;
    }
    return engine::RunApp(*options, game::MakeGame());
}
