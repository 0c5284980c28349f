#pragma once
// Puts each built frame on screen with as little drawing as it needs: a frame that shows the
// same as the last one is not drawn at all, and the leading part of the frame that stayed the
// same (the backdrop and whatever lies still in front of it, up to the first thing that moved, in
// the room or in the UI over it) is composed once into a texture and copied from there while
// only what follows is drawn again. When only small parts of the window changed (a flame, a bird,
// a breathing villager), only the rectangles that changed are drawn again: straight into the
// window when it keeps its pixels from one frame to the next, or else into a kept copy of the
// whole frame, a second texture, which is then copied to the window.
#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/draw_list.h"
#include "engine/render/frame_damage.h"

namespace engine {

class RenderBackend;

// Where a frame that changed only in small parts is drawn again.
enum class PartialRedraw {
    Off,            // every frame is drawn whole
    IntoKeptFrame,  // into a texture that keeps the whole frame, copied to the window after
    IntoWindow,     // into the window itself, which still shows the frame last drawn
};

class FrameComposer {
public:
    // Frames in a row in which more of the room held still than the composed part covers, before
    // the composed part is made again to take it in; a shorter wait would compose every frame
    // when two things take turns to move.
    static constexpr int RegrowFrames = 30;

    // Takes this frame's lists (the room, then the UI over it, both in window pixels) and the
    // colour behind them. Returns true when they show something else than the last frame taken.
    bool Take(const glm::vec4& clearColor, const DrawList& room, const DrawList& ui);
    // Draws the frame last taken into `backend`'s frame (BeginFrame to Submit; the caller ends
    // it), through the composed part when it still holds.
    void Draw(RenderBackend& backend);
    // Lets Draw redraw only the rectangles that changed, on a backend whose clip is exact;
    // IntoWindow only where the window keeps its pixels between frames.
    void SetPartialRedraw(PartialRedraw how) { partial_ = how; }
    PartialRedraw Partial() const { return partial_; }
    // Forgets the composed part and what the window shows (its textures were lost, its size
    // changed, or something else was drawn into it): the next Draw draws the frame whole.
    void Invalidate();

    // Leading batches of the frame (the room's, then the UI's) that the composed part holds; 0
    // when there is none.
    size_t ComposedBatches() const { return composed_; }
    // Pixels drawn again by the last Draw: the window's for a whole frame, less when only the
    // rectangles that changed were.
    long long RedrawnPixels() const { return redrawn_; }

private:
    void Compose(RenderBackend& backend, size_t batches);
    void DropComposed(RenderBackend& backend);
    void DropKept(RenderBackend& backend);
    // Draws the frame held: the composed part, then the rest of the batches; with `clip`, only
    // what reaches into it (by `bounds_`), over the colour behind the room.
    void DrawFrameHeld(RenderBackend& backend, const PixelRect* clip);
    // Draws the frame held again inside each of `rects` only, into the current target.
    void RedrawRects(RenderBackend& backend, const std::vector<PixelRect>& rects);

    // The frame last taken, the room's batches then the UI's, and the one being taken.
    DrawList frame_, taking_;
    glm::vec4 clear_{0.0f};
    bool taken_ = false;
    // Leading batches of the frame that the last Take found unchanged from the frame before.
    size_t stable_ = 0;

    TextureId target_ = 0;
    glm::ivec2 targetSize_{0};
    size_t composed_ = 0;
    int regrowStreak_ = 0;
    DrawList part_;  // scratch: a run of batches, or the copy of the composed part

    // The whole of the frame last drawn, kept to draw only what changed into it; `kept_` is
    // what it shows, and `keptValid_` whether it shows the frame `drawn_`.
    TextureId kept_ = 0;
    glm::ivec2 keptSize_{0};
    bool keptValid_ = false;
    PartialRedraw partial_ = PartialRedraw::Off;
    DrawList drawn_;
    glm::vec4 drawnClear_{0.0f};
    // The window shows the frame `drawn_` (nothing else has been drawn into it since).
    bool drawnAny_ = false;
    long long redrawn_ = 0;
    // Where each batch past the composed part draws, found once for the rectangles of a frame.
    std::vector<PixelRect> bounds_;
};

// How many leading batches `a` and `b` share: same texture, same triangles, same vertices.
size_t SharedLeadingBatches(const DrawList& a, const DrawList& b);

}  // namespace engine
