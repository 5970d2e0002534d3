/*
 * Makes two short notices: a template for the "not enough" message, which builds a new object each
 * time it is run, and a single save notice that stays on the canvas and starts hidden. Both draw a
 * rounded box from art::UiShapes, which has to be in the engine's sprite store before it is used
 * by name.
 */
#include "game/scene/NoticeLayout.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "game/art/UiShapes.h"
#include "game/data/TextTable.h"
#include "game/scene/UiStyle.h"
#include "game/scene/UiBuilder.h"
#include "game/screens/NoticeFloat.h"
#include "game/screens/SaveNotice.h"

using uistyle::Palette;

namespace {

constexpr engine::Vec2 kSaveNoticeSize{660, 76};
constexpr float kSaveNoticeY = -585;  // along the bottom edge, below every screen's buttons

}  // namespace

// Returns only the recipe; the objects are made when the template's function is called with an
// engine.
engine::Template NoticeLayout::NotEnough() {
    return {"txtNotEnough", [](engine::Engine& e) {
                auto* obj = e.scene().CreateObject("txtNotEnough");
                auto* rt = obj->AddComponent<engine::RectTransform>();
                rt->sizeDelta = {440, 84};
                auto* pill = obj->AddComponent<engine::UIImage>();
                // A radius of 42 is half the height of 84, so the ends are fully round.
                engine::SpriteRef box = art::UiShapes::Box(440, 84, 42);
                // The function can run many times, so the box is added only if its name is not yet
                // there.
                if (!e.sprites().Find(box->name)) e.sprites().Add(box);
                pill->sprite = box;
                pill->type = engine::UIImage::Type::Sliced;
                pill->color = uistyle::WithAlpha(Palette::kRed, 0.95f);
                auto* textObj = e.scene().CreateObject("Text", &obj->transform);
                auto* trt = textObj->AddComponent<engine::RectTransform>();
                trt->sizeDelta = {420, 60};
                auto* text = textObj->AddComponent<engine::UIText>();
                ShowText(text, "notice.not_enough");
                text->fontSize = uistyle::TypeScale::kCaption + 4;
                text->color = Palette::kCream;
                text->shadowColor = uistyle::WithAlpha(Palette::kInk, 0.5f);
                obj->AddComponent<NoticeFloat>();
                return obj;
            }};
}

SaveNotice* NoticeLayout::BuildSaveNotice(UiBuilder& b, engine::GameObject* canvas) {
    // The component sits on the canvas and not on the panel, so hiding the panel does not switch
    // the component off.
    auto* notice = canvas->AddComponent<SaveNotice>();
    engine::SpriteRef box = art::UiShapes::Box(int(kSaveNoticeSize.x), int(kSaveNoticeSize.y), 38);
    if (!canvas->engine().sprites().Find(box->name)) canvas->engine().sprites().Add(box);
    // The image finds its sprite by name, so this must follow the Add above.
    engine::UIImage* pill = b.Image(canvas, "SaveNotice", box->name, {0, kSaveNoticeY}, kSaveNoticeSize,
                                    Palette::kRed);  // opaque: nothing beneath shows through the words
    pill->type = engine::UIImage::Type::Sliced;
    notice->panel = &pill->gameObject();
    notice->txtNotice = b.Text(notice->panel, "txtSaveNotice", "", {0, 0}, uistyle::TypeScale::kCaption,
                               Palette::kCream, engine::TextAlign::Center, kSaveNoticeSize.x - 30);
    notice->txtNotice->shadowColor = uistyle::WithAlpha(Palette::kInk, 0.5f);
    notice->panel->SetActive(false);
    return notice;
}
