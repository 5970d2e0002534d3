// Paints the page's icon from the game's own art: the first target skin on the page's
// dark ground with the first knife stuck in it from below, 512 x 512, written as raw RGBA
// to the file named on the command line (web/stamp.py makes the PNGs of every size).
// NOTE: a stand-in for `whirlwood-content icons DIR`; once the build has that command,
// stamp.py copies its icons instead and this goes.
#include <cstdio>
#include <memory>

#include "engine/Image.h"
#include "game/art/ArtLibrary.h"

namespace {

constexpr int kSize = 512;
constexpr std::uint8_t kGround[3] = {0x1b, 0x14, 0x10};  // the page's background colour

// `src` over `out`, scaled by `scale` with its top-left corner at (left, top).
void Over(engine::Image& out, const engine::Image& src, float left, float top, float scale) {
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            const int sx = int((float(x) - left) / scale), sy = int((float(y) - top) / scale);
            if (sx < 0 || sy < 0 || sx >= src.width || sy >= src.height) continue;
            const std::uint8_t* s = src.At(sx, sy);
            std::uint8_t* d = out.At(x, y);
            const int a = s[3];
            for (int c = 0; c < 3; ++c) d[c] = std::uint8_t((s[c] * a + d[c] * (255 - a)) / 255);
        }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: whirlwood-icon-art OUT.rgba\n");
        return 2;
    }
    art::ArtLibrary library;
    std::shared_ptr<const engine::Image> target = library.Find(art::ArtLibrary::TargetName(0))->Pixels();
    std::shared_ptr<const engine::Image> knife = library.Find(art::ArtLibrary::KnifeName(0))->Pixels();
    if (!target || !knife) {
        std::fprintf(stderr, "whirlwood-icon-art: the target or knife art is missing\n");
        return 1;
    }
    engine::Image icon(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            std::uint8_t* p = icon.At(x, y);
            p[0] = kGround[0], p[1] = kGround[1], p[2] = kGround[2], p[3] = 255;
        }
    const float targetScale = 400.0f / float(target->width);
    Over(icon, *target, (kSize - target->width * targetScale) / 2, 36, targetScale);
    // The knife, tip up, its blade in the log's lower half.
    const float knifeScale = 1.25f;
    Over(icon, *knife, (kSize - knife->width * knifeScale) / 2, 250, knifeScale);
    std::FILE* out = std::fopen(argv[1], "wb");
    if (!out || std::fwrite(icon.rgba.data(), 1, icon.rgba.size(), out) != icon.rgba.size() || std::fclose(out) != 0) {
        std::fprintf(stderr, "whirlwood-icon-art: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
