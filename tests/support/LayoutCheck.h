#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {
class Engine;
}

namespace testsupport {

// What the player sees of one screen or popup, checked against its own layout: texts
// measured with the window's real font and fitted to their boxes as they are drawn
// (engine::TextFit, whose measurer should be the same font), buttons as their rectangles. It reports
//   - a text or a button leaving the 720 x 1280 canvas;
//   - a text leaving the box it sits on (the plank, ribbon, card or button face drawn
//     under its centre);
//   - two texts that intersect, and a text that runs into a button it is not part of;
//   - anything of the top layer inside a keep-out circle (the field of play).
// Only the top layer counts: what a popup's shade covers is not read. Each problem is
// one line naming the objects by their path and the amounts.
class LayoutCheck {
public:
    // Advance width of one line of text in canvas units at a line height of fontSize.
    using Measure = std::function<float(const std::string& line, float fontSize, bool bold)>;
    struct KeepOut {
        std::string what;
        engine::Vec2 centre;  // canvas units, origin at the centre, y up
        float radius = 0;
    };

    explicit LayoutCheck(Measure measure) : measure_(std::move(measure)) {}

    std::vector<std::string> Problems(engine::Engine& engine, const std::vector<KeepOut>& keepOut = {}) const;

    // The ink of capitals and figures is about this much of a line's height: texts
    // stacked one line apart do not count as touching.
    static constexpr float kInkHeight = 0.74f;
    // Amounts below this (canvas units) are rounding, not a fault.
    static constexpr float kSlack = 1.0f;

private:
    Measure measure_;
};

}  // namespace testsupport
