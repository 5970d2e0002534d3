#pragma once
#include <map>
#include <string>
#include <utility>

struct _TTF_Font;

namespace backend {

// How wide the window's text is, measured with the same font files and sizes the
// renderer draws it with, in canvas units (a line is fontSize units tall). For checks of
// a layout against real text, with no window.
class SdlTextMeasure {
public:
    SdlTextMeasure();
    ~SdlTextMeasure();
    SdlTextMeasure(const SdlTextMeasure&) = delete;
    SdlTextMeasure& operator=(const SdlTextMeasure&) = delete;

    // False when SDL_ttf or a font is missing: every width is then 0.
    bool ready() const { return ready_; }
    // The advance width of one line (no "\n").
    float Width(const std::string& line, float fontSize, bool bold);

private:
    _TTF_Font* FontFor(int renderSize, bool bold);

    bool ready_ = false;
    std::string boldPath_;
    std::string regularPath_;
    std::map<std::pair<int, bool>, _TTF_Font*> fonts_;
};

}  // namespace backend
