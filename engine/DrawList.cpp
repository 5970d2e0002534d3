#include "engine/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/KeyBindings.h"
#include "engine/RectTransform.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextFit.h"
#include "engine/UIImage.h"

namespace engine {
namespace {

constexpr Vec2 kPressHintSize{240, 26};  // canvas units

struct Sorted {
    int order;
    size_t seq;
    DrawCommand cmd;
};

void AddSprite(std::vector<Sorted>& out, const SpriteRenderer& r) {
    if (!r.sprite || r.color.a <= 0) return;
    const Transform& t = r.transform();
    Vec2 size = r.sprite->WorldSize();
    Vec3 s = t.lossyScale();
    DrawCommand c;
    c.sprite = r.sprite;
    c.size = {size.x * s.x * (r.flipX ? -1 : 1), size.y * s.y};
    // The pivot sits at the object's position; the quad is drawn about its centre.
    Vec2 pivotOffset{(0.5f - r.sprite->pivot.x) * size.x * s.x, (0.5f - r.sprite->pivot.y) * size.y * s.y};
    Vec2 off = RotateDeg(pivotOffset, t.rotation());
    Vec3 p = t.position();
    c.center = {p.x + off.x, p.y + off.y};
    c.rotationDeg = t.rotation();
    c.color = r.color;
    out.push_back({r.sortingOrder, out.size(), std::move(c)});
}

void AddSkeleton(std::vector<Sorted>& out, Engine& engine, const SkeletonAnimation& skel,
                 std::vector<SpritePart>& parts) {
    if (!skel.look) return;
    parts.clear();
    skel.look->Draw(skel.pose(), parts);
    const Transform& t = skel.transform();
    Vec3 s = t.lossyScale();
    Vec3 p = t.position();
    float rot = t.rotation();
    for (const SpritePart& part : parts) {
        SpriteRef sprite = engine.sprites().Find(part.sprite);
        if (!sprite || part.alpha <= 0) continue;
        Vec2 size = sprite->WorldSize();
        DrawCommand c;
        c.sprite = sprite;
        c.size = {size.x * s.x * part.scale.x, size.y * s.y * part.scale.y};
        Vec2 off = RotateDeg({part.offset.x * s.x, part.offset.y * s.y}, rot);
        c.center = {p.x + off.x, p.y + off.y};
        c.rotationDeg = rot + part.rotationDeg;
        Color col = skel.color();
        col.a *= part.alpha;
        c.color = col;
        out.push_back({skel.sortingOrder, out.size(), std::move(c)});
    }
}

// A sliced picture as nine pieces: the corners keep the border's size (`border`, world
// units across and up), the edges stretch along themselves, the middle both ways. A
// rectangle too small for two borders shrinks them alike, so the corners keep their shape.
void AddSliced(std::vector<DrawCommand>& out, const DrawCommand& whole, Vec2 border) {
    const Sprite& sprite = *whole.sprite;
    const float w = std::fabs(whole.size.x), h = std::fabs(whole.size.y);
    const float fit = std::min({1.0f, border.x > 0 ? w / (2 * border.x) : 1.0f, border.y > 0 ? h / (2 * border.y) : 1.0f});
    const float bx = border.x * fit, by = border.y * fit;
    const float ux = float(sprite.border) / float(sprite.width), vy = float(sprite.border) / float(sprite.height);
    const float xs[4] = {0, bx, w - bx, w}, us[4] = {0, ux, 1 - ux, 1};
    const float ys[4] = {0, by, h - by, h}, vs[4] = {0, vy, 1 - vy, 1};  // from the top
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const float pw = xs[col + 1] - xs[col], ph = ys[row + 1] - ys[row];
            if (pw <= 0 || ph <= 0) continue;
            DrawCommand piece = whole;
            piece.uv = {us[col], vs[row], us[col + 1], vs[row + 1]};
            piece.size = {pw, ph};
            Vec2 offset{xs[col] + pw * 0.5f - w * 0.5f, h * 0.5f - ys[row] - ph * 0.5f};
            offset = RotateDeg(offset, whole.rotationDeg);
            piece.center = {whole.center.x + offset.x, whole.center.y + offset.y};
            out.push_back(std::move(piece));
        }
    }
}

