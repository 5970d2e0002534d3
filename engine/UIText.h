#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

// A line (or lines, split on "\n") of text drawn in its RectTransform; fontSize is the
// line height in canvas units.
class UIText : public Component {
public:
    std::string text;
    // The text table key `text` was taken from; empty for a text set by code. A language
    // switch shows every keyed text again from its key.
    std::string textKey;
    // Values for the key's "{name}" placeholders.
    std::vector<std::pair<std::string, std::string>> textArgs;
    float fontSize = 48.0f;
    Color color = Color::White();
    TextAlign align = TextAlign::Center;
    bool bold = true;
    // A drop shadow drawn under the text when its alpha is above 0 (canvas units).
    Color shadowColor{0, 0, 0, 0};
    Vec2 shadowOffset{0, -4};
    // A line wider than the rectangle is drawn smaller until it fits its width (figures
    // and names of any length); otherwise it is drawn at fontSize and may overflow.
    bool shrinkToFit = false;
};

}  // namespace engine
