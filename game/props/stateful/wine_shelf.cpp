/*
 * Checks a base each frame and switches the picture of one attached object between the rack's and
 * its own. Cache decides which half of Update runs: while it is empty, a bottle is looked for;
 * once it is set, the code waits for the base to empty and then gives the picture back.
 */
#include "game/props/stateful/wine_shelf.h"

#include "engine/content/registry.h"
#include "game/core/mavu_object.h"
#include "game/interaction/base_control.h"
#include "game/interaction/find_control.h"

namespace game {
namespace {

// The picture of the object first listed on the base, or null.
engine::SpriteRenderer* FirstPicture(const BaseControl& base) {
    for (const auto& [handle, record] : base.Attachments) {
        const FindControl* find = handle.Get();
        const game::MavuObject* object = find ? find->MavuObject.Get() : nullptr;
        // The first live object settles the result, even if it has no sprite renderer.
        if (object) return object->GetNode().GetComponent<engine::SpriteRenderer>();
    }
    return nullptr;
}

bool Empty(const BaseControl& base) {
    for (const auto& [handle, record] : base.Attachments) {
        // An entry whose handle is dead doesn't count as something on the base.
        if (handle) return false;
    }
    return true;
}

}  // namespace

void WineShelf::Update() {
    const BaseControl* base = m_Base.Get();
    if (!base) return;
    if (!Cache) {
        // A cached bottle that is gone (drunk, destroyed) just leaves the cache empty.
        if (engine::SpriteRenderer* picture = FirstPicture(*base)) {
            Cache = picture;
            // Has to be saved before Attached replaces it.
            cachedOwn_ = picture->Sprite;
            picture->Sprite = Attached;
        }
        return;
    }
    if (!Empty(*base)) return;
    Cache->Sprite = Restore.empty() ? cachedOwn_ : Restore;
    Cache.Reset();
}

namespace {
const bool registered = engine::RegisterComponent<WineShelf>("WineShelf", [](auto& type) {
    type.Field("m_Base", &WineShelf::m_Base)
        .Field("Attached", &WineShelf::Attached)
        .Field("Restore", &WineShelf::Restore);
});
}  // namespace

}  // namespace game