struct UiWalk {
    DrawList& out;
    float unitsPerCanvas;

    Vec2 ToWorld(Vec2 canvas) const {
        return {out.viewCenter.x + canvas.x * unitsPerCanvas, out.viewCenter.y + canvas.y * unitsPerCanvas};
    }

    void Visit(const GameObject& obj, float alpha) {
        if (!obj.ActiveInHierarchy()) return;
        if (auto* g = obj.GetComponent<CanvasGroup>(); g && g->enabled()) alpha *= g->alpha;
        if (alpha <= 0.001f) return;
        if (auto* rt = obj.GetComponent<RectTransform>()) Draw(obj, *rt, alpha);
        for (Transform* child : obj.transform.children()) Visit(child->gameObject(), alpha);
    }

    void Draw(const GameObject& obj, const RectTransform& rt, float alpha) {
        RectTransform::Rect r = rt.CanvasRect();
        Vec2 center = ToWorld(r.Center(rt.pivot));
        Vec2 size{r.size.x * r.scale.x * unitsPerCanvas, r.size.y * r.scale.y * unitsPerCanvas};
        if (auto* img = obj.GetComponent<UIImage>(); img && img->enabled() && img->sprite) {
            DrawCommand c;
            c.sprite = img->sprite;
            c.center = center;
            c.size = size;
            if (img->preserveAspect && img->sprite->height > 0) {
                float aspect = float(img->sprite->width) / float(img->sprite->height);
                float w = std::min(size.x, size.y * aspect);
                c.size = {w, w / aspect};
            }
            c.color = img->color;
            c.color.a *= alpha;
            c.rotationDeg = obj.transform.rotation();
            const Sprite& sprite = *img->sprite;
            if (img->type == UIImage::Type::Sliced && sprite.border > 0 && sprite.width > 2 * sprite.border &&
                sprite.height > 2 * sprite.border) {
                // The border is painted at one pixel per canvas unit.
                const float border = float(sprite.border) * unitsPerCanvas;
                AddSliced(out.commands, c, {border * std::fabs(r.scale.x), border * std::fabs(r.scale.y)});
            } else {
                out.commands.push_back(std::move(c));
            }
        }
        if (auto* txt = obj.GetComponent<UIText>(); txt && txt->enabled() && !txt->text.empty()) {
            DrawCommand c;
            c.kind = DrawCommand::Kind::Text;
            c.center = center;
            c.size = size;
            // NOTE: the box is the rectangle's own size, scale left out: a text that grows in
            // a scale animation is fitted once, at rest, and then grows as a whole.
            const TextFit::Result fit = TextFit::Fit(txt->text, txt->fontSize, r.size.x, r.size.y, txt->bold);
            c.text = fit.text;
            c.lineHeight = fit.lineHeight * r.scale.y * unitsPerCanvas;
            c.align = txt->align;
            c.bold = txt->bold;
            c.shrinkToFit = txt->shrinkToFit;
            c.color = txt->color;
            c.color.a *= alpha;
            if (txt->shadowColor.a > 0) {
                DrawCommand shadow = c;
                shadow.center = ToWorld({r.Center(rt.pivot).x + txt->shadowOffset.x * r.scale.x,
                                         r.Center(rt.pivot).y + txt->shadowOffset.y * r.scale.y});
                shadow.color = txt->shadowColor;
                shadow.color.a *= alpha;
                out.commands.push_back(std::move(shadow));
            }
            out.commands.push_back(std::move(c));
        }
    }
};

