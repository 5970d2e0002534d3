#pragma once
#include <functional>
#include <string>

namespace engine {

// Makes a text fit its box: first it shrinks, down to kMinScale of its size; a single line
// that would need to shrink further breaks at a space onto a second line when the box is
// tall enough for two; only then does it shrink below kMinScale (never out of its box).
//
// Widths come from a measurer: the window's font when one is installed (the SDL backend
// does), else an estimate from DejaVu Sans's advance widths, so headless runs and the
// layout check fit the same way the window does, give or take a few per cent.
class TextFit {
public:
    static constexpr float kMinScale = 0.7f;        // the smallest plain shrink
    static constexpr float kMinWrappedScale = 0.5f;  // two lines are not made smaller than this

    struct Result {
        std::string text;    // lines split on "\n"
        float lineHeight = 0;
        bool wrapped = false;
        bool belowMinimum = false;  // had to shrink past kMinScale
    };

    // `lineHeight`, `boxWidth` and `boxHeight` in one unit (any); a box of width <= 0 fits anything.
    static Result Fit(const std::string& text, float lineHeight, float boxWidth, float boxHeight, bool bold);

    // A line's width in line heights (no "\n" in it).
    using Measurer = std::function<float(const std::string& line, bool bold)>;
    static float Width(const std::string& line, bool bold);
    // The window's font; an empty function restores the estimate.
    static void SetMeasurer(Measurer measurer);
    static float Estimate(const std::string& line, bool bold);
};

}  // namespace engine
