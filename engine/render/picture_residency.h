#pragma once
// Which pieces of pictures (whole pictures, or tiles of large ones) are kept in memory: the ones
// near the camera. Pieces within the load margin around the view are loaded ahead of the scroll
// on workers, pieces beyond the release margin leave memory, and before a frame is drawn every
// piece inside the view itself is made ready, waiting for it if it must: a frame never shows a
// blank or a late piece.
//
// Each frame: Begin with the view, See every piece a renderer would draw and where, then End.
#include <cstddef>
#include <future>
#include <unordered_map>

#include <glm/glm.hpp>

#include "engine/render/picture.h"
#include "engine/render/sprite_library.h"

namespace engine {

// A whole picture (Tile -1) or one tile of it; its texture lives in the asset.
struct PicturePiece {
    SpriteAsset* Asset = nullptr;
    int Tile = -1;  // index into Asset->Tiles, or -1 for a picture kept whole

    // The piece's texture slot in its asset.
    TextureId& Texture() const {
        return Tile < 0 ? Asset->Texture : Asset->Tiles[size_t(Tile)].Texture;
    }
    bool operator==(const PicturePiece&) const = default;
};

struct PicturePieceHash {
    size_t operator()(const PicturePiece& piece) const {
        return std::hash<const void*>()(piece.Asset) * 31 + std::hash<int>()(piece.Tile);
    }
};

// Margins around the view, as fractions of the view's width (sideways) and height (up and down).
// Release is kept above Load so a piece near the edge does not come and go.
struct ResidencyMargins {
    float Load = 0.75f;
    float Release = 1.25f;
};

class PictureResidency {
public:
    // Where pieces' pixels come from and go to.
    class Source {
    public:
        virtual ~Source() = default;
        // Starts loading the pixels of `piece` on a worker.
        virtual std::shared_future<PictureResult> Start(const PicturePiece& piece) = 0;
        // Makes a texture of `picture` (main thread); 0 when it cannot.
        virtual TextureId Upload(const Picture& picture) = 0;
        virtual void Destroy(TextureId texture) = 0;
    };

    // Textures still resident when it goes are left to their renderer, which frees them with it.
    explicit PictureResidency(Source& source, ResidencyMargins margins = {});
    PictureResidency(const PictureResidency&) = delete;
    PictureResidency& operator=(const PictureResidency&) = delete;

    // Starts a look at the pieces drawn with the view spanning [viewMin, viewMax] (world units).
    void Begin(glm::vec2 viewMin, glm::vec2 viewMax);
    // A renderer draws `piece` over the world box [min, max].
    void See(const PicturePiece& piece, glm::vec2 min, glm::vec2 max);
    // Ends the look: starts loading the pieces near the view, takes in the loads that are done,
    // lets go of far pieces (and of pieces no renderer draws any more), and, when `completeView`,
    // waits for every piece inside the view.
    void End(bool completeView);
    // Lets go of every piece (the pictures are about to be made at another scale).
    void ReleaseAll();

    // Pieces whose texture is in memory, the bytes of their pixels, and loads under way.
    int Resident() const { return resident_; }
    size_t ResidentBytes() const { return residentBytes_; }
    int Pending() const { return pending_; }

private:
    enum class Nearness { InView, Near, Kept, Far };  // closest first
    enum class Status { Loading, Resident, Failed };
    struct State {
        Status Now = Status::Loading;
        Nearness Seen = Nearness::Far;  // this look's closest sighting
        std::shared_future<PictureResult> Load;
        size_t Bytes = 0;
    };

    Nearness Classify(glm::vec2 min, glm::vec2 max) const;
    void TakeIn(const PicturePiece& piece, State& state);
    void Release(const PicturePiece& piece, State& state);

    Source& source_;
    ResidencyMargins margins_;
    glm::vec2 view_[2]{}, near_[2]{}, kept_[2]{};  // min and max of each box
    std::unordered_map<PicturePiece, State, PicturePieceHash> pieces_;
    int resident_ = 0, pending_ = 0;
    size_t residentBytes_ = 0;
};

}  // namespace engine
