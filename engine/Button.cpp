#include "engine/Button.h"

#include "engine/Engine.h"
#include "engine/InputGuard.h"

namespace engine {

void Button::Click() {
    if (!interactable || !onClick || InputGuard::Guarding(*this)) return;
    lastClickTick_ = engine().tickCount();
    // The handler may hide or move this button; nothing here touches it afterwards.
    auto handler = onClick;
    handler();
}

}  // namespace engine
