#include "game/art/ArtLibrary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/SpriteCatalog.h"
#include "game/art/AppleLook.h"
#include "game/art/BackgroundArt.h"
#include "game/art/TargetBreaker.h"
#include "game/art/TargetLook.h"

namespace {

using art::ArtLibrary;
using engine::SpriteRef;

// Painting every sprite is the costly part, so all tests share one library, with room
// to keep every picture once painted.
const ArtLibrary& Library() {
    static const ArtLibrary library(size_t(1) << 30);
    return library;
}

int Alpha(const engine::Image& img, int x, int y) { return img.At(x, y)[3]; }

// Per cell of a grid: mean colour (weighted by coverage), mean alpha and the spread of
// brightness (texture). A small picture of the picture that tells rings from planks.
std::vector<float> Signature(const engine::Image& img, int cellsX, int cellsY) {
    std::vector<float> sig;
    for (int cy = 0; cy < cellsY; ++cy) {
        for (int cx = 0; cx < cellsX; ++cx) {
            float acc[4] = {0, 0, 0, 0}, luma = 0.0f, luma2 = 0.0f;
            int x0 = cx * img.width / cellsX, x1 = (cx + 1) * img.width / cellsX;
            int y0 = cy * img.height / cellsY, y1 = (cy + 1) * img.height / cellsY;
            for (int y = y0; y < y1; ++y) {
                for (int x = x0; x < x1; ++x) {
                    const std::uint8_t* p = img.At(x, y);
                    float a = p[3] / 255.0f;
                    for (int c = 0; c < 3; ++c) acc[c] += p[c] * a;
                    acc[3] += p[3];
                    float l = a * (0.3f * p[0] + 0.59f * p[1] + 0.11f * p[2]);
                    luma += l;
                    luma2 += l * l;
                }
            }
            float n = float((x1 - x0) * (y1 - y0));
            for (float v : acc) sig.push_back(v / n);
            float mean = luma / n;
            sig.push_back(2.0f * std::sqrt(std::max(0.0f, luma2 / n - mean * mean)));
        }
    }
    return sig;
}

float Distance(const std::vector<float>& a, const std::vector<float>& b) {
    float sum = 0.0f;
    for (size_t i = 0; i < a.size(); ++i) sum += std::fabs(a[i] - b[i]);
    return sum / float(a.size());
}

// Smallest signature distance over all pairs, and the pair that has it.
float ClosestPair(const std::vector<std::vector<float>>& sigs, int& first, int& second) {
    float best = 1e9f;
    for (size_t i = 0; i < sigs.size(); ++i) {
        for (size_t j = i + 1; j < sigs.size(); ++j) {
            float d = Distance(sigs[i], sigs[j]);
            if (d < best) {
                best = d;
                first = int(i);
                second = int(j);
            }
        }
    }
    return best;
}

std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> parts(1);
    for (char ch : s) {
        if (ch == sep) {
            parts.emplace_back();
        } else {
            parts.back() += ch;
        }
    }
    return parts;
}

TEST(ArtLibrary, FindsSpritesByNameAtWorldScale) {
    const ArtLibrary& art = Library();
    SpriteRef knife = art.Find("knife_0");
    ASSERT_NE(knife, nullptr);
    EXPECT_EQ(knife->name, "knife_0");
    EXPECT_FLOAT_EQ(knife->pixelsPerUnit, 128.0f);
    EXPECT_NEAR(knife->WorldSize().y, 1.5f, 1e-4f);
    EXPECT_EQ(knife->pivot, (engine::Vec2{0.5f, 0.5f}));
    EXPECT_EQ(art.Find("knife_140"), nullptr);
    EXPECT_EQ(art.Find(""), nullptr);
    EXPECT_EQ(art.Names().size(), art.Size());
}

