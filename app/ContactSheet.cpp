/*
 * Paints the sprites into an RGB buffer in memory, turns the buffer into BMP bytes and saves them
 * in one write. Write only chooses the sprites and the column count; WriteBmp does the rest,
 * sizing the sheet first because each later drawing step computes its pixels from that layout. The
 * helpers share one Sheet, whose Set clips, so DrawSprite and DrawLabel can work in plain sheet
 * coordinates.
 */
#include "app/ContactSheet.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "backend/NativeFileStore.h"
#include "engine/Image.h"
#include "game/art/ArtLibrary.h"

namespace {

// Strip under each cell: 2 pixels of space, a glyph 5 pixels high, 2 pixels left over.
constexpr int kLabelPx = 9;
// Write repeats this 6 as a literal when it counts columns, so the two change together.
constexpr int kGapPx = 6;

// 3 x 5 glyphs, rows top to bottom, three bits each (left bit first).
std::uint16_t Glyph(char ch) {
    static const std::uint16_t kDigits[10] = {
        0b111101101101111, 0b010110010010111, 0b111001111100111, 0b111001111001111, 0b101101111001001,
        0b111100111001111, 0b111100111101111, 0b111001001001001, 0b111101111101111, 0b111101111001111};
    static const std::uint16_t kLetters[26] = {
        0b010101111101101, 0b110101110101110, 0b011100100100011, 0b110101101101110, 0b111100110100111,
        0b111100110100100, 0b011100101101011, 0b101101111101101, 0b111010010010111, 0b001001001101010,
        0b101101110101101, 0b100100100100111, 0b101111111101101, 0b110101101101101, 0b010101101101010,
        0b110101110100100, 0b010101101110011, 0b110101110101101, 0b011100010001110, 0b111010010010010,
        0b101101101101111, 0b101101101101010, 0b101101111111101, 0b101101010101101, 0b101101010010010,
        0b111001010100111};
    if (ch >= '0' && ch <= '9') return kDigits[ch - '0'];
    if (ch >= 'a' && ch <= 'z') return kLetters[ch - 'a'];
    if (ch >= 'A' && ch <= 'Z') return kLetters[ch - 'A'];
    if (ch == '_') return 0b000000000000111;
    // A character without a glyph stays blank, but DrawLabel still advances past it.
    return 0;
}

// Pixels are stored row by row from the top, three bytes each; rgb must hold width * height * 3
// bytes before Set is called.
struct Sheet {
    int width, height;
    std::vector<std::uint8_t> rgb;
    void Set(int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        if (x < 0 || y < 0 || x >= width || y >= height) return;
        std::uint8_t* p = &rgb[(size_t(y) * width + x) * 3];
        p[0] = r;
        p[1] = g;
        p[2] = b;
    }
};

// Each character takes 4 pixels, 3 of glyph and 1 of space, and the text is cut where the next one
// would not fit: 64 pixels hold 16 characters.
void DrawLabel(Sheet& s, int x, int y, const std::string& text, int maxWidth) {
    for (size_t i = 0; i < text.size() && int(i + 1) * 4 <= maxWidth; ++i) {
        std::uint16_t g = Glyph(text[i]);
        for (int row = 0; row < 5; ++row) {
            for (int col = 0; col < 3; ++col) {
                // Bit 14 is the top left dot and bit 0 the bottom right; row 1, column 2 is bit 9.
                if (g & (1u << (14 - (row * 3 + col)))) s.Set(x + int(i) * 4 + col, y + row, 230, 230, 230);
            }
        }
    }
}

// Area-averaged sample of the sprite over the source footprint of one sheet pixel.
void DrawSprite(Sheet& s, const engine::Image& img, int x0, int y0, int cellPx) {
    // Capped at 1, so small sprites are not enlarged. A 200 x 100 sprite in a 64 pixel cell gets
    // 0.32 and becomes 64 x 32, centred 16 pixels down.
    float scale = std::min(1.0f, float(cellPx) / float(std::max(img.width, img.height)));
    int w = std::max(1, int(std::lround(img.width * scale))), h = std::max(1, int(std::lround(img.height * scale)));
    int ox = x0 + (cellPx - w) / 2, oy = y0 + (cellPx - h) / 2;
    float step = 1.0f / scale;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            int sx0 = int(x * step), sy0 = int(y * step);
            // At least one source column is taken, so n below is never 0. With a step of 3.125,
            // sheet column 1 averages source columns 3 to 5.
            int sx1 = std::min(img.width, std::max(sx0 + 1, int((x + 1) * step)));
            int sy1 = std::min(img.height, std::max(sy0 + 1, int((y + 1) * step)));
            float acc[4] = {0, 0, 0, 0};
            int n = 0;
            for (int yy = sy0; yy < sy1; ++yy) {
                for (int xx = sx0; xx < sx1; ++xx) {
                    const std::uint8_t* p = img.At(xx, yy);
                    float a = p[3] / 255.0f;
                    // Weighting by alpha keeps the hidden colour of transparent pixels out of the
                    // average.
                    acc[0] += p[0] * a;
                    acc[1] += p[1] * a;
                    acc[2] += p[2] * a;
                    acc[3] += a;
                    ++n;
                }
            }
            int px = ox + x, py = oy + y;
            bool light = ((px / 8) + (py / 8)) % 2 == 0;
            float bg = light ? 92.0f : 64.0f, a = acc[3] / float(n);
            // The sums already carry alpha, so only the background is scaled here: half the pixels
            // opaque at 200 over a background of 92 give 100 + 46 = 146.
            auto mixc = [&](float c) { return std::uint8_t(std::clamp(c / float(n) + bg * (1.0f - a), 0.0f, 255.0f)); };
            s.Set(px, py, mixc(acc[0]), mixc(acc[1]), mixc(acc[2]));
        }
    }
}

