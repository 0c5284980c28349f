/*
 * Converts pictures to PNG bytes and back, carrying the world size in a text chunk beside the
 * image. Encoding lets SDL_image write an ordinary PNG into a vector, then splices the text chunk
 * in behind the header chunk. Decoding runs the other way: it checks the signature, walks the
 * chunks to find the size text, and only then has SDL_image decode the pixels. The world size must
 * be known first, because together with the requested scale it gives the pixel size the image has
 * to match.
 */
#include "engine/render/picture_png.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>
#include <fmt/std.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

namespace engine {
namespace {

// Written by the encoder and matched by the decoder, so changing it makes PNGs already on disk
// fail as having no picture size chunk.
constexpr std::string_view ChunkKeyword = "taletown";
constexpr std::size_t SignatureSize = 8;
constexpr std::array<std::uint8_t, SignatureSize> Signature = {0x89, 'P',  'N',  'G',
                                                               '\r', '\n', 0x1a, '\n'};

// The CRC-32 that PNG chunks carry, worked a byte at a time through a table built on the first
// call. The register starts with all bits set and is inverted at the end, so empty input gives 0.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xffffffffu;
    for (std::uint8_t b : bytes) c = table[(c ^ b) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

std::uint32_t ReadBigEndian(const std::uint8_t* p) {
    // Each byte is widened before its shift, since a plain byte would promote to signed int and a
    // first byte of 0x80 or more would not fit after moving up 24 bits. Bytes 0, 0, 0, 13 read as
    // 13.
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

void AppendBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(value >> shift));
}

// A tEXt chunk: length, type, keyword, NUL, text, CRC of type and data.
std::vector<std::uint8_t> TextChunk(std::string_view keyword, std::string_view text) {
    std::vector<std::uint8_t> chunk;
    // The length counts only the data: keyword, NUL and text. For "world-size 1.5 2.5" that is 8 +
    // 1 + 18 = 27, and the whole chunk takes 12 bytes more, 39.
    AppendBigEndian(chunk, std::uint32_t(keyword.size() + 1 + text.size()));
    for (char c : std::string_view("tEXt")) chunk.push_back(std::uint8_t(c));
    chunk.insert(chunk.end(), keyword.begin(), keyword.end());
    chunk.push_back(0);
    chunk.insert(chunk.end(), text.begin(), text.end());
    // Skips the four length bytes, which PNG leaves out of the checksum.
    AppendBigEndian(chunk, Crc32(std::span(chunk).subspan(4)));
    return chunk;
}

// An SDL stream that appends what is written to a byte vector.
SDL_RWops* OpenVectorWriter(std::vector<std::uint8_t>& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    // The stream only borrows the vector, which must stay alive and in place until the stream is
    // closed. The callbacks are plain C function pointers and cannot capture, so they reach it
    // through this field.
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* self) -> Sint64 {
        return Sint64(static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1)->size());
    };
    rw->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        const auto* bytes = static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1);
        // Writing is append-only; only "where am I" and "go to the end" are answered.
        if ((whence == RW_SEEK_CUR || whence == RW_SEEK_END) && offset == 0) {
            return Sint64(bytes->size());
        }
        return SDL_SetError("the PNG writer cannot seek");
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        auto* bytes = static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1);
        const auto* begin = static_cast<const std::uint8_t*>(data);
        // SDL passes an item size and an item count; the bytes appended are their product, but the
        // value returned must be the count of items.
        bytes->insert(bytes->end(), begin, begin + size * count);
        return count;
    };
    rw->close = [](SDL_RWops* self) -> int {
        // Frees the stream alone; the vector and the bytes in it stay with the caller.
        SDL_FreeRW(self);
        return 0;
    };
    return rw;
}

// Finds our text chunk among the chunks before the image data; empty when absent.
std::string_view FindSizeText(std::span<const std::uint8_t> bytes, std::string& damage) {
    std::size_t at = SignatureSize;
    // A chunk takes at least 12 bytes: length, type and CRC. This test also keeps the subtraction
    // below from wrapping around.
    while (at + 12 <= bytes.size()) {
        const std::uint32_t length = ReadBigEndian(&bytes[at]);
        // The length comes from the file, so it is compared with the bytes left rather than added
        // to the offset first.
        if (length > bytes.size() - at - 12) {
            damage = "a chunk runs past the end of the file";
            return {};
        }
        const std::string_view type(reinterpret_cast<const char*>(&bytes[at + 4]), 4);
        // The encoder puts the size chunk before the image data, so there is no need to look
        // further.
        if (type == "IDAT" || type == "IEND") break;
        const std::string_view data(reinterpret_cast<const char*>(&bytes[at + 8]), length);
        // The data must be longer than the keyword before the byte after it is read; that byte
        // must be the NUL, so a longer keyword that merely starts the same does not match.
        if (type == "tEXt" && data.size() > ChunkKeyword.size() &&
            data.substr(0, ChunkKeyword.size()) == ChunkKeyword && data[ChunkKeyword.size()] == 0) {
            if (Crc32(bytes.subspan(at + 4, length + 4)) !=
                ReadBigEndian(&bytes[at + 8 + length])) {
                damage = "the picture size chunk has a bad checksum";
                return {};
            }
            // The view points into the caller's bytes and is valid only as long as they are.
            return data.substr(ChunkKeyword.size() + 1);
        }
        // Moves past length, type, data and CRC. The 13-byte header chunk at offset 8 leads to 8 +
        // 12 + 13 = 33, where the encoder inserted the size chunk.
        at += 12 + length;
    }
    if (damage.empty()) damage = "it has no picture size chunk";
    return {};
}

