/*
 * Draws SVG text into straight-alpha RGBA pictures with librsvg and cairo, and measures SVG files
 * without drawing them. A drawing passes through OpenAt, which parses the text and fixes the full
 * raster size, then Render, which draws one region onto a cairo surface, then PictureOf, which
 * copies pixels out of that surface. The helpers report a fault as a string, empty on success, and
 * the public functions put the file's name in front of it. Rasterize copies the surface into one
 * picture, whereas RasterizeTiles cuts it into several.
 */
#include "engine/render/picture_rasterizer.h"

#include <cairo.h>
#include <fmt/format.h>
#include <fmt/std.h>
#include <librsvg/rsvg.h>
#include <glm/glm.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>

namespace engine {
namespace {

// These deleters let unique_ptr release the C libraries' objects on every early return. A
// unique_ptr does not call its deleter for null, so a handle that failed to parse needs no special
// case.
struct UnrefObject {
    void operator()(void* object) const { g_object_unref(object); }
};
struct DestroySurface {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct DestroyCairo {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using OwnedHandle = std::unique_ptr<RsvgHandle, UnrefObject>;
using OwnedStream = std::unique_ptr<GInputStream, UnrefObject>;
using OwnedGFile = std::unique_ptr<GFile, UnrefObject>;
using OwnedSurface = std::unique_ptr<cairo_surface_t, DestroySurface>;
using OwnedCairo = std::unique_ptr<cairo_t, DestroyCairo>;

// Takes ownership of `error`: the text is copied before the error is freed, so the caller must not
// use it again. Null gives "unknown error".
std::string TakeMessage(GError* error) {
    std::string text = error && error->message ? error->message : "unknown error";
    if (error) g_error_free(error);
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return text;
}

// The document's size in reference pixels, from width and height or else the viewBox.
bool IntrinsicSize(RsvgHandle* handle, double& width, double& height) {
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height)) return true;
    // Reached when the size cannot be given in pixels. The viewBox then stands in, its units taken
    // as pixels: a viewBox of "0 0 400 300" makes the document 400x300.
    gboolean hasWidth = false, hasHeight = false, hasViewBox = false;
    RsvgLength w, h;
    RsvgRectangle viewBox;
    rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, &w, &hasHeight, &h, &hasViewBox,
                                         &viewBox);
    if (!hasViewBox) return false;
    width = viewBox.width;
    height = viewBox.height;
    return true;
}

// 65536 * 255 / a, rounded: unpremultiplies with one multiply instead of a divide.
const std::array<std::uint32_t, 256>& UnpremultiplyTable() {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        // Adding a / 2 rounds the division. For a = 128 the entry is 130560, and a premultiplied
        // 64 becomes (64 * 130560 + 32768) >> 16 = 128. Entry 0 stays 0 and is not used, as the
        // copy skips transparent pixels.
        for (std::uint32_t a = 1; a < 256; ++a) t[a] = (255u * 65536u + a / 2) / a;
        return t;
    }();
    return table;
}

// Cairo's premultiplied native-endian ARGB32 to straight RGBA8 bytes: the picture's size of
// pixels from `offset` of the surface.
void CopyUnpremultiplied(cairo_surface_t* surface, glm::ivec2 offset, Picture& picture) {
    const auto& table = UnpremultiplyTable();
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    picture.Pixels.resize(std::size_t(picture.Width) * picture.Height * 4);
    std::uint8_t* out = picture.Pixels.data();
    for (int y = 0; y < picture.Height; ++y) {
        // The stride counts bytes and may exceed the width times 4, so the row is found in bytes
        // first and offset.x is added in whole pixels after the cast.
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(data + std::size_t(offset.y + y) * stride) +
            offset.x;
        for (int x = 0; x < picture.Width; ++x, out += 4) {
            const std::uint32_t argb = row[x];
            const std::uint32_t a = argb >> 24;
            std::uint32_t r = (argb >> 16) & 255, g = (argb >> 8) & 255, b = argb & 255;
            // Opaque pixels are already straight, and fully transparent ones carry no colour to
            // recover. For the rest the product fits 32 bits: at most 255 * 16711680 + 32768. The
            // clamp covers a channel that exceeds its alpha.
            if (a != 255 && a != 0) {
                const std::uint32_t k = table[a];
                r = std::min<std::uint32_t>(255, (r * k + 32768) >> 16);
                g = std::min<std::uint32_t>(255, (g * k + 32768) >> 16);
                b = std::min<std::uint32_t>(255, (b * k + 32768) >> 16);
            }
            out[0] = std::uint8_t(r);
            out[1] = std::uint8_t(g);
            out[2] = std::uint8_t(b);
            out[3] = std::uint8_t(a);
        }
    }
}

