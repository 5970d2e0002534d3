#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Sprite.h"
#include "engine/SpriteCache.h"
#include "engine/SpriteCatalog.h"

namespace art {


// Every sprite of the game, drawn procedurally and looked up by name:
//   knife_<id>, knife_shadow_<id>          knives 0..139 (40 x 192, tip up)
//   target_<skin>, <skin>_shadow           target skins 0..39 (512 x 512; shadows at half size)
//   target_<skin>_piece_<n>_<k>            piece k of break animation n (1..4) of a skin
//   target_<skin>_half                     the skin at half size, never drawn: what its
//                                          pieces are cut from
//   apple, apple_half_left, apple_half_right, apple_shadow, coin, coin_shadow
//   spark, hit_target, bg
// Play-field sprites use kPixelsPerUnit (break pieces, cut at half size, half of it), so
// every sprite's world size is its picture's; all pivots are the image centre.
// Making the library paints nothing: every sprite's name and size are known at once, and
// its pixels are painted when first asked for (see engine/SpriteCache), together with the
// rest of its group: a skin with its shadow and half-size copy, the pieces of one break
// animation of a skin (cut from that copy, so they cost no new paint of the skin), a knife
// with its shadow, the pickups, the effects, the background. Make one library and share
// it; its sprites must not be used after it is gone.
class ArtLibrary {
public:
    static constexpr float kPixelsPerUnit = 128.0f;
    static constexpr int kKnifeCount = 140;
    static constexpr int kSkinCount = 40;
    static constexpr int kBreakAnimationCount = 4;  // animations "1".."4"

    explicit ArtLibrary(size_t budgetBytes = engine::SpriteCache::kDefaultBudgetBytes);

    // nullptr when no sprite has that name.
    engine::SpriteRef Find(std::string_view name) const;
    // Every sprite name, sorted.
    std::vector<std::string> Names() const;
    size_t Size() const { return sprites_.size(); }

    // knife_0 .. knife_139 in id order, and their shadows in the same order.
    const std::vector<engine::SpriteRef>& KnifeSprites() const { return knives_; }
    const std::vector<engine::SpriteRef>& KnifeShadowSprites() const { return knifeShadows_; }
    // 0_shadow .. 39_shadow in skin order (matched to skins by the number before "_").
    const std::vector<engine::SpriteRef>& BossShadowSprites() const { return bossShadows_; }

    // Paints pixels on demand; the UI art registers its sprites here too.
    engine::SpriteCache& cache() const { return *cache_; }

    static std::string KnifeName(int id);
    static std::string KnifeShadowName(int id);
    static std::string TargetName(int skin);
    static std::string TargetShadowName(int skin);
    static std::string PieceName(int skin, int animation, int piece);
    static std::string HalfSkinName(int skin);

    // Asks for every break piece of a skin ahead (a target of that skin is in play), or
    // lets go of the ones never drawn (its targets are gone): the pieces of the animation a
    // break picks are then ready, and the others do not linger.
    static void PrefetchPieces(const engine::SpriteCatalog& sprites, int skin);
    static void ReleasePieces(const engine::SpriteCatalog& sprites, int skin);

private:
    struct Built {
        std::string name;
        engine::Image image;
        float pixelsPerUnit;
    };
    using Job = std::function<void(std::vector<Built>&)>;

    // Each group declares its sprites' names and sizes, then paints them in that order.
    void AddGroup(const std::vector<engine::SpriteCache::Shape>& shapes, Job job);
    static std::vector<engine::SpriteCache::Shape> KnifeShapes(int id);
    static std::vector<engine::SpriteCache::Shape> SkinShapes(int skin);
    static std::vector<engine::SpriteCache::Shape> PieceShapes(int skin, int animation);
    static std::vector<engine::SpriteCache::Shape> PickupShapes();
    static std::vector<engine::SpriteCache::Shape> EffectShapes();
    static std::vector<engine::SpriteCache::Shape> BackgroundShapes();
    static void BuildKnives(int first, int last, std::vector<Built>& out);
    static void BuildSkin(int skin, std::vector<Built>& out);
    static void BuildPieces(const engine::SpriteRef& halfSkin, int skin, int animation, std::vector<Built>& out);
    static void BuildPickups(std::vector<Built>& out);
    static void BuildEffects(std::vector<Built>& out);
    static void BuildBackground(std::vector<Built>& out);

    // Transparent hashing lets Find look up a string_view without building a string.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    // NOTE: first, so it goes last: the sprites below point into it.
    std::unique_ptr<engine::SpriteCache> cache_;
    std::unordered_map<std::string, engine::SpriteRef, NameHash, std::equal_to<>> sprites_;
    std::vector<engine::SpriteRef> knives_, knifeShadows_, bossShadows_;
};

}  // namespace art
