/*
 * Layers a cat's animations on separate skeleton tracks: one endless sequence per idle animation,
 * and the chew on the track above them. The mouth is a slot attachment, switched by SetMouth apart
 * from the tracks. PlayEat starts the chew and listens for its end, which empties the track and
 * shuts the mouth again.
 */
#include "game/props/food/cat_control.h"

#include "engine/content/content_library.h"
#include "engine/content/registry.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/skeleton/animation_state.h"
#include "game/interaction/sound_effects.h"
#include "game/interaction/touch_control.h"

namespace game {

namespace {
// Only the Id is used; the listener is added and removed under a key made of this cat and that Id.
const engine::ListenerKey EatDone{nullptr, 1};
}  // namespace

engine::AnimationState* CatControl::State() const {
    const engine::SkeletonRenderer* skeleton = SkeletonAnimation.Get();
    return skeleton ? skeleton->GetAnimationState() : nullptr;
}

void CatControl::Awake() {
    SetMouth(false);
}

void CatControl::Start() {
    // Tried again here, since in Awake the skeleton may not have been ready and the call then does
    // nothing.
    SetMouth(false);
    if (auto* touch = GetNode().GetComponent<TouchControl>()) {
        touch->AddTouch(*this, [this] { Scream(); });
        touch->AddClick(*this, [this] { Scream(); });
    }
}

void CatControl::OnEnable() {
    for (size_t i = 0; i < RandomAnimations.size(); ++i)
        StartSequence("RandomlyPlayAnimation", RandomlyPlayAnimation(i));
}

engine::Sequence CatControl::RandomlyPlayAnimation(size_t i) {
    // A gap of 3 gives waits of 3 to 6 seconds; an animation with no gap listed counts as 1.
    const float gap = i < AnimationGaps.size() ? float(AnimationGaps[i]) : 1.0f;
    const bool loopable = i < Loopables.size() && Loopables[i] != 0;
    while (true) {
        engine::Random& random = idleRandom_;
        const bool loop = loopable && random.Value() < 0.5f;
        if (engine::AnimationState* state = State())
            state->SetAnimation(int(i), RandomAnimations[i], loop);
        // Never a wait of nothing, so a gap authored as 0 cannot hold the frame.
        co_await engine::Wait(std::max(random.Range(gap, 2 * gap), 0.1f));
    }
}

void CatControl::SetMouth(bool open) {
    // The skeleton is made when its own node wakes, which may come after the cat's.
    engine::SkeletonRenderer* skeleton = SkeletonAnimation.Get();
    // The attachment control is made once, by the first call that finds a skeleton.
    if (!Mouth && skeleton && skeleton->GetSkeleton())
        Mouth = std::make_unique<AttachmentControl>(MouthSlot, skeleton->GetSkeleton());
    if (Mouth) Mouth->SetAttachment(std::string(open ? OpenMouth : ClosedMouth));
}

void CatControl::PlayEat() {
    engine::AnimationState* state = State();
    if (state && !Eat.empty()) {
        // With three idle animations on tracks 0 to 2, the chew plays on track 3.
        if (engine::TrackEntry* entry = state->SetAnimation(EatTrack(), Eat, false))
            entry->TimeScale = EatTimeScale;
        // Eating again before the chew ends restarts the animation but keeps the one listener
        // already there.
        if (!listening_) {
            listening_ = true;
            state->Complete.Add({this, EatDone.Id}, [this](engine::TrackEntry& entry) {
                // Complete also reports the idle tracks, which must not end the chew.
                if (entry.TrackIndex() != EatTrack()) return;
                if (engine::AnimationState* done = State()) {
                    // Empties the chew's track, so its last pose no longer covers the idle ones.
                    done->SetEmptyAnimation(EatTrack(), 0);
                    done->Complete.Remove({this, EatDone.Id});
                }
                listening_ = false;
                SetMouth(false);
            });
        }
    }
    // The effect appears at the skeleton's node, or at the cat's own if it has no skeleton.
    const engine::Node& mouth = SkeletonAnimation ? SkeletonAnimation->GetNode() : GetNode();
    if (engine::Node* effect =
            engine::Instantiate(GetWorld(), EatFX, nullptr, mouth.WorldPosition())) {
        engine::Handle<engine::Node> handle(effect);
        Invoke("EatFX", EatFXSeconds, [this, handle] {
            if (engine::Node* node = handle.Get()) GetWorld().Destroy(node);
        });
    }
}

void CatControl::Scream() {
    PlayEffect(MeowSound, true, GetNode().WorldPosition());
}

namespace {
const bool registered = engine::RegisterComponent<CatControl>("CatControl", [](auto& type) {
    type.Field("SkeletonAnimation", &CatControl::SkeletonAnimation)
        .Field("RandomAnimations", &CatControl::RandomAnimations)
        .Field("AnimationGaps", &CatControl::AnimationGaps)
        .Field("Loopables", &CatControl::Loopables)
        .Field("Eat", &CatControl::Eat)
        .Field("EatFX", &CatControl::EatFX);
});
}  // namespace

}  // namespace game
