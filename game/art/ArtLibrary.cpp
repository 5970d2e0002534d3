#include "game/art/ArtLibrary.h"

#include <algorithm>
#include <memory>

#include "game/art/Canvas.h"
#include "game/art/ContactSheet.h"
#include "game/art/KnifeDesign.h"
#include "game/art/KnifePainter.h"
#include "game/art/TargetSkins.h"

namespace art {

ArtLibrary::ArtLibrary() {
    BuildKnives();
    BuildTargets();
    BuildPickups();
    BuildEffects();
}

engine::SpriteRef ArtLibrary::Find(std::string_view name) const {
    auto it = sprites_.find(std::string(name));
    return it == sprites_.end() ? nullptr : it->second;
}

std::vector<std::string> ArtLibrary::Names() const {
    std::vector<std::string> names;
    names.reserve(sprites_.size());
    for (const auto& [name, sprite] : sprites_) names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

std::string ArtLibrary::KnifeName(int id) { return "knife_" + std::to_string(id); }
std::string ArtLibrary::KnifeShadowName(int id) { return "knife_shadow_" + std::to_string(id); }
std::string ArtLibrary::TargetName(int skin) { return "target_" + std::to_string(skin); }
std::string ArtLibrary::TargetShadowName(int skin) { return std::to_string(skin) + "_shadow"; }
std::string ArtLibrary::PieceName(int skin, int animation, int piece) {
    return "target_" + std::to_string(skin) + "_piece_" + std::to_string(animation) + "_" + std::to_string(piece);
}

engine::SpriteRef ArtLibrary::Add(std::string name, const Canvas& canvas, float pixelsPerUnit) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = name;
    sprite->image = canvas.ToImage();
    sprite->pixelsPerUnit = pixelsPerUnit;
    sprite->pivot = {0.5f, 0.5f};
    engine::SpriteRef ref = sprite;
    sprites_[std::move(name)] = ref;
    return ref;
}

void ArtLibrary::BuildKnives() {
    knives_.reserve(kKnifeCount);
    knifeShadows_.reserve(kKnifeCount);
    for (int id = 0; id < kKnifeCount; ++id) {
        Canvas knife = KnifePainter::Render(KnifeDesign::ForId(id));
        knives_.push_back(Add(KnifeName(id), knife, kPixelsPerUnit));
        knifeShadows_.push_back(Add(KnifeShadowName(id), KnifePainter::Shadow(knife), kPixelsPerUnit));
    }
}

void ArtLibrary::BuildTargets() {
    bossShadows_.reserve(kSkinCount);
    for (int skin = 0; skin < kSkinCount; ++skin) {
        Canvas target = TargetSkins::Paint(skin);
        Add(TargetName(skin), target, kPixelsPerUnit);
        bossShadows_.push_back(Add(TargetShadowName(skin), TargetSkins::Shadow(target), kPixelsPerUnit));
    }
}

void ArtLibrary::BuildPickups() {}

void ArtLibrary::BuildEffects() {}

bool ArtLibrary::WriteContactSheet(const std::string& path, const std::vector<std::string>& names, int cellPx,
                                   std::string& error) const {
    std::vector<engine::SpriteRef> chosen;
    for (const std::string& name : names.empty() ? Names() : names) {
        if (engine::SpriteRef s = Find(name)) chosen.push_back(s);
    }
    int columns = std::max(1, std::min<int>(int(chosen.size()), 2048 / (cellPx + 6)));
    return ContactSheet::WriteBmp(chosen, cellPx, columns, path, error);
}

}  // namespace art