// The keys that press the focused button (the menu key and the player's throw key), in
// small letters next to the ring: under it when that space is clear, else above it, and
// not at all when a neighbouring button sits on both sides (stacked buttons would have
// the hint written over their faces).
void AddPressHint(Engine& engine, const UiWalk& walk, const FocusNavigator& nav, Vec2 first, Vec2 second,
                  Color color, DrawList& out) {
    const Vec2 half{kPressHintSize.x / 2, kPressHintSize.y / 2};
    auto clear = [&](Vec2 at) {
        for (const ButtonSpot& other : nav.spots()) {
            if (&other == nav.focused()) continue;
            if (std::fabs(other.center.x - at.x) < other.size.x / 2 + half.x &&
                std::fabs(other.center.y - at.y) < other.size.y / 2 + half.y)
                return false;
        }
        return true;
    };
    Vec2 at = first;
    if (!clear(at)) {
        if (!clear(second)) return;
        at = second;
    }
    // A button at the edge keeps its hint on the screen.
    const float edge = RectTransform::kCanvasWidth / 2 - half.x;
    at.x = std::clamp(at.x, -edge, edge);
    float u = walk.unitsPerCanvas;
    DrawCommand hint;
    hint.kind = DrawCommand::Kind::Text;
    hint.text = KeyBindings::DisplayName(Key::Enter) + " / " + KeyBindings::DisplayName(engine.bindings().For(Action::Throw).key);
    hint.center = walk.ToWorld(at);
    hint.size = {kPressHintSize.x * u, kPressHintSize.y * u};
    hint.lineHeight = 22 * u;
    hint.color = color;
    hint.bold = true;
    out.commands.push_back(std::move(hint));
}

// The focus ring: four quarter rings at the corners of the focused button and four bars
// between them, so its corners stay round whatever the button's shape. It pops out a
// little when the focus moves and breathes while it rests.
void AddFocusRing(Engine& engine, const UiWalk& walk, DrawList& out) {
    FocusNavigator& nav = engine.navigator();
    if (!nav.ringDue()) return;
    nav.Refresh(engine);  // the button may have moved, or its layer gone, since the last key
    const ButtonSpot* spot = nav.focused();
    if (!nav.ringVisible() || !spot) return;
    SpriteRef corner = engine.sprites().Find("ui_focus_corner");
    SpriteRef bar = engine.sprites().Find("ui_white");
    if (!corner || !bar) return;
    const float radius = 22, thickness = 10, cornerSize = 64;
    // How far the dark bands stand inside and outside the gold one.
    constexpr float kRingEdgeUnits = 5;
    double sinceMove = double(engine.tickCount() - nav.focusTick()) * Engine::kTickSeconds;
    float pop = sinceMove < 0.15 ? float(1.0 - sinceMove / 0.15) * 10.0f : 0.0f;
    float breathe = 0.75f + 0.25f * float(std::sin(engine.time() * 5.0));
    float pad = nav.ringPadUnits + pop;
    Color color = nav.ringColor;
    color.a *= breathe;
    Color edge = nav.ringEdgeColor;
    edge.a *= breathe;
    float u = walk.unitsPerCanvas;
    Color drawn = color;
    auto add = [&](SpriteRef sprite, Vec2 canvasCenter, Vec2 canvasSize, float rot) {
        DrawCommand c;
        c.sprite = std::move(sprite);
        c.center = walk.ToWorld(canvasCenter);
        c.size = {canvasSize.x * u, canvasSize.y * u};
        c.rotationDeg = rot;
        c.color = drawn;
        out.commands.push_back(std::move(c));
    };
    Vec2 m = spot->center;
    // NOTE: the ring is gold between two dark bands, so one of them stands out against
    // whatever it lies next to: a gold or orange button, a dark panel, a cream card.
    const float bands[] = {-kRingEdgeUnits, kRingEdgeUnits, 0};
    // A round button gets a round ring.
    const bool round = spot->button->round;
    const float d = 2 * (std::max(spot->size.x, spot->size.y) / 2 + pad);
    if (SpriteRef disc = engine.sprites().Find("ui_focus_round"); round && disc) {
        for (float band : bands) {
            drawn = band == 0 ? color : edge;
            add(disc, m, {d + 2 * band, d + 2 * band}, 0);
        }
        // Round buttons have captions below, so their hint goes above.
        AddPressHint(engine, walk, nav, {m.x, m.y + d / 2 + 22}, {m.x, m.y + d / 2 + 22}, color, out);
        return;
    }
    float halfW = 0, halfH = 0;
    for (float band : bands) {
        drawn = band == 0 ? color : edge;
        halfW = spot->size.x / 2 + pad + band;
        halfH = spot->size.y / 2 + pad + band;
        float ix = std::max(0.0f, halfW - radius), iy = std::max(0.0f, halfH - radius);
        add(corner, {m.x + ix, m.y + iy}, {cornerSize, cornerSize}, 0);
        add(corner, {m.x - ix, m.y + iy}, {cornerSize, cornerSize}, 90);
        add(corner, {m.x - ix, m.y - iy}, {cornerSize, cornerSize}, 180);
        add(corner, {m.x + ix, m.y - iy}, {cornerSize, cornerSize}, 270);
        add(bar, {m.x, m.y + halfH}, {2 * ix, thickness}, 0);
        add(bar, {m.x, m.y - halfH}, {2 * ix, thickness}, 0);
        add(bar, {m.x - halfW, m.y}, {thickness, 2 * iy}, 0);
        add(bar, {m.x + halfW, m.y}, {thickness, 2 * iy}, 0);
    }
    AddPressHint(engine, walk, nav, {m.x, m.y - halfH - 24}, {m.x, m.y + halfH + 24}, color, out);
}