// Reads "world-size W H".
bool ParseWorldSize(std::string_view text, glm::vec2& size) {
    constexpr std::string_view prefix = "world-size ";
    if (text.substr(0, prefix.size()) != prefix) return false;
    const char* p = text.data() + prefix.size();
    const char* end = text.data() + text.size();
    auto [afterX, ex] = std::from_chars(p, end, size.x);
    if (ex != std::errc() || afterX == end || *afterX != ' ') return false;
    auto [afterY, ey] = std::from_chars(afterX + 1, end, size.y);
    // Nothing may follow the second number. from_chars also accepts "inf" and "nan": the
    // comparisons with zero turn away nan, and isfinite turns away inf.
    return ey == std::errc() && afterY == end && size.x > 0 && size.y > 0 &&
           std::isfinite(size.x) && std::isfinite(size.y);
}

}  // namespace

std::vector<std::uint8_t> EncodePicturePng(const Picture& picture, std::string& error) {
    // The surface borrows the picture's pixels without copying them, and freeing it leaves them
    // alone. The cast is there because SDL takes a non-const pointer.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(picture.Pixels.data()), picture.Width, picture.Height, 32,
        picture.Width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = fmt::format("cannot wrap the pixels ({})", SDL_GetError());
        return {};
    }
    std::vector<std::uint8_t> png;
    png.reserve(picture.Pixels.size() / 4 + 1024);
    SDL_RWops* writer = OpenVectorWriter(png);
    // The 1 hands the writer over to be closed by the call, so it must not be closed again here.
    const bool saved = writer && IMG_SavePNG_RW(surface, writer, 1) == 0;
    SDL_FreeSurface(surface);
    // The header chunk comes first and is always 25 bytes; our chunk goes right after it.
    constexpr std::size_t afterHeader = SignatureSize + 25;
    if (!saved || png.size() < afterHeader) {
        error = fmt::format("cannot encode the PNG ({})", SDL_GetError());
        return {};
    }
    // fmt prints the shortest text that reads back as the same float, so the world size survives
    // the round trip exactly.
    const std::vector<std::uint8_t> chunk = TextChunk(
        ChunkKeyword, fmt::format("world-size {} {}", picture.WorldSize.x, picture.WorldSize.y));
    png.insert(png.begin() + afterHeader, chunk.begin(), chunk.end());
    return png;
}

// Every failure comes back as an error result naming the file. On success the picture owns a
// tightly packed copy of the pixels, so `bytes` is needed only during the call.
PictureResult DecodePicturePng(std::span<const std::uint8_t> bytes,
                               const std::filesystem::path& file, float pixelsPerUnit) {
    auto fail = [&](std::string_view what) {
        return PictureError(fmt::format("cached picture {}: {}", file, what));
    };
    if (bytes.size() < SignatureSize ||
        std::memcmp(bytes.data(), Signature.data(), SignatureSize) != 0) {
        return fail("not a PNG file");
    }
    std::string damage;
    const std::string_view sizeText = FindSizeText(bytes, damage);
    auto picture = std::make_shared<Picture>();
    if (sizeText.empty()) return fail(damage);
    if (!ParseWorldSize(sizeText, picture->WorldSize)) {
        return fail(fmt::format("unreadable picture size '{}'", sizeText));
    }
    picture->PixelsPerUnit = pixelsPerUnit;

    // The reader works directly on `bytes`, and the 1 below has the load close it.
    SDL_RWops* reader = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    SDL_Surface* loaded = reader ? IMG_LoadTyped_RW(reader, 1, "PNG") : nullptr;
    if (!loaded) return fail(fmt::format("the image data is damaged ({})", SDL_GetError()));
    // SDL_image may deliver another pixel layout, depending on the PNG. RGBA32 means the bytes R,
    // G, B, A in memory order on any machine.
    SDL_Surface* rgba = loaded->format->format == SDL_PIXELFORMAT_RGBA32
                            ? loaded
                            : SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // Also frees the loaded surface when the conversion failed, as the null result differs from it
    // too.
    if (rgba != loaded) SDL_FreeSurface(loaded);
    if (!rgba) return fail(fmt::format("cannot convert the pixels ({})", SDL_GetError()));

    // Catches an image whose pixels do not belong to this scale, even though the PNG itself
    // decodes.
    const glm::ivec2 expected = PicturePixelSize(picture->WorldSize, pixelsPerUnit);
    if (rgba->w != expected.x || rgba->h != expected.y) {
        const std::string what = fmt::format("it is {}x{} pixels where {}x{} were expected",
                                             rgba->w, rgba->h, expected.x, expected.y);
        SDL_FreeSurface(rgba);
        return fail(what);
    }
    picture->Width = rgba->w;
    picture->Height = rgba->h;
    const std::size_t rowBytes = std::size_t(rgba->w) * 4;
    picture->Pixels.resize(rowBytes * rgba->h);
    // Copies row by row because a surface's rows may be padded, while the picture's rows lie end
    // to end.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(&picture->Pixels[y * rowBytes],
                    static_cast<const std::uint8_t*>(rgba->pixels) + std::size_t(y) * rgba->pitch,
                    rowBytes);
    }
    SDL_FreeSurface(rgba);
    return {std::move(picture), {}};
}

}  // namespace engine