TEST(ArtLibrary, EveryRequiredSpriteExistsWithItsSize) {
    struct Expect {
        std::string name;
        int width, height;
    };
    std::vector<Expect> expected = {
        {"apple", 96, 96},       {"apple_shadow", 96, 96}, {"apple_half_left", 48, 96}, {"apple_half_right", 48, 96},
        {"coin", 80, 80},        {"coin_shadow", 80, 80},  {"spark", 128, 128},         {"hit_target", 128, 128},
        {"bg", 360, 640},
    };
    for (int id = 0; id < ArtLibrary::kKnifeCount; ++id) {
        expected.push_back({"knife_" + std::to_string(id), 40, 192});
        expected.push_back({"knife_shadow_" + std::to_string(id), 40, 192});
    }
    for (int skin = 0; skin < ArtLibrary::kSkinCount; ++skin) {
        expected.push_back({"target_" + std::to_string(skin), 512, 512});
        expected.push_back({std::to_string(skin) + "_shadow", 256, 256});  // soft: half density
    }
    for (const Expect& e : expected) {
        SpriteRef s = Library().Find(e.name);
        ASSERT_NE(s, nullptr) << e.name;
        EXPECT_EQ(s->width, e.width) << e.name;
        EXPECT_EQ(s->height, e.height) << e.name;
    }
    // The background is exactly the visible world.
    engine::Vec2 world = Library().Find("bg")->WorldSize();
    EXPECT_FLOAT_EQ(world.x, 5.625f);
    EXPECT_FLOAT_EQ(world.y, 10.0f);
}

TEST(ArtLibrary, NoSpriteIsBlankAndPicturesHaveSolidParts) {
    for (const std::string& name : Library().Names()) {
        SpriteRef sprite = Library().Find(name);
        std::shared_ptr<const engine::Image> pixels = sprite->Pixels();
        const engine::Image& img = *pixels;
        // The size declared before painting is the size painted.
        ASSERT_EQ(img.width, sprite->width) << name;
        ASSERT_EQ(img.height, sprite->height) << name;
        ASSERT_EQ(img.rgba.size(), size_t(img.width) * img.height * 4) << name;
        int visible = 0, solid = 0;
        for (size_t i = 3; i < img.rgba.size(); i += 4) {
            visible += img.rgba[i] > 0;
            solid += img.rgba[i] > 200;
        }
        EXPECT_GT(visible, 0) << name << " is blank";
        bool shadow = name.find("shadow") != std::string::npos;
        if (!shadow) {
            EXPECT_GT(solid, 0) << name << " has nothing opaque";
        }
    }
}

TEST(ArtLibrary, RoundSpritesHaveClearCornersSolidCentresAndSoftEdges) {
    std::vector<std::string> round = {"apple", "coin"};
    for (int skin = 0; skin < ArtLibrary::kSkinCount; ++skin) round.push_back(ArtLibrary::TargetName(skin));
    for (const std::string& name : round) {
        std::shared_ptr<const engine::Image> pixels = Library().Find(name)->Pixels();
        const engine::Image& img = *pixels;
        int w = img.width, h = img.height;
        for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}}) {
            EXPECT_EQ(Alpha(img, x, y), 0) << name << " corner " << x << "," << y;
        }
        EXPECT_EQ(Alpha(img, w / 2, h / 2 + 2), 255) << name << " centre";
        // Walking in from the left edge along the middle row, the first visible pixels
        // must fade in rather than jump straight to opaque.
        int partial = 0;
        for (int row : {h / 2 - 7, h / 2 + 9}) {
            for (int x = 0; x < w / 2; ++x) {
                int a = Alpha(img, x, row);
                if (a == 255) break;
                partial += a > 0;
            }
        }
        EXPECT_GT(partial, 0) << name << " has a hard edge";
    }
}

TEST(ArtLibrary, ShadowsAreDarkTranslucentSilhouettes) {
    std::vector<std::pair<std::string, std::string>> pairs = {{"apple", "apple_shadow"}, {"coin", "coin_shadow"}};
    for (int id = 0; id < ArtLibrary::kKnifeCount; id += 7) pairs.push_back({ArtLibrary::KnifeName(id), ArtLibrary::KnifeShadowName(id)});
    for (int skin = 0; skin < ArtLibrary::kSkinCount; ++skin) pairs.push_back({ArtLibrary::TargetName(skin), ArtLibrary::TargetShadowName(skin)});
    for (const auto& [pictureName, shadowName] : pairs) {
        // A shadow may be painted at a lower density, but it covers its picture exactly.
        SpriteRef pictureSprite = Library().Find(pictureName), shadowSprite = Library().Find(shadowName);
        EXPECT_FLOAT_EQ(shadowSprite->WorldSize().x, pictureSprite->WorldSize().x) << shadowName;
        EXPECT_FLOAT_EQ(shadowSprite->WorldSize().y, pictureSprite->WorldSize().y) << shadowName;
        std::shared_ptr<const engine::Image> shadowPixels = shadowSprite->Pixels();
        const engine::Image& shadow = *shadowPixels;
        ASSERT_GT(shadow.width, 0) << shadowName;
        int maxAlpha = 0, brightest = 0;
        for (size_t i = 0; i < shadow.rgba.size(); i += 4) {
            maxAlpha = std::max<int>(maxAlpha, shadow.rgba[i + 3]);
            if (shadow.rgba[i + 3] > 0) brightest = std::max<int>(brightest, std::max({shadow.rgba[i], shadow.rgba[i + 1], shadow.rgba[i + 2]}));
        }
        EXPECT_GT(maxAlpha, 60) << shadowName;
        EXPECT_LT(maxAlpha, 200) << shadowName << " should let the ground show through";
        EXPECT_LT(brightest, 40) << shadowName << " should be dark";
        // Where the picture is solid the shadow is there too.
        EXPECT_GT(Alpha(shadow, shadow.width / 2, shadow.height / 2 + 2), 0) << shadowName;
    }
}

