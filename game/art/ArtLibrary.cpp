/*
 * Registers the game's sprites by name and supplies the code that paints them on demand. The
 * constructor declares names, sizes and densities through the Shapes functions and hands the cache
 * one paint job per group, so a lookup works before anything is painted. When a job runs, the
 * matching Build function makes the pictures in the same order as the shapes. Break pieces are cut
 * from the half-size skin sprite, so a piece job can cause its skin's job to run first. The static
 * helpers find pieces again by rebuilding their names.
 */
#include "game/art/ArtLibrary.h"

#include <algorithm>
#include <memory>

#include "game/art/BackgroundArt.h"
#include "game/art/Canvas.h"
#include "game/art/EffectArt.h"
#include "game/art/KnifeDesign.h"
#include "game/art/KnifePainter.h"
#include "game/art/NoiseField.h"
#include "game/art/PickupArt.h"
#include "game/art/SkinKit.h"
#include "game/art/TargetBreaker.h"
#include "game/art/TargetSkins.h"

namespace art {
namespace {
// A target's shadow is painted at half its skin's size (see TargetSkins::Shadow).
constexpr int kShadowSizePx = SkinKit::kSizePx / 2;
// Half the pixels at half the density keep the world size: a 512 px skin at 128 per unit and its
// 256 px shadow at 64 per unit both span 4 units.
constexpr float kShadowPixelsPerUnit = ArtLibrary::kPixelsPerUnit / 2;
// Break pieces, and the half-size copy they are cut from, are at the pieces' density.
constexpr float kPiecePixelsPerUnit = ArtLibrary::kPixelsPerUnit / float(TargetBreaker::kPieceScale);
}  // namespace

// Declares 343 groups: 40 skins with 4 break animations apiece (200), 140 knives, and one group
// each for pickups, effects and background.
ArtLibrary::ArtLibrary(size_t budgetBytes) : cache_(std::make_unique<engine::SpriteCache>(budgetBytes)) {
    // What painters share (the noise field, the break patterns) is made here, once, so it
    // exists before any paint on the cache's worker and outlives it.
    NoiseField::Shared();
    for (int skin = 0; skin < kSkinCount; ++skin) {
        AddGroup(SkinShapes(skin), [skin](std::vector<Built>& out) { BuildSkin(skin, out); });
        // The skin's group must be added before this lookup, or the piece jobs would capture a
        // null sprite.
        engine::SpriteRef half = Find(HalfSkinName(skin));
        for (int animation = 1; animation <= kBreakAnimationCount; ++animation) {
            AddGroup(PieceShapes(skin, animation),
                     [half, skin, animation](std::vector<Built>& out) { BuildPieces(half, skin, animation, out); });
        }
    }
    for (int id = 0; id < kKnifeCount; ++id) {
        // The range is half open, so id to id + 1 paints a single knife with its shadow, matching
        // the two shapes declared for the group.
        AddGroup(KnifeShapes(id), [id](std::vector<Built>& out) { BuildKnives(id, id + 1, out); });
    }
    AddGroup(PickupShapes(), BuildPickups);
    AddGroup(EffectShapes(), BuildEffects);
    AddGroup(BackgroundShapes(), BuildBackground);
    // Filled in id order after the groups exist, so an index into these lists is the knife id or
    // the skin number.
    for (int id = 0; id < kKnifeCount; ++id) {
        knives_.push_back(Find(KnifeName(id)));
        knifeShadows_.push_back(Find(KnifeShadowName(id)));
    }
    for (int skin = 0; skin < kSkinCount; ++skin) bossShadows_.push_back(Find(TargetShadowName(skin)));
}

engine::SpriteRef ArtLibrary::Find(std::string_view name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : it->second;
}

std::vector<std::string> ArtLibrary::Names() const {
    std::vector<std::string> names;
    names.reserve(sprites_.size());
    for (const auto& [name, sprite] : sprites_) names.push_back(name);
    // The map is unordered, so sorting is what makes the result the same from run to run.
    std::sort(names.begin(), names.end());
    return names;
}

std::string ArtLibrary::KnifeName(int id) { return "knife_" + std::to_string(id); }
std::string ArtLibrary::KnifeShadowName(int id) { return "knife_shadow_" + std::to_string(id); }
std::string ArtLibrary::TargetName(int skin) { return "target_" + std::to_string(skin); }
// Unlike the other names, the number comes first, because shadows are matched to skins by the
// digits before the underscore.
std::string ArtLibrary::TargetShadowName(int skin) { return std::to_string(skin) + "_shadow"; }
std::string ArtLibrary::HalfSkinName(int skin) { return "target_" + std::to_string(skin) + "_half"; }

void ArtLibrary::PrefetchPieces(const engine::SpriteCatalog& sprites, int skin) {
    // Asking for piece 0 is enough, since the pieces of one animation form a group and are painted
    // together. A catalog without that piece is skipped.
    for (int animation = 1; animation <= kBreakAnimationCount; ++animation)
        if (engine::SpriteRef piece = sprites.Find(PieceName(skin, animation, 0))) piece->Prefetch();
}

void ArtLibrary::ReleasePieces(const engine::SpriteCatalog& sprites, int skin) {
    for (int animation = 1; animation <= kBreakAnimationCount; ++animation) {
        // Has no piece count to go by: it stops at the first missing name, so pieces must be
        // numbered from 0 without gaps, as PieceShapes does.
        for (int k = 0;; ++k) {
            engine::SpriteRef piece = sprites.Find(PieceName(skin, animation, k));
            if (!piece) break;
            piece->ReleasePixels();
        }
    }
}

std::string ArtLibrary::PieceName(int skin, int animation, int piece) {
    return "target_" + std::to_string(skin) + "_piece_" + std::to_string(animation) + "_" + std::to_string(piece);
}

// Wraps the job so that the cache receives bare images. The names and densities in Built are
// dropped here and those in the shapes count, so a job that emits its pictures in another order
// would put them under the wrong names.
void ArtLibrary::AddGroup(const std::vector<engine::SpriteCache::Shape>& shapes, Job job) {
    auto paint = [job = std::move(job)] {
        std::vector<Built> built;
        job(built);
        std::vector<engine::Image> images;
        for (Built& b : built) images.push_back(std::move(b.image));
        return images;
    };
    for (engine::SpriteRef& sprite : cache_->AddGroup(shapes, std::move(paint))) {
        std::string name = sprite->name;
        // Adding a name a second time would replace the earlier entry in the map.
        sprites_[std::move(name)] = std::move(sprite);
    }
}

std::vector<engine::SpriteCache::Shape> ArtLibrary::KnifeShapes(int id) {
    return {{KnifeName(id), KnifePainter::kWidthPx, KnifePainter::kHeightPx, kPixelsPerUnit},
            {KnifeShadowName(id), KnifePainter::kWidthPx, KnifePainter::kHeightPx, kPixelsPerUnit}};
}

std::vector<engine::SpriteCache::Shape> ArtLibrary::SkinShapes(int skin) {
    const int half = SkinKit::kSizePx / TargetBreaker::kPieceScale;
    return {{TargetName(skin), SkinKit::kSizePx, SkinKit::kSizePx, kPixelsPerUnit},
            {TargetShadowName(skin), kShadowSizePx, kShadowSizePx, kShadowPixelsPerUnit},
            {HalfSkinName(skin), half, half, kPiecePixelsPerUnit}};
}

// Sizes come from the break pattern's boxes, so they are known before any cut. The pattern depends
// on the animation alone, which gives all skins the same piece count for a given animation.
std::vector<engine::SpriteCache::Shape> ArtLibrary::PieceShapes(int skin, int animation) {
    std::vector<engine::SpriteCache::Shape> shapes;
    const std::vector<BreakPiece>& pieces = TargetBreaker::Pattern(animation).pieces;
    for (size_t k = 0; k < pieces.size(); ++k) {
        shapes.push_back({PieceName(skin, animation, int(k)), pieces[k].boxWidth, pieces[k].boxHeight, kPiecePixelsPerUnit});
    }
    return shapes;
}

std::vector<engine::SpriteCache::Shape> ArtLibrary::PickupShapes() {
    const int apple = PickupArt::kAppleSizePx, coin = PickupArt::kCoinSizePx;
    return {{"apple", apple, apple, kPixelsPerUnit},           {"apple_shadow", apple, apple, kPixelsPerUnit},
            {"apple_half_left", apple / 2, apple, kPixelsPerUnit}, {"apple_half_right", apple / 2, apple, kPixelsPerUnit},
            {"coin", coin, coin, kPixelsPerUnit},              {"coin_shadow", coin, coin, kPixelsPerUnit}};
}

std::vector<engine::SpriteCache::Shape> ArtLibrary::EffectShapes() {
    return {{"spark", EffectArt::kSizePx, EffectArt::kSizePx, kPixelsPerUnit},
            {"hit_target", EffectArt::kSizePx, EffectArt::kSizePx, kPixelsPerUnit}};
}

std::vector<engine::SpriteCache::Shape> ArtLibrary::BackgroundShapes() {
    return {{"bg", BackgroundArt::kWidthPx, BackgroundArt::kHeightPx, BackgroundArt::kPixelsPerUnit}};
}

// Paints ids first to last - 1, each knife followed by its shadow, which is derived from the
// canvas just rendered.
void ArtLibrary::BuildKnives(int first, int last, std::vector<Built>& out) {
    for (int id = first; id < last; ++id) {
        Canvas knife = KnifePainter::Render(KnifeDesign::ForId(id));
        out.push_back({KnifeName(id), knife.ToImage(), kPixelsPerUnit});
        out.push_back({KnifeShadowName(id), KnifePainter::Shadow(knife).ToImage(), kPixelsPerUnit});
    }
}

void ArtLibrary::BuildSkin(int skin, std::vector<Built>& out) {
    // The float canvas is four times its picture: it is painted a band at a time, and the
    // rest is made from the picture.
    engine::Image picture = TargetSkins::PaintInBands(skin);
    engine::Image half = TargetBreaker::HalfSkin(picture);
    // Made from the half-size copy, which already has the shadow's resolution. Both derived
    // pictures must be finished before the moves below empty their sources.
    engine::Image shadow = TargetSkins::Shadow(half);
    out.push_back({TargetName(skin), std::move(picture), kPixelsPerUnit});
    out.push_back({TargetShadowName(skin), std::move(shadow), kShadowPixelsPerUnit});
    out.push_back({HalfSkinName(skin), std::move(half), kPiecePixelsPerUnit});
}

// Runs when a piece is first needed, not at construction. The shared pointer keeps the half-size
// pixels alive through the cut, even if the cache lets go of them meanwhile.
void ArtLibrary::BuildPieces(const engine::SpriteRef& halfSkin, int skin, int animation, std::vector<Built>& out) {
    // From the kept half-size copy (painting the skin again only if it was let go).
    std::shared_ptr<const engine::Image> half = halfSkin->Pixels();
    std::vector<engine::Image> pieces = TargetBreaker::Cut(*half, TargetBreaker::Pattern(animation));
    // Cut's results are numbered by position, so they must follow the pattern's piece order that
    // PieceShapes declared.
    for (size_t k = 0; k < pieces.size(); ++k) {
        out.push_back({PieceName(skin, animation, int(k)), std::move(pieces[k]), kPiecePixelsPerUnit});
    }
}

// The apple canvas is painted once and reused for its shadow and both halves, so the halves match
// the whole fruit. The push order follows PickupShapes.
void ArtLibrary::BuildPickups(std::vector<Built>& out) {
    Canvas apple = PickupArt::Apple();
    out.push_back({"apple", apple.ToImage(), kPixelsPerUnit});
    out.push_back({"apple_shadow", PickupArt::Shadow(apple).ToImage(), kPixelsPerUnit});
    out.push_back({"apple_half_left", PickupArt::AppleHalf(apple, true).ToImage(), kPixelsPerUnit});
    out.push_back({"apple_half_right", PickupArt::AppleHalf(apple, false).ToImage(), kPixelsPerUnit});
    Canvas coin = PickupArt::Coin();
    out.push_back({"coin", coin.ToImage(), kPixelsPerUnit});
    out.push_back({"coin_shadow", PickupArt::Shadow(coin).ToImage(), kPixelsPerUnit});
}

void ArtLibrary::BuildEffects(std::vector<Built>& out) {
    out.push_back({"spark", EffectArt::Spark().ToImage(), kPixelsPerUnit});
    out.push_back({"hit_target", EffectArt::HitTarget().ToImage(), kPixelsPerUnit});
}

void ArtLibrary::BuildBackground(std::vector<Built>& out) {
    // Uses the background's own density: 360 x 640 px at 64 per unit gives 5.625 x 10 units.
    out.push_back({"bg", BackgroundArt::PaintImage(), BackgroundArt::kPixelsPerUnit});
}

}  // namespace art