// Shifts put the lowest byte first whatever the machine's own byte order.
void PutU32(std::string& out, std::uint32_t v) {
    const char b[4] = {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char((v >> 24) & 0xFF)};
    out.append(b, 4);
}
void PutU16(std::string& out, std::uint16_t v) {
    const char b[2] = {char(v & 0xFF), char((v >> 8) & 0xFF)};
    out.append(b, 2);
}

}  // namespace

bool ContactSheet::WriteBmp(const std::vector<engine::SpriteRef>& sprites, int cellPx, int columns,
                            const std::string& path, std::string& error) {
    columns = std::max(1, columns);
    // An empty list still yields a sheet with one blank cell.
    int count = std::max<int>(1, int(sprites.size()));
    // Rounds up: 7 sprites in 3 columns need 3 rows.
    int rows = (count + columns - 1) / columns;
    int pitchX = cellPx + kGapPx, pitchY = cellPx + kLabelPx + kGapPx;
    Sheet s{columns * pitchX + kGapPx, rows * pitchY + kGapPx, {}};
    s.rgb.assign(size_t(s.width) * s.height * 3, 28);
    for (size_t i = 0; i < sprites.size(); ++i) {
        // A null sprite leaves its cell empty, and later sprites keep their places.
        if (!sprites[i]) continue;
        int cx = kGapPx + int(i) % columns * pitchX, cy = kGapPx + int(i) / columns * pitchY;
        if (std::shared_ptr<const engine::Image> pixels = sprites[i]->Pixels()) DrawSprite(s, *pixels, cx, cy, cellPx);
        DrawLabel(s, cx, cy + cellPx + 2, sprites[i]->name, cellPx);
    }

    std::string out;
    // BMP rows are padded to a multiple of 4 bytes: 101 pixels are 303 bytes, stored as 304.
    int rowBytes = (s.width * 3 + 3) / 4 * 4;
    std::uint32_t dataSize = std::uint32_t(rowBytes) * std::uint32_t(s.height);
    // 54 is the 14 byte file header plus the 40 byte info header, which is also where the pixels
    // start.
    out.reserve(54 + dataSize);
    out.append("BM", 2);
    PutU32(out, 54 + dataSize);
    PutU32(out, 0);
    PutU32(out, 54);
    PutU32(out, 40);
    PutU32(out, std::uint32_t(s.width));
    PutU32(out, std::uint32_t(s.height));
    PutU16(out, 1);
    PutU16(out, 24);
    PutU32(out, 0);
    PutU32(out, dataSize);
    PutU32(out, 2835);
    PutU32(out, 2835);
    PutU32(out, 0);
    PutU32(out, 0);
    // Reused for each row; the padding at its end is never written, so it stays zero.
    std::vector<char> line(rowBytes, 0);
    for (int y = s.height - 1; y >= 0; --y) {  // BMP rows run bottom to top, pixels as BGR
        for (int x = 0; x < s.width; ++x) {
            const std::uint8_t* p = &s.rgb[(size_t(y) * s.width + x) * 3];
            line[x * 3] = char(p[2]);
            line[x * 3 + 1] = char(p[1]);
            line[x * 3 + 2] = char(p[0]);
        }
        out.append(line.data(), size_t(rowBytes));
    }
    // Whole or not at all: half a sheet would pass for sprites that failed to paint.
    backend::NativeFileStore disk;
    return disk.WriteAtomic(path, out, &error);
}

bool ContactSheet::Write(const art::ArtLibrary& library, const std::string& path,
                         const std::vector<std::string>& names, int cellPx, std::string& error) {
    std::vector<engine::SpriteRef> chosen;
    for (const std::string& name : names.empty() ? library.Names() : names) {
        if (engine::SpriteRef s = library.Find(name)) chosen.push_back(s);
    }
    // With 64 pixel cells at most 29 fit in a row. The outer limit of 1 covers an empty choice and
    // a cell too wide for the sheet.
    int columns = std::max(1, std::min<int>(int(chosen.size()), 2048 / (cellPx + 6)));
    return WriteBmp(chosen, cellPx, columns, path, error);
}
