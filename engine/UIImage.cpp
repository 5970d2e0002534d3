/*
 * Fits an image's rectangle to its sprite, doing nothing without a sprite or a RectTransform.
 */
#include "engine/UIImage.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace engine {

void UIImage::SetNativeSize() {
    auto* rt = gameObject().GetComponent<RectTransform>();
    if (!rt || !sprite) return;
    rt->sizeDelta = {float(sprite->width), float(sprite->height)};
}

}  // namespace engine