// What a frame draws in the world: sprites and skeletons.
bool IsDrawnInWorld(const Component& c) {
    return dynamic_cast<const SpriteRenderer*>(&c) || dynamic_cast<const SkeletonAnimation*>(&c);
}

}  // namespace

void CollectDrawList(Engine& engine, DrawList& out) {
    out.commands.clear();
    if (Camera* cam = Camera::main) {
        Vec3 p = cam->transform().position();
        out.viewCenter = {p.x, p.y};
        out.viewHeight = cam->VisibleHeight();
        out.viewWidth = cam->VisibleWidth();
        out.clearColor = cam->backgroundColor;
    }
    std::vector<Sorted> world;
    std::vector<SpritePart> parts;
    engine.scene().ForEachActiveComponentOf(IsDrawnInWorld, [&](Component& c) {
        if (auto* r = dynamic_cast<SpriteRenderer*>(&c)) AddSprite(world, *r);
        else AddSkeleton(world, engine, static_cast<SkeletonAnimation&>(c), parts);
    });
    std::stable_sort(world.begin(), world.end(), [](const Sorted& a, const Sorted& b) { return a.order < b.order; });
    for (auto& w : world) out.commands.push_back(std::move(w.cmd));
    UiWalk walk{out, out.viewHeight / RectTransform::kCanvasHeight};
    for (const Canvas* cv : Canvas::ActiveInOrder(engine.scene())) walk.Visit(cv->gameObject(), 1.0f);
    AddFocusRing(engine, walk, out);
}

namespace {

bool SameCommand(const DrawCommand& a, const DrawCommand& b) {
    return a.kind == b.kind && a.sprite == b.sprite && a.uv == b.uv && a.center == b.center && a.size == b.size &&
           a.rotationDeg == b.rotationDeg && a.color == b.color && a.lineHeight == b.lineHeight &&
           a.align == b.align && a.bold == b.bold && a.shrinkToFit == b.shrinkToFit && a.text == b.text;
}

}  // namespace

bool SameDrawList(const DrawList& a, const DrawList& b) {
    if (a.clearColor != b.clearColor || a.viewCenter != b.viewCenter || a.viewWidth != b.viewWidth ||
        a.viewHeight != b.viewHeight || a.commands.size() != b.commands.size())
        return false;
    for (size_t i = 0; i < a.commands.size(); ++i)
        if (!SameCommand(a.commands[i], b.commands[i])) return false;
    return true;
}

}  // namespace engine