// Parses `svg` and reads its size in reference pixels; empty on success, else what is wrong.
std::string OpenDocument(std::string_view svg, const std::filesystem::path& file,
                         OwnedHandle& handle, double& width, double& height) {
    if (svg.find_first_not_of(" \t\r\n") == std::string_view::npos) return "the file is empty";
    // The stream borrows the bytes of `svg` without copying or freeing them, so they must outlive
    // it; the parse below finishes before this function returns.
    OwnedStream stream(
        g_memory_input_stream_new_from_data(svg.data(), gssize(svg.size()), nullptr));
    // The base file tells librsvg where relative references inside the SVG start from.
    OwnedGFile base(g_file_new_for_path(file.c_str()));
    GError* error = nullptr;
    handle.reset(rsvg_handle_new_from_stream_sync(stream.get(), base.get(), RSVG_HANDLE_FLAGS_NONE,
                                                  nullptr, &error));
    if (!handle.get()) return fmt::format("not a valid SVG ({})", TakeMessage(error));
    if (!IntrinsicSize(handle.get(), width, height))
        return "the SVG has neither a width and height nor a viewBox, so its size is unknown";
    // The negated test refuses NaN as well as zero and negative sizes.
    if (!(width > 0 && height > 0) || !std::isfinite(width) || !std::isfinite(height))
        return fmt::format("the SVG's size {}x{} is not positive", width, height);
    return {};
}

// The value of attribute `name` in the tag `tag` when it is a plain number (or ends in "px").
std::optional<double> PlainNumberAttribute(std::string_view tag, std::string_view name) {
    // Skips hits that are not whole attributes: in `stroke-width="2" width="40px"` the first hit
    // follows a '-', so the search moves on and returns 40.
    for (std::size_t at = tag.find(name); at != std::string_view::npos;
         at = tag.find(name, at + 1)) {
        // A whole attribute name: "width", not "stroke-width".
        if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
        std::size_t p = at + name.size();
        if (tag.substr(p, 2) != "=\"") continue;
        p += 2;
        const std::size_t end = tag.find('"', p);
        if (end == std::string_view::npos) return std::nullopt;
        std::string_view value = tag.substr(p, end - p);
        if (value.ends_with("px")) value.remove_suffix(2);
        double number = 0;
        const auto [rest, fault] =
            std::from_chars(value.data(), value.data() + value.size(), number);
        // The number must use up the whole value. "10mm" or "100%" leaves a rest and gives
        // nullopt, so a length in another unit is not mistaken for pixels.
        if (fault != std::errc() || rest != value.data() + value.size()) return std::nullopt;
        return number;
    }
    return std::nullopt;
}

}  // namespace

