#include "engine/InputGuard.h"

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

void InputGuard::OnEnable() { Restart(); }

void InputGuard::Restart() { enabledTick_ = engine().tickCount(); }

bool InputGuard::Holding() const {
    if (!IsActiveAndEnabled()) return false;
    const double age = double(engine().tickCount() - enabledTick_) * Engine::kTickSeconds;
    // NOTE: compared in ticks' worth of time with a little slack, so 0.5 s is exactly 30
    // ticks and not 29 or 31 by rounding.
    return age + 1e-9 < seconds;
}

const InputGuard* InputGuard::Guarding(const Button& button) {
    for (const Transform* t = &button.transform(); t; t = t->parent())
        if (const auto* guard = t->gameObject().GetComponent<InputGuard>(); guard && guard->Holding()) return guard;
    return nullptr;
}

}  // namespace engine
