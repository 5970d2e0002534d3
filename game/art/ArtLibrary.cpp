#include "game/art/ArtLibrary.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
#include <thread>

#include "game/art/BackgroundArt.h"
#include "game/art/Canvas.h"
#include "game/art/ContactSheet.h"
#include "game/art/EffectArt.h"
#include "game/art/KnifeDesign.h"
#include "game/art/KnifePainter.h"
#include "game/art/PickupArt.h"
#include "game/art/TargetBreaker.h"
#include "game/art/TargetSkins.h"

namespace art {

ArtLibrary::ArtLibrary() {
    // Each job draws a few sprites on its own canvases; jobs share only read-only data
    // (the noise field, the break patterns), so they run on worker threads and the
    // results are added in job order, which keeps the library identical on every run.
    std::vector<Job> jobs;
    for (int skin = 0; skin < kSkinCount; ++skin) jobs.push_back([skin](std::vector<Built>& out) { BuildSkin(skin, out); });
    for (int first = 0; first < kKnifeCount; first += kKnivesPerJob) {
        jobs.push_back([first](std::vector<Built>& out) { BuildKnives(first, std::min(kKnifeCount, first + kKnivesPerJob), out); });
    }
    jobs.push_back(BuildPickups);
    jobs.push_back(BuildEffects);
    for (std::vector<Built>& built : RunJobs(jobs)) {
        for (Built& b : built) Add(std::move(b));
    }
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

void ArtLibrary::Add(Built built) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = built.name;
    sprite->image = std::move(built.image);
    sprite->pixelsPerUnit = built.pixelsPerUnit;
    sprite->pivot = {0.5f, 0.5f};
    sprites_[std::move(built.name)] = std::move(sprite);
}

std::vector<std::vector<ArtLibrary::Built>> ArtLibrary::RunJobs(const std::vector<Job>& jobs) {
    std::vector<std::vector<Built>> results(jobs.size());
    std::vector<std::exception_ptr> errors(jobs.size());
    std::atomic<size_t> next{0};
    auto worker = [&] {
        for (size_t i = next++; i < jobs.size(); i = next++) {
            try {
                jobs[i](results[i]);
            } catch (...) {
                errors[i] = std::current_exception();
            }
        }
    };
    unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxWorkers);
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(worker);
    worker();
    for (std::thread& t : pool) t.join();
    for (const std::exception_ptr& e : errors) {
        if (e) std::rethrow_exception(e);  // e.g. out of memory: no half-built library
    }
    return results;
}

void ArtLibrary::BuildKnives(int first, int last, std::vector<Built>& out) {
    for (int id = first; id < last; ++id) {
        Canvas knife = KnifePainter::Render(KnifeDesign::ForId(id));
        out.push_back({KnifeName(id), knife.ToImage(), kPixelsPerUnit});
        out.push_back({KnifeShadowName(id), KnifePainter::Shadow(knife).ToImage(), kPixelsPerUnit});
    }
}

void ArtLibrary::BuildSkin(int skin, std::vector<Built>& out) {
    Canvas target = TargetSkins::Paint(skin);
    out.push_back({TargetName(skin), target.ToImage(), kPixelsPerUnit});
    out.push_back({TargetShadowName(skin), TargetSkins::Shadow(target), kPixelsPerUnit});
    Canvas half = target.Downsampled();
    float piecePpu = kPixelsPerUnit / float(TargetBreaker::kPieceScale);
    for (int animation = 1; animation <= kBreakAnimationCount; ++animation) {
        std::vector<Canvas> pieces = TargetBreaker::Cut(half, TargetBreaker::Pattern(animation));
        for (size_t k = 0; k < pieces.size(); ++k) {
            out.push_back({PieceName(skin, animation, int(k)), pieces[k].ToImage(), piecePpu});
        }
    }
}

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
    out.push_back({"bg", BackgroundArt::Paint().ToImage(), kPixelsPerUnit});
}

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