namespace {

// A parsed SVG and the size of its full raster at one scale.
struct OpenedPicture {
    OwnedHandle Handle;
    glm::vec2 WorldSize{0.0f};
    glm::ivec2 Full{0};
};

// Opens `svg` for drawing at `pixelsPerUnit`; the fault, or empty.
std::string OpenAt(std::string_view svg, const std::filesystem::path& file, float pixelsPerUnit,
                   OpenedPicture& opened) {
    // Needed even for callers that check the scale themselves, because rounding to hundredths can
    // turn a tiny one into zero: 0.004 becomes 0.
    if (!(pixelsPerUnit > 0.0f) || !std::isfinite(pixelsPerUnit))
        return fmt::format("cannot rasterise at {} pixels per unit", pixelsPerUnit);
    double width = 0, height = 0;
    if (std::string fault = OpenDocument(svg, file, opened.Handle, width, height); !fault.empty())
        return fault;
    // The world size comes from the document, not from the pixel count, so rounding to whole
    // pixels does not change it.
    opened.WorldSize = {float(width / ReferencePixelsPerUnit),
                        float(height / ReferencePixelsPerUnit)};
    opened.Full = PicturePixelSize(opened.WorldSize, pixelsPerUnit);
    return {};
}

// Draws `region` (inside the full raster) of an opened picture onto a new surface; the fault, or
// empty.
std::string Render(const OpenedPicture& opened, PictureRegion region, OwnedSurface& surface) {
    const glm::ivec2 full = opened.Full;
    if (region.Origin.x < 0 || region.Origin.y < 0 || region.Origin.x + region.Size.x > full.x ||
        region.Origin.y + region.Size.y > full.y) {
        return fmt::format("the part {}x{} at ({}, {}) lies outside its {}x{} pixels",
                           region.Size.x, region.Size.y, region.Origin.x, region.Origin.y, full.x,
                           full.y);
    }
    const glm::ivec2 size = region.Size;
    // The limit applies to the region and not to the full raster, so a picture too large to draw
    // whole can still be drawn in parts.
    if (size.x > MaxPictureSide || size.y > MaxPictureSide) {
        return fmt::format("{}x{} pixels at this scale is more than {} on a side", size.x, size.y,
                           MaxPictureSide);
    }
    surface.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.x, size.y));
    // Cairo reports failure through the surface's status and does not return null, so testing the
    // pointer would miss it.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        return fmt::format("cannot make a {}x{} surface ({})", size.x, size.y,
                           cairo_status_to_string(cairo_surface_status(surface.get())));
    }
    OwnedCairo cr(cairo_create(surface.get()));
    // The whole document laid out over the full raster, seen through the region.
    const RsvgRectangle viewport{-double(region.Origin.x), -double(region.Origin.y), double(full.x),
                                 double(full.y)};
    // For a region at (512, 0) the viewport starts at x = -512, so raster column 512 lands on
    // surface column 0 and whatever falls outside the surface is clipped.
    GError* error = nullptr;
    if (!rsvg_handle_render_document(opened.Handle.get(), cr.get(), &viewport, &error))
        return fmt::format("cannot be drawn ({})", TakeMessage(error));
    // The context is finished before the flush, and the flush must come before the pixels are read
    // directly from the surface's memory.
    cr.reset();
    cairo_surface_flush(surface.get());
    return {};
}

// The `size` pixels at `offset` of a drawn surface as a picture `worldSize` units large.
std::shared_ptr<Picture> PictureOf(cairo_surface_t* surface, glm::ivec2 offset, glm::ivec2 size,
                                   float pixelsPerUnit, glm::vec2 worldSize) {
    auto picture = std::make_shared<Picture>();
    picture->Width = size.x;
    picture->Height = size.y;
    picture->PixelsPerUnit = pixelsPerUnit;
    picture->WorldSize = worldSize;
    // Width and Height must be set by now, since the copy takes its size from them. Nothing here
    // checks that offset and size lie within the surface; that is up to the caller.
    CopyUnpremultiplied(surface, offset, *picture);
    return picture;
}

}  // namespace

PictureResult SvgRasterizer::Rasterize(std::string_view svg, const std::filesystem::path& file,
                                       float pixelsPerUnit, PictureRegion region) {
    OpenedPicture opened;
    OwnedSurface surface;
    std::string fault = OpenAt(svg, file, pixelsPerUnit, opened);
    // Has to follow OpenAt, which fills in Full. After a failed OpenAt the region may be empty,
    // but Render is then skipped.
    if (region.Whole()) region = {{0, 0}, opened.Full};
    if (fault.empty()) fault = Render(opened, region, surface);
    if (!fault.empty()) return PictureError(fmt::format("picture {}: {}", file, fault));
    // A full raster keeps the document's exact world size. A part is measured by its pixels: 512
    // pixels at 2 per unit are 256 units.
    const glm::vec2 worldSize =
        region.Size == opened.Full ? opened.WorldSize : glm::vec2(region.Size) / pixelsPerUnit;
    return {PictureOf(surface.get(), {0, 0}, region.Size, pixelsPerUnit, worldSize), {}};
}

