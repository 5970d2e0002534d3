#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

// The gift popup's animation controller, fired by trigger name: "Claim" bursts the box
// open and throws the apples up, "ClaimX3" does it bigger, "Defaul" closes the box again
// for a second payment.
class GiftAnimation : public engine::Component {
public:
    engine::RectTransform* box = nullptr;    // the gift box, bounced and tilted
    engine::RectTransform* lid = nullptr;    // lifted off when the box opens
    engine::RectTransform* burst = nullptr;  // the apples flying out, scaled up and faded
    engine::CanvasGroup* burstGroup = nullptr;
    engine::Vec2 lidClosed{};                // the lid's anchored positions
    engine::Vec2 lidOpen{};

    // While closed, the box gives a little shake now and then, asking to be opened.
    void Update() override;
    void SetTrigger(const std::string& trigger);
    // The last trigger fired ("" before the first): what the popup is showing.
    const std::string& lastTrigger() const { return lastTrigger_; }

private:
    void Open(float strength);
    void Close();

    std::string lastTrigger_;
};
