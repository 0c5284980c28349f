#include "game/scenes/game_setup.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "game/scenes/state_snapshot.h"

namespace game {

engine::AppGame MakeGame() {
    auto scene = std::make_shared<int>(0);
    engine::AppGame app;
    app.Setup = [scene](engine::World& world, const engine::AppOptions& options,
                        const engine::DataPaths& paths) {
        *scene = options.Scene.value_or(0);
        engine::Node* camera = world.CreateNode("Main Camera");
        camera->AddComponent<engine::Camera>();
        camera->SetKeepAcrossScenes(true);
        engine::Log::Info("saves in {}", paths.UserDir);
        return true;
    };
    app.WriteState = [scene](engine::World& world, const std::string& path) {
        WriteStateSnapshot(world, *scene, path);
    };
    return app;
}

}  // namespace game
