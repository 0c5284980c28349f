#pragma once
#include <glm/vec4.hpp>
#include <string>

namespace engine {

enum class BlendMode { Normal };

// One slot of a skeleton asset: a place on a bone that shows at most one attachment.
struct SlotData {
    std::string Name;
    int Index = 0;  // also the slot's place in the setup draw order (back to front)
    int Bone = 0;
    glm::vec4 Color{1.0f};   // setup tint, multiplied with the attachment's picture
    std::string Attachment;  // setup attachment name; empty = none
    BlendMode Blend = BlendMode::Normal;
};

}  // namespace engine
