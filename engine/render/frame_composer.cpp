/*
 * Decides how little of a frame must be drawn and draws just that. Take joins the room and UI
 * lists into `frame_` and counts in `stable_` how many leading batches match the frame taken
 * before; Draw then uses that count to keep, rebuild or drop the composed texture. Separately,
 * Draw compares `frame_` with `drawn_`, the frame last drawn, to find the rectangles to repaint.
 * Take must come before Draw, and `part_` is scratch shared by the drawing steps, so each submits
 * it before the next one clears it.
 */
#include "engine/render/frame_composer.h"

#include <algorithm>
#include <array>

#include "engine/render/render_backend.h"

namespace engine {
namespace {

// A quad over the whole window: window pixels, top-left origin, v down.
std::array<glm::vec2, 4> WindowCorners(glm::ivec2 size) {
    // AddQuad wants the bottom-left corner first, and with y running down the bottom edge is at
    // s.y.
    const glm::vec2 s(size);
    return {glm::vec2{0, s.y}, {s.x, s.y}, {s.x, 0}, {0, 0}};
}
std::array<glm::vec2, 4> WholeUvs() {
    return {glm::vec2{0, 1}, {1, 1}, {1, 0}, {0, 0}};
}

}  // namespace

size_t SharedLeadingBatches(const DrawList& a, const DrawList& b) {
    const size_t count = std::min(a.Batches.size(), b.Batches.size());
    size_t i = 0;
    while (i < count && SameBatch(a, i, b, i)) ++i;
    return i;
}

bool FrameComposer::Take(const glm::vec4& clearColor, const DrawList& room, const DrawList& ui) {
    taking_.Clear();
    taking_.AppendBatches(room, 0, room.Batches.size());
    taking_.AppendBatches(ui, 0, ui.Batches.size());
    // The composed texture has the clear colour painted into it, so a new colour leaves no leading
    // batch reusable.
    const bool sameClear = taken_ && clearColor == clear_;
    stable_ = sameClear ? SharedLeadingBatches(taking_, frame_) : 0;
    // Both counts must match: if one list merely continues the other, all batches of the shorter
    // are shared and yet the frames differ.
    if (sameClear && stable_ == taking_.Batches.size() && stable_ == frame_.Batches.size())
        return false;
    // The composed part must stay the leading batches of the frame held, drawn or not.
    if (composed_ > stable_) composed_ = 0;
    std::swap(frame_, taking_);
    clear_ = clearColor;
    taken_ = true;
    return true;
}

// No texture is destroyed here, as there is no backend to do it with; Draw later reuses or drops
// the handles.
void FrameComposer::Invalidate() {
    composed_ = 0;
    regrowStreak_ = 0;
    keptValid_ = false;
    drawnAny_ = false;
}

void FrameComposer::DropKept(RenderBackend& backend) {
    if (kept_) backend.DestroyTexture(kept_);
    kept_ = 0;
    keptSize_ = glm::ivec2(0);
    keptValid_ = false;
}

void FrameComposer::DropComposed(RenderBackend& backend) {
    if (target_) backend.DestroyTexture(target_);
    target_ = 0;
    targetSize_ = glm::ivec2(0);
    // `composed_` must be 0 whenever `target_` is: otherwise DrawFrameHeld would draw its
    // window-sized quad with texture 0, a plain white fill.
    composed_ = 0;
    regrowStreak_ = 0;
}

void FrameComposer::Compose(RenderBackend& backend, size_t batches) {
    const glm::ivec2 size = backend.OutputSize();
    if (!target_) {
        target_ = backend.CreateTarget(size);
        targetSize_ = size;
        if (!target_) {
            // Without a texture the frame is drawn from its batches alone, and the next Draw with
            // stable batches tries again.
            composed_ = 0;
            return;
        }
    }
    part_.Clear();
    part_.AppendBatches(frame_, 0, batches);
    backend.SetTarget(target_);
    backend.BeginFrame(clear_);
    backend.Submit(part_);
    backend.SetTarget(0);
    composed_ = batches;
    regrowStreak_ = 0;
}

void FrameComposer::Draw(RenderBackend& backend) {
    const glm::ivec2 size = backend.OutputSize();
    if (target_ && targetSize_ != size) DropComposed(backend);
    // What moved first decides how much of the composed part still holds; more of the room held
    // still for a while is taken in on a later frame.
    size_t want = composed_;
    if (composed_ > stable_) {
        want = stable_;
    } else if (stable_ > composed_ && (composed_ == 0 || ++regrowStreak_ >= RegrowFrames)) {
        // Shrinking is immediate, growing waits. If 8 batches are composed and the sixth changes,
        // Take sets `composed_` to 0 and 5 are composed in this Draw; once 8 hold still again, the
        // 30th such Draw in a row composes 8.
        want = stable_;
    } else if (stable_ == composed_) {
        regrowStreak_ = 0;
    }
    if (want == 0) {
        if (target_) DropComposed(backend);
    } else if (want != composed_) {
        // This has to run before `kept_` becomes the target below, because Compose ends by setting
        // the target back to 0.
        Compose(backend, want);
    }

    // Only small parts changed since the frame drawn last: draw only those again.
    FrameDamage damage;
    damage.Whole =
        partial_ == PartialRedraw::Off || !drawnAny_ || drawnClear_ != clear_ || clear_.w < 1.0f;
    // The comparison is with the frame last drawn, not last taken, so frames taken but never drawn
    // lose no changes.
    if (!damage.Whole) damage = FindFrameDamage(drawn_, frame_, size);
    if (kept_ && (keptSize_ != size || partial_ != PartialRedraw::IntoKeptFrame)) DropKept(backend);
    if (partial_ == PartialRedraw::IntoKeptFrame && !damage.Whole && !kept_) {
        kept_ = backend.CreateTarget(size);
        keptSize_ = size;
        keptValid_ = false;
    }
    if (damage.Whole || (partial_ == PartialRedraw::IntoKeptFrame && !kept_)) {
        backend.BeginFrame(clear_);
        DrawFrameHeld(backend, nullptr);
        // This frame went past the kept texture, so that texture is now out of date and the next
        // partial redraw must fill it whole.
        keptValid_ = false;
        redrawn_ = (long long)size.x * size.y;
    } else if (partial_ == PartialRedraw::IntoWindow) {
        // There is no BeginFrame on this path: clearing would wipe the pixels outside the
        // rectangles, which have to stay.
        RedrawRects(backend, damage.Rects);
    } else {
        backend.SetTarget(kept_);
        if (keptValid_) {
            RedrawRects(backend, damage.Rects);
        } else {
            backend.BeginFrame(clear_);
            DrawFrameHeld(backend, nullptr);
            redrawn_ = (long long)size.x * size.y;
        }
        backend.SetTarget(0);
        keptValid_ = true;
        backend.BeginFrame(clear_);
        part_.Clear();
        part_.AddQuad(kept_, WindowCorners(size).data(), WholeUvs().data(), glm::vec4(1.0f));
        backend.Submit(part_);
    }
    drawn_ = frame_;
    drawnClear_ = clear_;
    drawnAny_ = true;
}

void FrameComposer::RedrawRects(RenderBackend& backend, const std::vector<PixelRect>& rects) {
    const glm::ivec2 size = backend.OutputSize();
    redrawn_ = 0;
    bounds_.clear();
    // `bounds_` starts at the first batch past the composed part: with `composed_` at 5, entry 0
    // belongs to batch 5. `composed_` must therefore not change until the rectangles are drawn.
    for (size_t b = composed_; b < frame_.Batches.size(); ++b)
        bounds_.push_back(BatchBounds(frame_, b, size));
    for (const PixelRect& rect : rects) {
        backend.SetClip(true, rect.Min, rect.Max);
        DrawFrameHeld(backend, &rect);
        redrawn_ += rect.Area();
    }
    backend.SetClip(false);
}

// With a null `clip` the caller must already have cleared the target with BeginFrame; with a
// rectangle, the background is painted here, as old pixels still lie there.
void FrameComposer::DrawFrameHeld(RenderBackend& backend, const PixelRect* clip) {
    const glm::ivec2 size = backend.OutputSize();
    part_.Clear();
    if (clip) {
        // The colour behind the room, over the rectangle only.
        const glm::vec2 lo(clip->Min), hi(clip->Max);
        const glm::vec2 corners[4] = {{lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}, {lo.x, lo.y}};
        part_.AddQuad(0, corners, WholeUvs().data(), clear_);
    }
    if (composed_ > 0)
        part_.AddQuad(target_, WindowCorners(size).data(), WholeUvs().data(), glm::vec4(1.0f));
    if (!clip) {
        part_.AppendBatches(frame_, composed_, frame_.Batches.size());
    } else {
        for (size_t b = composed_; b < frame_.Batches.size(); ++b)
            if (bounds_[b - composed_].Overlaps(*clip)) part_.AppendBatches(frame_, b, b + 1);
    }
    backend.Submit(part_);
}

}  // namespace engine