std::string SvgRasterizer::RasterizeTiles(std::string_view svg, const std::filesystem::path& file,
                                          float pixelsPerUnit, PictureRegion block, int tileSide,
                                          const std::function<void(RasterTile)>& each) {
    OpenedPicture opened;
    OwnedSurface surface;
    std::string fault = OpenAt(svg, file, pixelsPerUnit, opened);
    if (fault.empty() && tileSide <= 0) fault = fmt::format("tiles of {} pixels", tileSide);
    // The block grown to whole tiles of the grid and kept inside the raster.
    glm::ivec2 lo{0}, hi{0};
    if (fault.empty()) {
        // The origin rounds down and the end rounds up to the tile grid. With tiles of 512, a
        // 1024x1024 block at (1024, 0) in a raster of 1800x900 gives lo = (1024, 0) and hi =
        // (1800, 900), the end being cut from (2048, 1024). The tileSide check above must come
        // first, as it guards these divisions.
        lo = glm::clamp(block.Origin / tileSide * tileSide, glm::ivec2(0), opened.Full);
        hi =
            glm::min(opened.Full, (block.Origin + block.Size + tileSide - 1) / tileSide * tileSide);
        // A block starting beyond the raster is clamped until nothing remains, which is caught
        // here before a surface is made.
        if (glm::any(glm::lessThanEqual(hi, lo))) fault = "the block lies outside its pixels";
    }
    if (fault.empty()) fault = Render(opened, {lo, hi - lo}, surface);
    if (!fault.empty()) return fmt::format("picture {}: {}", file, fault);
    for (int y = lo.y; y < hi.y; y += tileSide) {
        for (int x = lo.x; x < hi.x; x += tileSide) {
            const glm::ivec2 origin(x, y);
            const glm::ivec2 size = glm::min(glm::ivec2(tileSide), opened.Full - origin);
            // The surface begins at `lo`, hence the offset origin - lo. Each tile has its own copy
            // of the pixels, so the callback may keep it after the surface is gone. Calls run on
            // this thread, row by row; in the example above the last tile is 264x388.
            each({{origin, size},
                  PictureOf(surface.get(), origin - lo, size, pixelsPerUnit,
                            glm::vec2(size) / pixelsPerUnit)});
        }
    }
    return {};
}

PictureResult SvgRasterizer::RasterizeFile(const std::filesystem::path& file, float pixelsPerUnit,
                                           PictureRegion region) {
    std::string svg, error;
    if (!ReadWholeFile(file, svg, error))
        return PictureError(fmt::format("picture {}: {}", file, error));
    return Rasterize(svg, file, pixelsPerUnit, region);
}

bool MeasureSvgFile(const std::filesystem::path& file, glm::vec2& worldSize, std::string& error) {
    std::string svg;
    if (!ReadWholeFile(file, svg, error)) {
        error = fmt::format("picture {}: {}", file, error);
        return false;
    }
    // Our art states its size on the root element: read it there instead of parsing it all.
    const std::size_t root = svg.find("<svg");
    // When the root is not found, npos is carried along so that one test below covers both
    // searches.
    const std::size_t rootEnd = root == std::string::npos ? root : svg.find('>', root);
    if (rootEnd != std::string::npos) {
        const std::string_view tag = std::string_view(svg).substr(root, rootEnd - root);
        const auto width = PlainNumberAttribute(tag, "width");
        const auto height = PlainNumberAttribute(tag, "height");
        // Anything doubtful, such as a zero or infinite size, falls through to the full parse,
        // which either finds a usable size or words the error.
        if (width && height && *width > 0 && *height > 0 && std::isfinite(*width) &&
            std::isfinite(*height)) {
            worldSize = glm::vec2(float(*width), float(*height)) / ReferencePixelsPerUnit;
            return true;
        }
    }
    // Sizes in other units, or given only by a viewBox, need librsvg to work them out.
    OwnedHandle handle;
    double width = 0, height = 0;
    if (std::string fault = OpenDocument(svg, file, handle, width, height); !fault.empty()) {
        error = fmt::format("picture {}: {}", file, fault);
        return false;
    }
    worldSize = glm::vec2(float(width), float(height)) / ReferencePixelsPerUnit;
    return true;
}

bool ReadWholeFile(const std::filesystem::path& file, std::string& out, std::string& error) {
    std::error_code ec;
    // Tested first because opening a folder for reading can succeed on Linux and would then fail
    // later with a less helpful message.
    if (std::filesystem::is_directory(file, ec)) {
        error = "is a folder, not a file";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = fmt::format("cannot open the file ({})", std::strerror(errno));
        return false;
    }
    in.seekg(0, std::ios::end);
    // The position at the end is the file's length; tellg gives -1 when the stream cannot seek.
    const std::streamoff size = in.tellg();
    if (size < 0) {
        error = "cannot read the file";
        return false;
    }
    out.resize(std::size_t(size));
    in.seekg(0);
    // An empty file succeeds with an empty `out`, leaving the caller to judge it. A file that
    // yields fewer bytes than measured counts as a failure.
    if (size > 0 && !in.read(out.data(), size)) {
        error = "cannot read the file";
        return false;
    }
    return true;
}

}  // namespace engine
