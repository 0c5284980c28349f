/*
 * Fills a draw list from the canvases in draw order and submits it when it holds any batches.
 * Build gathers each canvas's elements and points one shared UiDrawContext at each before it
 * emits; Draw clears its list first, since Build only appends.
 */
#include "engine/ui/ui_renderer.h"

#include "engine/core/node.h"
#include "engine/render/render_backend.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_canvases.h"
#include "engine/ui/ui_draw_context.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_textures.h"

namespace engine {

void UiRenderer::Build(DrawList& list, RenderBackend& backend) {
    world_.Service<UiTextures>().Use(backend);
    const glm::ivec2 screen = backend.OutputSize();
    UiCanvases& canvases = world_.Service<UiCanvases>();
    canvases.Layout(screen);
    UiDrawContext context(list, backend, float(screen.y));
    lastDrawn_ = 0;
    for (Canvas* canvas : canvases.InDrawOrder()) {
        elements_.clear();
        CollectUiElements(*canvas, elements_);
        for (const UiElement& e : elements_) {
            // Nothing would show of a fully faded graphic or one whose masks do not overlap.
            if (e.Alpha <= 0 || (e.Clipped && e.Clip.Empty())) continue;
            context.Matrix = e.Graphic->GetNode().WorldMatrix();
            context.Rect = e.Rect;
            context.Alpha = e.Alpha;
            context.Clipped = e.Clipped;
            context.Clip = e.Clip;
            // An Emit may add nothing, so a graphic counts only when the index list grew.
            const size_t before = list.Indices.size();
            e.Graphic->Emit(context);
            if (list.Indices.size() != before) ++lastDrawn_;
        }
    }
}

void UiRenderer::Draw(RenderBackend& backend) {
    list_.Clear();
    Build(list_, backend);
    if (!list_.Batches.empty()) backend.Submit(list_);
}

}  // namespace engine
