#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

// A line (or lines, split on "\n") of text drawn in its RectTransform; fontSize is the
// line height in canvas units.
class UIText : public Component {
public:
    std::string text;
    float fontSize = 48.0f;
    Color color = Color::White();
    TextAlign align = TextAlign::Center;
    bool bold = true;
};

}  // namespace engine
