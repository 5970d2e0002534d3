#pragma once
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Sprite.h"
#include "engine/UIText.h"

namespace engine {

class Engine;

// A part of a picture: fractions of its width and height, from its top-left corner.
struct UvRect {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    bool operator==(const UvRect&) const = default;
    bool Whole() const { return u0 == 0 && v0 == 0 && u1 == 1 && v1 == 1; }
};

// One thing to draw, in world units (the UI is mapped onto the camera's view).
struct DrawCommand {
    enum class Kind { Sprite, Text };
    Kind kind = Kind::Sprite;
    SpriteRef sprite;
    UvRect uv;             // the part of the sprite drawn
    Vec2 center{};
    Vec2 size{};           // world size; negative x mirrors
    float rotationDeg = 0;  // counter-clockwise
    Color color = Color::White();
    std::string text;       // for Text: lines split on "\n"
    float lineHeight = 0;   // for Text: world units
    TextAlign align = TextAlign::Center;
    bool bold = true;
    bool shrinkToFit = false;  // for Text: a line wider than size.x is drawn smaller
};

// Everything a backend needs to draw one frame, back to front.
struct DrawList {
    Color clearColor{0, 0, 0, 1};
    Vec2 viewCenter{};
    float viewWidth = 5.625f;
    float viewHeight = 10.0f;
    std::vector<DrawCommand> commands;
};

// True when two lists draw the same picture: a backend that showed `a` need not draw `b`.
// NOTE: every field a renderer reads is compared; a field added to DrawCommand belongs here.
bool SameDrawList(const DrawList& a, const DrawList& b);

// Walks the scene: world sprites and skeletons by sorting order, then the canvases.
void CollectDrawList(Engine& engine, DrawList& out);

}  // namespace engine
