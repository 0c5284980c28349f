/*
 * Registers the SeedType names first and then the seed component, whose MySeed field uses them, so
 * content can choose a seed by name.
 */
#include "game/props/garden/seed.h"

#include "engine/content/registry.h"

namespace game {
namespace {
const bool registered = [] {
    engine::RegisterEnum<SeedType>(
        "SeedType",
        {{"Digua", SeedType::Digua}, {"Luobo", SeedType::Luobo}, {"Yumi", SeedType::Yumi}});
    return engine::RegisterComponent<seed>("seed",
                                           [](auto& type) { type.Field("MySeed", &seed::MySeed); });
}();
}  // namespace
}  // namespace game
