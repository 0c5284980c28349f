/*
 * Keeps a table of wanted pieces and moves each from loading to resident or failed. Begin marks
 * every known piece Far, See raises its nearness and starts the load of a new one, and End lets go
 * of those still Far and takes in finished loads. TakeIn and Release reach a piece's texture
 * through its asset, so the asset and its tiles must outlive their entries in the table.
 */
#include "engine/render/picture_residency.h"

#include <chrono>

namespace engine {
namespace {

bool Overlaps(glm::vec2 min, glm::vec2 max, const glm::vec2 box[2]) {
    return max.x >= box[0].x && min.x <= box[1].x && max.y >= box[0].y && min.y <= box[1].y;
}

bool IsReady(const std::shared_future<PictureResult>& load) {
    return load.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

PictureResidency::PictureResidency(Source& source, ResidencyMargins margins)
    : source_(source), margins_(margins) {}

void PictureResidency::Begin(glm::vec2 viewMin, glm::vec2 viewMax) {
    const glm::vec2 size = viewMax - viewMin;
    view_[0] = viewMin, view_[1] = viewMax;
    // With the default margins, a view from 0 to 10 gives a near box from -7.5 to 17.5 and a kept
    // box from -12.5 to 22.5.
    near_[0] = viewMin - size * margins_.Load, near_[1] = viewMax + size * margins_.Load;
    kept_[0] = viewMin - size * margins_.Release, kept_[1] = viewMax + size * margins_.Release;
    for (auto& [piece, state] : pieces_) state.Seen = Nearness::Far;
}

PictureResidency::Nearness PictureResidency::Classify(glm::vec2 min, glm::vec2 max) const {
    if (Overlaps(min, max, view_)) return Nearness::InView;
    if (Overlaps(min, max, near_)) return Nearness::Near;
    if (Overlaps(min, max, kept_)) return Nearness::Kept;
    return Nearness::Far;
}

void PictureResidency::See(const PicturePiece& piece, glm::vec2 min, glm::vec2 max) {
    const Nearness nearness = Classify(min, max);
    auto found = pieces_.find(piece);
    if (found == pieces_.end()) {
        // Only pieces near enough to be wanted are started; kept ones must already be in.
        if (nearness > Nearness::Near) return;
        State state;
        state.Load = source_.Start(piece);
        ++pending_;
        found = pieces_.emplace(piece, std::move(state)).first;
    }
    // Lower values are closer, so a piece drawn by several renderers keeps its closest sighting.
    if (nearness < found->second.Seen) found->second.Seen = nearness;
}

void PictureResidency::End(bool completeView) {
    for (auto it = pieces_.begin(); it != pieces_.end();) {
        const PicturePiece& piece = it->first;
        State& state = it->second;
        if (state.Seen == Nearness::Far) {
            Release(piece, state);
            it = pieces_.erase(it);
            continue;
        }
        // A piece in view may still be loading here, and TakeIn then blocks until its result
        // arrives.
        if (state.Now == Status::Loading &&
            ((completeView && state.Seen == Nearness::InView) || IsReady(state.Load)))
            TakeIn(piece, state);
        ++it;
    }
}

void PictureResidency::TakeIn(const PicturePiece& piece, State& state) {
    // This refers into the future's shared state, so Load must not be cleared before the last use
    // of the result.
    const PictureResult& result = state.Load.get();
    --pending_;
    // A failed piece stays in the table, so See does not start it again until its entry has been
    // erased.
    state.Now = Status::Failed;
    if (result.Ok()) {
        if (const TextureId texture = source_.Upload(*result.Value)) {
            piece.Texture() = texture;
            state.Now = Status::Resident;
            state.Bytes = size_t(result.Value->Width) * size_t(result.Value->Height) * 4;
            ++resident_;
            residentBytes_ += state.Bytes;
        }
    }
    // The pixels live on in the texture only.
    state.Load = {};
}

void PictureResidency::Release(const PicturePiece& piece, State& state) {
    if (state.Now == Status::Loading) --pending_;
    if (state.Now != Status::Resident) return;
    source_.Destroy(piece.Texture());
    piece.Texture() = 0;
    --resident_;
    residentBytes_ -= state.Bytes;
}

void PictureResidency::ReleaseAll() {
    for (auto& [piece, state] : pieces_) Release(piece, state);
    pieces_.clear();
}

}  // namespace engine
