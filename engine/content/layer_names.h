#pragma once
// Physics layers by name, so content can write "layer": "Selection". "Default" is layer 0; the
// physics module names the others when it starts (Define), before content is loaded.
#include <string>
#include <string_view>

namespace engine {

class LayerNames {
public:
    static constexpr int kCount = 32;

    // Names layer `index` (0 to 31); a new name for an index replaces the old one.
    static void Define(std::string name, int index);
    // The layer called `name`, or -1.
    static int Find(std::string_view name);
    // The name of layer `index`, or "" when it has none.
    static std::string NameOf(int index);
};

}  // namespace engine
