#pragma once
#include <map>
#include <string>

#include "engine/Sprite.h"

namespace engine {

// Sprites by name, filled by the art module at start-up; the backend uploads each one
// as a texture and skeleton looks refer to them by name.
class SpriteCatalog {
public:
    void Add(SpriteRef sprite) {
        if (sprite) sprites_[sprite->name] = std::move(sprite);
    }
    SpriteRef Find(const std::string& name) const {
        auto it = sprites_.find(name);
        return it == sprites_.end() ? nullptr : it->second;
    }
    const std::map<std::string, SpriteRef>& all() const { return sprites_; }
    // Bumped on every change so a backend knows when to upload again.
    size_t size() const { return sprites_.size(); }

private:
    std::map<std::string, SpriteRef> sprites_;
};

}  // namespace engine