TEST(ArtLibrary, TargetSkinsDifferPairwise) {
    std::vector<std::vector<float>> sigs;
    for (int skin = 0; skin < ArtLibrary::kSkinCount; ++skin) sigs.push_back(Signature(*Library().Find(ArtLibrary::TargetName(skin))->Pixels(), 12, 12));
    int a = 0, b = 0;
    float closest = ClosestPair(sigs, a, b);
    EXPECT_GT(closest, 10.0f) << "skins " << a << " and " << b << " look alike";
}

TEST(ArtLibrary, KnivesDifferPairwise) {
    std::vector<std::vector<float>> sigs;
    for (const SpriteRef& knife : Library().KnifeSprites()) sigs.push_back(Signature(*knife->Pixels(), 4, 24));
    int a = 0, b = 0;
    float closest = ClosestPair(sigs, a, b);
    EXPECT_GT(closest, 4.0f) << "knives " << a << " and " << b << " look alike";
}

TEST(ArtLibrary, SpriteListsMatchTheContentNamingRules) {
    const ArtLibrary& art = Library();
    ASSERT_EQ(art.KnifeSprites().size(), size_t(ArtLibrary::kKnifeCount));
    ASSERT_EQ(art.KnifeShadowSprites().size(), size_t(ArtLibrary::kKnifeCount));
    for (int id = 0; id < ArtLibrary::kKnifeCount; ++id) {
        const std::string& knife = art.KnifeSprites()[id]->name;
        EXPECT_EQ(knife, "knife_" + std::to_string(id));
        // A knife table names "knife_12"; its shop shadow is "knife" + "_shadow_" + "12".
        std::vector<std::string> parts = Split(knife, '_');
        ASSERT_EQ(parts.size(), 2u);
        EXPECT_EQ(art.KnifeShadowSprites()[id]->name, parts[0] + "_shadow_" + parts[1]);
    }
    // Boss shadows are matched to skins by the number before the first "_".
    ASSERT_EQ(art.BossShadowSprites().size(), size_t(ArtLibrary::kSkinCount));
    for (int skin = 0; skin < ArtLibrary::kSkinCount; ++skin) {
        int matches = 0;
        for (const SpriteRef& shadow : art.BossShadowSprites()) matches += Split(shadow->name, '_')[0] == std::to_string(skin);
        EXPECT_EQ(matches, 1) << "skin " << skin;
    }
}

// A break's pieces are cut from the half-size copy the skin keeps, not from a new paint of
// the skin (painting one takes many times its size in memory), and they can go and come
// back the same.
TEST(ArtLibrary, PiecesAreCutFromTheKeptHalfSizeSkin) {
    ArtLibrary art;
    engine::SpriteCatalog catalog;
    for (const std::string& name : art.Names()) catalog.Add(art.Find(name));
    SpriteRef piece = art.Find(ArtLibrary::PieceName(3, 2, 1));
    ASSERT_NE(piece, nullptr);
    art.Find(ArtLibrary::TargetName(3))->Pixels();
    const std::uint64_t afterSkin = art.cache().paintCount();
    std::shared_ptr<const engine::Image> first = piece->Pixels();
    EXPECT_EQ(art.cache().paintCount(), afterSkin + 1) << "only the pieces were painted";
    const std::vector<std::uint8_t> pixels = first->rgba;
    first.reset();
    ArtLibrary::ReleasePieces(catalog, 3);
    EXPECT_EQ(piece->Pixels()->rgba, pixels);
    EXPECT_EQ(art.cache().paintCount(), afterSkin + 2) << "painted again from the kept copy";
}

