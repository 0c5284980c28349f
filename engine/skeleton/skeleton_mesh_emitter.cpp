/*
 * Finds each picture's sprite once, remembering it by the address of its path characters.
 */
#include "engine/skeleton/skeleton_mesh_emitter.h"

namespace engine {

const SpriteAsset* SkeletonMeshEmitter::Picture(SpriteLibrary& sprites, std::string_view path) {
    const SpriteAsset*& picture = pictures_[path.data()];
    // A failed lookup stays null, so the library is asked again next time.
    if (!picture)
        picture = shownAt_ > 0.0f ? sprites.GetShownAt(std::string(path), shownAt_)
                                  : sprites.Get(std::string(path));
    return picture;
}

}  // namespace engine
