/*
 * Packs a picture into one cache file and back without loss: a 21-byte header, the pixels as
 * QOI-style codes and a CRC-32 of the bytes before it. Encoder and decoder walk the pixels in the
 * same order and keep the same state, the previous pixel and a 64-slot table of recent ones; a
 * change to one side's start values or updates needs the same change on the other. The decoder
 * checks sizes and lengths as it goes and returns an error instead of a partial picture.
 */
#include "engine/render/picture_file.h"

#include <fmt/format.h>
#include <fmt/std.h>

#include <array>
#include <cstring>

namespace engine {
namespace {

constexpr std::array<std::uint8_t, 4> Magic = {'T', 'T', 'P', 'C'};
constexpr std::uint8_t Format = 1;
constexpr std::size_t HeaderSize = 4 + 1 + 4 + 4 + 4 + 4;  // magic, format, w, h, world w, world h
// The top two bits choose the code and the low six carry data; OpRgb and OpRgba are whole bytes
// taken from the top of OpRun's range.
constexpr std::uint8_t OpIndex = 0x00, OpDiff = 0x40, OpLuma = 0x80, OpRun = 0xc0, OpRgb = 0xfe,
                       OpRgba = 0xff, Mask2 = 0xc0;

struct Pixel {
    // Both sides start from this opaque black, in the previous pixel as in the table.
    std::uint8_t R = 0, G = 0, B = 0, A = 255;
    bool operator==(const Pixel&) const = default;
};

// Opaque black falls in slot 2805 % 64 = 53; colours that share a slot overwrite each other.
int IndexOf(const Pixel& p) {
    return (p.R * 3 + p.G * 5 + p.B * 7 + p.A * 11) % 64;
}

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

// Highest byte first, whatever the machine's own order, so Get32 can undo it.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(v >> shift));
}

std::uint32_t Get32(const std::uint8_t* p) {
    // Widened first, as a byte of 0x80 or more shifted by 24 doesn't fit an int.
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

std::uint32_t FloatBits(float f) {
    std::uint32_t bits;
    std::memcpy(&bits, &f, 4);
    return bits;
}

float BitsFloat(std::uint32_t bits) {
    float f;
    std::memcpy(&f, &bits, 4);
    return f;
}

}  // namespace

// Pixels must hold 4 * Width * Height bytes. Neither pivot nor scale is stored; the decoder gets
// the scale from its caller.
std::vector<std::uint8_t> EncodePictureFile(const Picture& picture) {
    std::vector<std::uint8_t> out;
    out.reserve(HeaderSize + picture.Pixels.size() / 3 + 8);
    out.insert(out.end(), Magic.begin(), Magic.end());
    out.push_back(Format);
    Put32(out, std::uint32_t(picture.Width));
    Put32(out, std::uint32_t(picture.Height));
    Put32(out, FloatBits(picture.WorldSize.x));
    Put32(out, FloatBits(picture.WorldSize.y));

    std::array<Pixel, 64> index{};
    Pixel previous;
    int run = 0;
    const std::size_t count = std::size_t(picture.Width) * std::size_t(picture.Height);
    const std::uint8_t* px = picture.Pixels.data();
    for (std::size_t i = 0; i < count; ++i, px += 4) {
        const Pixel p{px[0], px[1], px[2], px[3]};
        if (p == previous) {
            index[IndexOf(p)] = p;  // as the decoder does for every pixel
            // A run of 62 is stored as 61, giving 0xfd; the next two lengths would read as OpRgb
            // and OpRgba.
            if (++run == 62) {
                out.push_back(std::uint8_t(OpRun | (run - 1)));
                run = 0;
            }
            continue;
        }
        if (run > 0) {
            out.push_back(std::uint8_t(OpRun | (run - 1)));
            run = 0;
        }
        const int slot = IndexOf(p);
        if (index[slot] == p) {
            out.push_back(std::uint8_t(OpIndex | slot));
        } else {
            index[slot] = p;
            if (p.A == previous.A) {
                // int8_t wraps the differences, so 255 to 0 counts as +1, and the decoder's
                // uint8_t casts wrap back.
                const int dr = int8_t(p.R - previous.R), dg = int8_t(p.G - previous.G),
                          db = int8_t(p.B - previous.B);
                const int drg = dr - dg, dbg = db - dg;
                if (dr >= -2 && dr <= 1 && dg >= -2 && dg <= 1 && db >= -2 && db <= 1) {
                    // Steps of +1, -1 and 0 are stored as 3, 1 and 2: 0x40 | 0x30 | 0x04 | 0x02 =
                    // 0x76.
                    out.push_back(std::uint8_t(OpDiff | (dr + 2) << 4 | (dg + 2) << 2 | (db + 2)));
                } else if (dg >= -32 && dg <= 31 && drg >= -8 && drg <= 7 && dbg >= -8 &&
                           dbg <= 7) {
                    // Red and blue are stored relative to green: steps of 12, 10 and 7 give 2 and
                    // -3, so the bytes are 0xaa and 0xa5.
                    out.push_back(std::uint8_t(OpLuma | (dg + 32)));
                    out.push_back(std::uint8_t((drg + 8) << 4 | (dbg + 8)));
                } else {
                    out.insert(out.end(), {OpRgb, p.R, p.G, p.B});
                }
            } else {
                out.insert(out.end(), {OpRgba, p.R, p.G, p.B, p.A});
            }
        }
        previous = p;
    }
    if (run > 0) out.push_back(std::uint8_t(OpRun | (run - 1)));
    // Crc32 runs before Put32 appends, so the sum covers everything but itself.
    Put32(out, Crc32(out));
    return out;
}

PictureResult DecodePictureFile(std::span<const std::uint8_t> bytes,
                                const std::filesystem::path& file, float pixelsPerUnit) {
    auto fail = [&](std::string_view what) {
        return PictureError(fmt::format("cached picture {}: {}", file, what));
    };
    if (bytes.size() < HeaderSize + 4 ||
        std::memcmp(bytes.data(), Magic.data(), Magic.size()) != 0) {
        return fail("not a picture cache file");
    }
    if (bytes[4] != Format) return fail(fmt::format("format {} is not {}", bytes[4], Format));
    const std::size_t body = bytes.size() - 4;
    if (Crc32(bytes.first(body)) != Get32(bytes.data() + body))
        return fail("the file is damaged (checksum)");

    auto picture = std::make_shared<Picture>();
    picture->Width = int(Get32(bytes.data() + 5));
    picture->Height = int(Get32(bytes.data() + 9));
    picture->WorldSize = {BitsFloat(Get32(bytes.data() + 13)), BitsFloat(Get32(bytes.data() + 17))};
    picture->PixelsPerUnit = pixelsPerUnit;
    // Checked before the resize: a wrong size is refused, and the buffer stays at 8192 * 8192 * 4
    // bytes, 256 MiB, at most.
    const glm::ivec2 expected = PicturePixelSize(picture->WorldSize, pixelsPerUnit);
    if (picture->Width != expected.x || picture->Height != expected.y ||
        picture->Width > MaxPictureSide || picture->Height > MaxPictureSide) {
        return fail(fmt::format("it is {}x{} pixels where {}x{} were expected", picture->Width,
                                picture->Height, expected.x, expected.y));
    }
    const std::size_t count = std::size_t(picture->Width) * std::size_t(picture->Height);
    picture->Pixels.resize(count * 4);
    std::uint8_t* out = picture->Pixels.data();
    std::array<Pixel, 64> index{};
    Pixel p;
    const std::uint8_t* in = bytes.data() + HeaderSize;
    const std::uint8_t* end = bytes.data() + body;
    std::size_t i = 0;
    while (i < count) {
        if (in >= end) return fail("the pixels end early");
        const std::uint8_t op = *in++;
        int run = 1;
        // Compared first, because their top two bits are also those of OpRun.
        if (op == OpRgb || op == OpRgba) {
            const std::size_t need = op == OpRgb ? 3 : 4;
            if (std::size_t(end - in) < need) return fail("the pixels end early");
            p.R = in[0];
            p.G = in[1];
            p.B = in[2];
            if (op == OpRgba) p.A = in[3];
            in += need;
        } else if ((op & Mask2) == OpIndex) {
            p = index[op];
        } else if ((op & Mask2) == OpDiff) {
            p.R = std::uint8_t(p.R + ((op >> 4) & 3) - 2);
            p.G = std::uint8_t(p.G + ((op >> 2) & 3) - 2);
            p.B = std::uint8_t(p.B + (op & 3) - 2);
        } else if ((op & Mask2) == OpLuma) {
            if (in >= end) return fail("the pixels end early");
            const std::uint8_t second = *in++;
            const int dg = (op & 0x3f) - 32;
            p.R = std::uint8_t(p.R + dg - 8 + ((second >> 4) & 0x0f));
            p.G = std::uint8_t(p.G + dg);
            p.B = std::uint8_t(p.B + dg - 8 + (second & 0x0f));
        } else {
            run = (op & 0x3f) + 1;
        }
        index[IndexOf(p)] = p;
        // i is below count here, so the subtraction can't wrap; the test comes before the writes
        // that a long run would carry past the buffer.
        if (std::size_t(run) > count - i) return fail("a run reaches past the picture");
        for (int k = 0; k < run; ++k, ++i, out += 4) {
            out[0] = p.R;
            out[1] = p.G;
            out[2] = p.B;
            out[3] = p.A;
        }
    }
    // The loop ends with the last pixel, so left-over bytes have to be looked for here.
    if (in != end) return fail("there are bytes after the pixels");
    return {std::move(picture), {}};
}

}  // namespace engine
