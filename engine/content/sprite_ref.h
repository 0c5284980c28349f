#pragma once
// A sprite named by content: a picture file and, optionally, the part of it to show. Rendering
// turns it into pixels; content only names it.
#include <optional>
#include <string>

namespace engine {

// A rectangle of a picture in the picture's own units, from its top-left corner.
struct SpriteRegion {
    float X = 0.0f;
    float Y = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;

    bool operator==(const SpriteRegion&) const = default;
};

struct SpriteRef {
    std::string Picture;  // path under the content root ("pictures/cup.svg"); empty: none
    std::optional<SpriteRegion> Region;  // none: the whole picture

    bool Empty() const { return Picture.empty(); }
    bool operator==(const SpriteRef&) const = default;
};

}  // namespace engine
