/*
 * Runs a timed trip as a sequence: a tap sets Grabbing and starts GrabGift, which moves the node
 * down, calls CatchGift at the bottom and moves it up again. Update keeps CurrentGift in step with
 * the scene, during trips and between them, taking parenthood (Hangs) as proof that a gift is
 * still held. CatchGift swaps gifts between two BaseControls, the bag and the one at HangPoint, so
 * it needs both.
 */
#include "game/props/toys/spider_control.h"

#include <algorithm>

#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/mavu_object.h"
#include "game/interaction/base_control.h"
#include "game/interaction/find_control.h"
#include "game/interaction/move_control.h"
#include "game/interaction/sound_effects.h"
#include "game/interaction/touch_control.h"

namespace game {

void SpiderControl::Start() {
    if (const auto* own = GetNode().GetComponent<engine::SpriteRenderer>())
        DefaultSprite = own->Sprite;
    const auto* object = GetNode().GetComponent<game::MavuObject>();
    if (TouchControl* touch = object ? object->GetMavuFunction<TouchControl>() : nullptr)
        touch->AddClick(*this, [this] { GrabNewGift(); });
    SetThread(0);
}

void SpiderControl::Update() {
    // A gift is forgotten as soon as its object is no longer under the spider's node. This runs
    // before the search below, so another gift left on the base can be taken up in the same frame.
    if (FindControl* gift = CurrentGift.Get(); gift && !Hangs(*gift)) {
        CurrentGift.Reset();
        ShowSprite(DefaultSprite);
    }
    // What the room file put back on the spider (or a child hung there) is its catch.
    if (!CurrentGift) {
        if (BaseControl* hang = HangBase(); hang && !hang->Attachments.empty()) {
            if (FindControl* held = hang->Attachments.front().first.Get(); held && Hangs(*held)) {
                CurrentGift = held;
                ShowSprite(GrabbingSpider);
            }
        }
    }
    // The spider may move while the gift is still on its way, so the target is renewed each frame;
    // a fixed one would leave the gift heading for an old spot.
    if (FindControl* gift = CurrentGift.Get(); gift && !gift->Arrived) {
        if (MoveControl* move = gift->MoveControl.Get())
            move->UpdateTargetPosition(HangPoint()->WorldPosition() +
                                       glm::vec3(0, gift->Yoffset(), 0));
    }
}

void SpiderControl::OnDestroy() {
    // A trip cut short doesn't reach the end of GrabGift, where the sound is otherwise removed.
    if (engine::Node* loop = loop_.Get()) GetWorld().Destroy(loop);
}

void SpiderControl::GrabNewGift() {
    if (Grabbing) return;
    // Into the bag, behind its front.
    const BaseControl* bag = GiftBag.Get();
    if (const engine::SpriteRenderer* cover = bag ? bag->Cover.Get() : nullptr) {
        if (auto* own = GetNode().GetComponent<engine::SpriteRenderer>()) {
            // With the cover at order 10 the spider draws at 9 and its thread at 8, so the thread
            // also stays behind the spider.
            own->SortingLayer = cover->SortingLayer;
            own->OrderInLayer = cover->OrderInLayer - 1;
        }
        if (engine::SpriteRenderer* line = SpiderLine.Get()) {
            line->SortingLayer = cover->SortingLayer;
            line->OrderInLayer = cover->OrderInLayer - 2;
        }
    }
    Grabbing = true;
    StartSequence("GrabGift", GrabGift());
}

engine::Sequence SpiderControl::GrabGift() {
    engine::Node& node = GetNode();
    loop_ = PlayEffect(LoopSound, false, node.WorldPosition());
    // Down first, then up. 3.5 s at 2 units per second makes 7 units, exactly the way from 9.36 to
    // 2.36; these four constants must be changed together.
    for (float direction : {-1.0f, 1.0f}) {
        for (float counter = TripTime; counter > 0;) {
            co_await engine::NextFrame();
            const float dt = GetWorld().Time().DeltaTime;
            glm::vec3 p = node.WorldPosition();
            p.y += direction * Speed * dt;
            node.SetWorldPosition(p);
            counter -= dt;
            SetThread(ThreadHeight(p.y));
        }
        glm::vec3 p = node.WorldPosition();
        // Whole frames overshoot the trip time: with frames of 1 s the way down takes four steps
        // and ends at 1.36. Setting the exact height keeps such errors from adding up over trips.
        p.y = direction < 0 ? BottomY : TopY;
        node.SetWorldPosition(p);
        if (direction < 0) CatchGift();
    }
    SetThread(0);
    Grabbing = false;
    if (engine::Node* loop = loop_.Get()) GetWorld().Destroy(loop);
    loop_.Reset();
}

void SpiderControl::CatchGift() {
    BaseControl* bag = GiftBag.Get();
    BaseControl* hang = HangBase();
    // These checks come before anything is dropped, so when the bag is empty the spider keeps what
    // it already holds.
    if (!bag || !hang || bag->Attachments.empty()) return;  // back up empty-handed
    // The result is used directly as an index, so the upper bound must be exclusive: three gifts
    // give 0, 1 or 2.
    const int pick = GetWorld().Random().Range(0, int(bag->Attachments.size()));
    FindControl* gift = bag->Attachments[size_t(pick)].first.Get();
    if (!gift) return;
    // Whatever hangs on the spider now goes back into the bag.
    std::vector<FindControl*> old;
    for (const auto& [finder, data] : hang->Attachments)
        if (FindControl* f = finder.Get(); f && f != gift) old.push_back(f);
    // The catch may still hang on the spider without being listed on its base; it has to go back
    // too, but not twice.
    if (FindControl* previous = CurrentGift.Get();
        previous && std::find(old.begin(), old.end(), previous) == old.end() && Hangs(*previous))
        old.push_back(previous);
    for (FindControl* previous : old) DropBack(*previous);

    gift->TryDetach();
    engine::Node& object = gift->MavuObject->GetNode();
    object.SetParent(HangPoint(), true);
    object.SetWorldPosition(HangPoint()->WorldPosition() + glm::vec3(0, gift->Yoffset(), 0));
    gift->AttachRestored(*hang);
    CurrentGift = gift;
    ShowSprite(GrabbingSpider);
}

void SpiderControl::DropBack(FindControl& gift) {
    gift.MavuObject->GetNode().SetParent(nullptr, true);
    gift.TryDetach();
    // Set after the detach and before the release below, so that the release finds the bag as the
    // gift's base.
    gift.BasePreview = GiftBag;
    if (TouchControl* touch = gift.MavuObject->GetMavuFunction<TouchControl>()) touch->OnDeTouch();
}

engine::Node* SpiderControl::HangPoint() const {
    return GetNode().Children().empty() ? &GetNode() : GetNode().Child(0);
}

BaseControl* SpiderControl::HangBase() const {
    return HangPoint()->GetComponent<BaseControl>();
}

bool SpiderControl::Hangs(const FindControl& gift) const {
    const game::MavuObject* object = gift.MavuObject.Get();
    return object && object->GetNode().IsChildOf(&GetNode());
}

void SpiderControl::SetThread(float height) {
    engine::SpriteRenderer* line = SpiderLine.Get();
    if (!line) return;
    line->SetEnabled(height > 0);
    line->Size.y = std::max(height, 0.0f);
    // The middle of the thread goes half its height up, which leaves its lower end on the spider:
    // a height of 7.1 puts the middle at 3.55.
    line->GetNode().SetLocalPosition({0, height / 2, 0});
}

void SpiderControl::ShowSprite(const std::string& sprite) {
    if (auto* own = GetNode().GetComponent<engine::SpriteRenderer>(); own && !sprite.empty())
        own->Sprite = sprite;
}

namespace {
const bool registered = engine::RegisterComponent<SpiderControl>("SpiderControl", [](auto& type) {
    type.Field("GrabbingSpider", &SpiderControl::GrabbingSpider)
        .Field("SpiderLine", &SpiderControl::SpiderLine)
        .Field("GiftBag", &SpiderControl::GiftBag);
});
}  // namespace

}  // namespace game
