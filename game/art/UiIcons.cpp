/*
 * Draws the button icons and focus rings as functions that take a pixel position and return its
 * distance from the outline, negative inside. Shapes are put together from circles, capsules,
 * boxes and polygons, joined by Union and hollowed by Cut, with y growing downward. Build pairs
 * these functions with sprite names and hands them to UiShapes::Shape together with a picture
 * size. The functions keep no state, so a result depends on the position alone.
 */
#include "game/art/UiIcons.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "game/art/UiShapes.h"

namespace art {
namespace {

using Sdf = std::function<float(float, float)>;
struct P {
    float x, y;
};

// The icon functions use literal coordinates on a 96-pixel grid, so changing this number alone
// does not rescale them.
constexpr int kIconPixels = 96;

float Circle(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }

// Distance to a segment minus a half width: a capsule.
float Segment(float x, float y, P a, P b, float halfWidth) {
    float px = x - a.x, py = y - a.y, ex = b.x - a.x, ey = b.y - a.y;
    // Clamping holds the nearest point between a and b, which gives the round ends. From (24, 48)
    // to (76, 48) with half width 7, the point (90, 48) has t = 66/52, held to 1, so the distance
    // is 14 - 7 = 7. The ends must differ, or this divides zero by zero.
    float t = std::clamp((px * ex + py * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
    return std::hypot(px - ex * t, py - ey * t) - halfWidth;
}

// Takes two opposite corners, not a corner and a size.
float Box(float x, float y, float x0, float y0, float x1, float y1, float r = 0) {
    return UiShapes::RoundedRect(x - x0, y - y0, x1 - x0, y1 - y0, r);
}

// Signed distance to a simple polygon (negative inside).
float Polygon(float x, float y, const std::vector<P>& v) {
    // Distances stay squared until the single root at the end. The list must not be empty, and
    // neighbouring points must differ.
    float d = (x - v[0].x) * (x - v[0].x) + (y - v[0].y) * (y - v[0].y);
    float s = 1;
    // j trails i and starts at the last point, so the closing edge is included.
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        float ex = v[j].x - v[i].x, ey = v[j].y - v[i].y, wx = x - v[i].x, wy = y - v[i].y;
        float t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
        float bx = wx - ex * t, by = wy - ey * t;
        d = std::min(d, bx * bx + by * by);
        // Counts the edges crossed on one side of the point; an odd count means inside, whichever
        // way the points wind. Using >= at one end and < at the other counts a shared corner once:
        // for Play at (40, 48), level with the tip, only one edge flips the sign.
        bool c1 = y >= v[i].y, c2 = y < v[j].y, c3 = ex * wy > ey * wx;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

float Union(float a, float b) { return std::min(a, b); }
// Removes b from a, so the order of the arguments matters.
float Cut(float a, float b) { return std::max(a, -b); }

// Subtracting 3 grows the triangle by 3 pixels and rounds its corners.
float Play(float x, float y) { return Polygon(x, y, {{30, 16}, {80, 48}, {30, 80}}) - 3; }

// Skip ahead: two arrow heads and a bar.
float Skip(float x, float y) {
    float heads = Union(Polygon(x, y, {{14, 22}, {44, 48}, {14, 74}}), Polygon(x, y, {{42, 22}, {72, 48}, {42, 74}}));
    return Union(heads - 2, Box(x, y, 72, 22, 82, 74, 3));
}

// Export: an arrow rising out of a tray.
float Export(float x, float y) {
    // The inner box starts above the tray's top edge, which leaves it open, with walls and floor
    // 10 pixels thick.
    float tray = Cut(Box(x, y, 14, 50, 82, 84, 8), Box(x, y, 24, 40, 72, 74, 2));
    float arrow = Union(Segment(x, y, {48, 64}, {48, 24}, 6), Polygon(x, y, {{28, 36}, {48, 12}, {68, 36}}));
    return Union(tray, arrow);
}

float Shop(float x, float y) {
    float bag = Box(x, y, 18, 34, 78, 84, 9);
    // The absolute value turns the disc into a ring, here from radius 10.5 to 19.5.
    float handle = std::fabs(Circle(x, y, 48, 34, 15)) - 4.5f;
    // Keeps the part above y = 36, which overlaps the bag's top at 34 so the two join.
    handle = std::max(handle, y - 36);
    return Union(Cut(bag, Union(Circle(x, y, 36, 46, 4), Circle(x, y, 60, 46, 4))), handle);
}

// A trophy: a cup narrowing to a stem, two handles, a stepped base.
float Challenge(float x, float y) {
    float cup = Polygon(x, y, {{24, 12}, {72, 12}, {66, 40}, {54, 52}, {42, 52}, {30, 40}}) - 3;
    float handles = Union(std::fabs(Circle(x, y, 24, 26, 11)) - 4, std::fabs(Circle(x, y, 72, 26, 11)) - 4);
    // Trims the rings before the cup is added, so the cup itself stays whole.
    handles = Cut(handles, Box(x, y, 28, 0, 68, 60));
    float stem = Box(x, y, 43, 50, 53, 68);
    float base = Union(Box(x, y, 34, 66, 62, 74, 2), Box(x, y, 26, 74, 70, 86, 4));
    return Union(Union(cup, handles), Union(stem, base));
}

float Power(float x, float y) { return Polygon(x, y, {{56, 8}, {22, 54}, {46, 54}, {38, 88}, {74, 40}, {50, 40}}) - 2; }

float Gift(float x, float y) {
    float box = Union(Box(x, y, 18, 42, 78, 84, 5), Box(x, y, 12, 30, 84, 42, 4));
    box = Cut(box, Box(x, y, 0, 41, 96, 45));      // lid gap
    box = Cut(box, Box(x, y, 45, 30, 51, 96));     // ribbon gap
    float bow = Union(std::fabs(Circle(x, y, 38, 20, 9)) - 4, std::fabs(Circle(x, y, 58, 20, 9)) - 4);
    // The rings would reach down to y = 33; clipped at 29, they stop a pixel above the lid.
    return Union(box, std::max(bow, y - 29));
}

float Settings(float x, float y) {
    float gear = Circle(x, y, 48, 48, 26);
    for (int i = 0; i < 8; ++i) {
        float a = float(i) * 3.14159265f / 4.0f;
        // Each tooth starts inside the disc of radius 26, so it joins on, and its round end
        // reaches radius 43, within the picture's 48.
        P in{48 + std::cos(a) * 24, 48 + std::sin(a) * 24}, out{48 + std::cos(a) * 36, 48 + std::sin(a) * 36};
        gear = Union(gear, Segment(x, y, in, out, 7));
    }
    return Cut(gear, Circle(x, y, 48, 48, 11));
}

float Back(float x, float y) {
    return Union(Segment(x, y, {24, 48}, {76, 48}, 7),
                 Union(Segment(x, y, {24, 48}, {46, 26}, 7), Segment(x, y, {24, 48}, {46, 70}, 7)));
}

float Close(float x, float y) {
    return Union(Segment(x, y, {26, 26}, {70, 70}, 8), Segment(x, y, {70, 26}, {26, 70}, 8));
}

float Video(float x, float y) {
    float body = Box(x, y, 10, 26, 64, 70, 9);
    float lens = Polygon(x, y, {{68, 48}, {88, 30}, {88, 66}}) - 2;
    return Union(Cut(body, Polygon(x, y, {{30, 36}, {48, 48}, {30, 60}})), lens);
}

float Home(float x, float y) {
    float roof = Polygon(x, y, {{48, 12}, {88, 48}, {8, 48}}) - 2;
    float walls = Box(x, y, 20, 44, 76, 84, 4);
    float house = Union(roof, walls);
    // The door runs a pixel below the walls, so no sill is left across it.
    return Cut(house, Box(x, y, 40, 58, 56, 85, 3));
}

float Leaderboard(float x, float y) {
    return Union(Box(x, y, 12, 46, 36, 84, 3), Union(Box(x, y, 36, 20, 60, 84, 3), Box(x, y, 60, 34, 84, 84, 3)));
}

float Pause(float x, float y) { return Union(Box(x, y, 24, 18, 42, 78, 5), Box(x, y, 54, 18, 72, 78, 5)); }

// A gamepad: a rounded body with two grips, a cross cut out on the left and two buttons
// on the right.
float Gamepad(float x, float y) {
    // The corner radius of 18 is half the body's height of 36, so its ends are half circles.
    float body = Union(Box(x, y, 10, 30, 86, 66, 18), Union(Circle(x, y, 24, 64, 14), Circle(x, y, 72, 64, 14)));
    float cross = Union(Box(x, y, 20, 44, 38, 52, 2), Box(x, y, 25, 39, 33, 57, 2));
    float buttons = Union(Circle(x, y, 64, 44, 5), Circle(x, y, 74, 54, 5));
    return Cut(body, Union(cross, buttons));
}

float AppleOutline(float x, float y) {
    float apple = Union(Circle(x, y, 36, 56, 24), Circle(x, y, 60, 56, 24));
    float leaf = Segment(x, y, {50, 28}, {64, 16}, 5);
    return Union(apple, leaf);
}

// A quarter of a ring, its corner at the image's bottom-left: drawn four times, turned,
// at the corners of the focused button.
float FocusCorner(float x, float y) {
    const float r = 22, w = 5;
    float d = std::fabs(std::hypot(x - 32, (32 - y)) - r) - w;
    // Keeps the quarter with x >= 32 and y <= 32, so its straight ends lie on the two lines
    // through the ring's centre.
    return std::max(d, std::max(32 - x, y - 32));
}

}  // namespace

// These names repeat entries of the table in Build by hand; a rename must be made in both.
std::vector<std::string> UiIcons::RoleIcons() {
    return {"icon_play", "icon_shop", "icon_challenge", "icon_power", "icon_gift", "icon_settings",
            "icon_back", "icon_close", "icon_video", "icon_home", "icon_leaderboard", "icon_pause"};
}

std::vector<engine::SpriteRef> UiIcons::Build() {
    const std::pair<const char*, Sdf> icons[] = {
        {"icon_play", Play},       {"icon_shop", Shop},   {"icon_challenge", Challenge},
        {"icon_power", Power},     {"icon_gift", Gift},   {"icon_settings", Settings},
        {"icon_back", Back},       {"icon_close", Close}, {"icon_video", Video},
        {"icon_home", Home},       {"icon_leaderboard", Leaderboard},
        {"icon_pause", Pause},     {"icon_apple_outline", AppleOutline},
        {"icon_gamepad", Gamepad}, {"icon_skip", Skip},   {"icon_export", Export},
    };
    std::vector<engine::SpriteRef> out;
    for (auto& [name, sdf] : icons) out.push_back(UiShapes::Shape(name, kIconPixels, kIconPixels, sdf));
    out.push_back(UiShapes::Shape("ui_focus_corner", 64, 64, FocusCorner));
    // The ring spans radius 55.5 to 62.5, leaving 1.5 pixels to the picture's edge for smoothing.
    out.push_back(UiShapes::Shape("ui_focus_round", 128, 128,
                                  [](float x, float y) { return std::fabs(Circle(x, y, 64, 64, 59)) - 3.5f; }));
    return out;
}

}  // namespace art
