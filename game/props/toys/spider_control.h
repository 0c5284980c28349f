#pragma once
// The spider: a tap lowers it on its thread into the gift bag below; it climbs back up with a
// gift picked at random from the bag, and lets its previous catch drop back into the bag. The
// catch hangs on the spider's own base, so the room file keeps what it holds; a gift the child
// pulls off is the child's, and the spider looks empty-handed again at once.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"

namespace engine {
class Node;
class SpriteRenderer;
}  // namespace engine

namespace game {

class BaseControl;
class FindControl;

class SpiderControl : public engine::Component {
public:
    static constexpr int LoopSound = 43;
    static constexpr float TopY = 9.36f;     // the spider's y at rest, under the beam
    static constexpr float BottomY = 2.36f;  // its y inside the bag
    static constexpr float Speed = 2.0f;     // units per second, down and up
    static constexpr float TripTime = 3.5f;  // seconds each way

    // --- authored ----------------------------------------------------------------------------
    std::string GrabbingSpider;                         // the picture while it holds a gift
    engine::Handle<engine::SpriteRenderer> SpiderLine;  // the thread, sliced to its height
    engine::Handle<BaseControl> GiftBag;                // what is in it are the gifts
    // The spider's first child is where a gift hangs; its base records the catch.

    // --- run time ----------------------------------------------------------------------------
    std::string DefaultSprite;
    engine::Handle<FindControl> CurrentGift;
    bool Grabbing = false;

    // Remembers its picture, joins the object's taps and rolls the thread up.
    void Start() override;
    // Follows the catch, or forgets it once the child has taken it.
    void Update() override;
    void OnDestroy() override;

    // The tap: starts a trip unless one is running.
    void GrabNewGift();
    // The thread's height for the spider's height `y`: from the beam down to the spider.
    static float ThreadHeight(float y) { return TopY - y + 0.1f; }

private:
    engine::Sequence GrabGift();
    engine::Node* HangPoint() const;
    BaseControl* HangBase() const;
    bool Hangs(const FindControl& gift) const;
    void SetThread(float height);
    void ShowSprite(const std::string& sprite);
    // Takes a random gift out of the bag onto the spider; the old catch drops back in.
    void CatchGift();
    void DropBack(FindControl& gift);

    engine::Handle<engine::Node> loop_;
};

}  // namespace game
