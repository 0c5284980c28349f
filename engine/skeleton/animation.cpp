/*
 * Holds one shared animation without timelines, built on first use.
 */
#include "engine/skeleton/animation.h"

namespace engine {

const Animation& Animation::Empty() {
    static const Animation empty{"<empty>", 0, {}, {}, {}};
    return empty;
}

}  // namespace engine