// Putting a pattern's pieces back where they came from must rebuild the half-size skin:
// the pieces share their cut lines exactly, so nothing is lost or doubled along a crack.
TEST(ArtLibrary, BreakPiecesTileTheirSkin) {
    for (int skin : {0, 21, 32}) {
        std::shared_ptr<const engine::Image> wholePixels = Library().Find(ArtLibrary::TargetName(skin))->Pixels();
        const engine::Image& whole = *wholePixels;
        for (int n = 1; n <= ArtLibrary::kBreakAnimationCount; ++n) {
            const art::BreakPattern& pattern = art::TargetBreaker::Pattern(n);
            ASSERT_EQ(pattern.pieces.size(), size_t(n + 1));
            std::vector<float> alpha(256 * 256, 0.0f);
            for (size_t k = 0; k < pattern.pieces.size(); ++k) {
                SpriteRef piece = Library().Find(ArtLibrary::PieceName(skin, n, int(k)));
                ASSERT_NE(piece, nullptr) << ArtLibrary::PieceName(skin, n, int(k));
                EXPECT_FLOAT_EQ(piece->pixelsPerUnit, 64.0f);
                const art::BreakPiece& info = pattern.pieces[k];
                std::shared_ptr<const engine::Image> pieceImage = piece->Pixels();
                ASSERT_EQ(pieceImage->width, info.boxWidth);
                for (int y = 0; y < info.boxHeight; ++y) {
                    for (int x = 0; x < info.boxWidth; ++x) alpha[(info.boxY + y) * 256 + info.boxX + x] += Alpha(*pieceImage, x, y) / 255.0f;
                }
            }
            float worst = 0.0f;
            for (int y = 0; y < 256; ++y) {
                for (int x = 0; x < 256; ++x) {
                    float expected = (Alpha(whole, 2 * x, 2 * y) + Alpha(whole, 2 * x + 1, 2 * y) + Alpha(whole, 2 * x, 2 * y + 1) +
                                      Alpha(whole, 2 * x + 1, 2 * y + 1)) / (4.0f * 255.0f);
                    worst = std::max(worst, std::fabs(alpha[y * 256 + x] - expected));
                }
            }
            EXPECT_LT(worst, 0.02f) << "skin " << skin << " pattern " << n;
        }
    }
}

}  // namespace

namespace {

// How much two blades differ in silhouette: the share of their joint outline that only
// one covers, over the blade half of the picture (grips are alike by nature).
float BladeDifference(const engine::Image& a, const engine::Image& b) {
    int both = 0, either = 0;
    for (int y = 0; y < a.height * 55 / 100; ++y)
        for (int x = 0; x < a.width; ++x) {
            bool inA = a.At(x, y)[3] > 40, inB = b.At(x, y)[3] > 40;
            both += inA && inB;
            either += inA || inB;
        }
    return either == 0 ? 0.0f : 1.0f - float(both) / float(either);
}

// A locked tile shows only the knife's silhouette, so among knives that can share a shop
// page (ids fewer than 16 apart) no two silhouettes may be alike.
TEST(ArtLibrary, SilhouettesThatCanShareAShopPageDiffer) {
    const auto& shadows = Library().KnifeShadowSprites();
    constexpr size_t kPage = 16;
    float closest = 1;
    int a = 0, b = 0;
    for (size_t i = 0; i < shadows.size(); ++i)
        for (size_t j = i + 1; j < std::min(shadows.size(), i + kPage); ++j) {
            float d = BladeDifference(*shadows[i]->Pixels(), *shadows[j]->Pixels());
            if (d < closest) {
                closest = d;
                a = int(i);
                b = int(j);
            }
        }
    // Two blades of one shape differ by well under 0.03 when only their lengths vary a little.
    EXPECT_GT(closest, 0.03f) << "knives " << a << " and " << b << " have alike silhouettes";
}

// The backdrop is painted in bands to save memory; the bands must join into exactly the
// picture painted whole (a band offset by a row would show as a seam of grain).
TEST(BackgroundArt, BandsMakeThePictureExactlyAsWhole) {
    engine::Image whole = art::BackgroundArt::Paint().ToImage();
    engine::Image banded = art::BackgroundArt::PaintImage();
    ASSERT_EQ(banded.width, whole.width);
    ASSERT_EQ(banded.height, whole.height);
    EXPECT_TRUE(banded.rgba == whole.rgba);
}

}  // namespace
