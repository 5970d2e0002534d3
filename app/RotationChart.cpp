/*
 * Runs the real target controller on a throwaway engine for each stage id, samples its angle tick
 * by tick and draws the samples as a grid of small SVG charts. Svg lays out the sheet, calling
 * Trace for the samples and DrawCell for the drawing; WriteSvg puts the finished text in a file.
 * Trace swaps two game-wide pointers for its duration, so it must not run at the same time as a
 * tick of another game.
 */
#include "app/RotationChart.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "game/play/ControlGame.h"
#include "game/scene/SceneTuning.h"
#include "game/target/ControlTarget.h"

namespace {

// Turns sample numbers into seconds, so sample 90 is drawn at 1.5 s. It has to match the engine's
// tick rate, and the sheet's subtitle spells out 60 in its own text.
constexpr int kTicksPerSecond = 60;
constexpr int kColumns = 4;
constexpr double kCellWidth = 340, kCellHeight = 250;
constexpr double kPlotLeft = 58, kPlotRight = 14, kPlotTop = 52, kPlotBottom = 34;
constexpr double kHeaderHeight = 70, kMargin = 16;

// Indexed by stage id, so the order matters. The array size is fixed by kStageIds: a missing entry
// would compile as a null pointer, which DrawCell would turn into a std::string.
constexpr const char* kDescriptions[RotationChart::kStageIds] = {
    "steady clockwise",
    "steady clockwise (as id 0)",
    "steady counter-clockwise at 1.5x",
    "steady clockwise at 1.5x",
    "steady counter-clockwise at 0.5x",
    "steady clockwise at 0.5x",
    "ccw 2 s, slows to a stop, rests 0.75 s",
    "ccw 3.5 s, slows to a stop, rests 0.75 s",
    "ccw 1.75 s, slows, rests; cw 1.75 s, stops, rests",
    "ccw 3 s, slows to a stop, rests 0.5 s",
    "ccw 1.7 s, slows to a stop, rests 0.5 s",
    "ccw 1 s, then five 0.3 s jerks",
    "ccw 3 s, slows, rests; cw 3 s, stops, rests",
    "cw 1.5 s, slows to a stop, rests 0.5 s",
    "cw 4 s, slows to a stop, rests 0.5 s",
    "rocks to and fro past 60 degrees",
    "ccw 2 s at 2x, then 2 to 4 jerks of 0.5 s",
    "ccw 2.5 s, then twice: rest 0.5 s, turn 0.6 s",
    "cw 0.1 s, ccw 0.7 s, cw 2 s",
    "five 0.2 s swings, then ccw 2 s, at 1.5x",
    "eases up to 7x, eases down to a near stop",
    "cw 2 s at 1.5x, then twice: ccw 0.3 s, rest 0.2 s",
    "ccw 1 s, cw 2 to 3 s (random), at 1.5x",
    "ccw 0.75 s at 0.75x, cw 2 s at 2x",
    "ccw 1 s, then eight half-swings 0.45 s to 0.15 s",
    "ccw 0.2 s, then cw 0.6 s and ccw 1.2 s alternately",
    "ccw 1 s, then six 0.3 s jerks",
    "cw 2 s at 0.5x, slows to a stop, rests 1.25 s",
    "cw 3 s at 1.5x, slows to a stop, rests 1.25 s",
};

// Each character is looked at once, so the ampersands of the entities added here are not escaped
// again. Apostrophes pass through: use the result as element text, not inside single-quoted
// attributes.
std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

// Fixed notation keeps exponents out of the SVG and rounds to the given decimals: 12.34 becomes
// 12.3.
std::string Num(double value, int decimals = 1) {
    std::ostringstream s;
    s.setf(std::ios::fixed);
    s.precision(decimals);
    s << value;
    return s.str();
}

// A round step (1, 2 or 5 times a power of ten) giving about `count` intervals over `range`.
double NiceStep(double range, int count) {
    // The lower bound keeps log10 away from zero when a trace is flat.
    const double raw = std::max(range, 1e-6) / count;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double norm = raw / magnitude;
    // norm lies between 1 and 10 and is taken to a nearby round figure. A range of 950 with count
    // 4 gives raw 237.5, magnitude 100 and norm 2.375, so the step is 200.
    const double nice = norm < 1.5 ? 1 : (norm < 3 ? 2 : (norm < 7 ? 5 : 10));
    return nice * magnitude;
}

// One chart cell: title, description, axes with seconds and degrees, and the trace.
void DrawCell(std::ostringstream& svg, int id, const std::vector<float>& angles, double seconds, double x0,
              double y0) {
    const double plotW = kCellWidth - kPlotLeft - kPlotRight;
    const double plotH = kCellHeight - kPlotTop - kPlotBottom;
    const double left = x0 + kPlotLeft, top = y0 + kPlotTop;

    // Needs at least one angle, since both iterators are dereferenced; Trace always delivers the
    // starting angle.
    auto [lowIt, highIt] = std::minmax_element(angles.begin(), angles.end());
    const double step = NiceStep(double(*highIt) - double(*lowIt), 4);
    // The axis is widened to whole steps and always takes in zero: a trace from -130 to 820 has
    // step 200 and runs from -200 to 1000. The extra low + step bound keeps the height above zero
    // for a trace that stays at 0, as py divides by it.
    const double low = std::floor(std::min(double(*lowIt), 0.0) / step) * step;
    const double high = std::max(std::ceil(std::max(double(*highIt), 0.0) / step) * step, low + step);
    auto px = [&](double t) { return left + t / seconds * plotW; };
    auto py = [&](double deg) { return top + (high - deg) / (high - low) * plotH; };

    svg << "<g>\n";
    svg << "<rect x='" << Num(x0 + 4) << "' y='" << Num(y0 + 4) << "' width='" << Num(kCellWidth - 8)
        << "' height='" << Num(kCellHeight - 8) << "' rx='6' class='cell'/>\n";
    svg << "<text x='" << Num(x0 + 14) << "' y='" << Num(y0 + 24) << "' class='title'>id " << id << " - Stage"
        << id + 1 << "</text>\n";
    svg << "<text x='" << Num(x0 + 14) << "' y='" << Num(y0 + 40) << "' class='desc'>"
        << Escape(RotationChart::Describe(id)) << "</text>\n";

    // Degree grid and labels.
    for (double deg = low; deg <= high + step * 0.5; deg += step) {
        // deg comes from repeated addition, so the loop allows half a step beyond high, and the
        // zero line is recognised with a tolerance instead of an exact comparison.
        const double y = py(deg);
        svg << "<line x1='" << Num(left) << "' y1='" << Num(y) << "' x2='" << Num(left + plotW) << "' y2='" << Num(y)
            << "' class='" << (std::fabs(deg) < step * 1e-3 ? "zero" : "grid") << "'/>\n";
        svg << "<text x='" << Num(left - 5) << "' y='" << Num(y + 3.5) << "' class='ylab'>" << Num(deg, 0)
            << "</text>\n";
    }
    // Second grid and labels.
    for (int s = 0; s <= int(seconds + 1e-9); ++s) {
        // A 10 s chart gets eleven lines, 0 to 10; the small addition in the loop saves the last
        // one when seconds falls a hair short of a whole number.
        const double x = px(s);
        svg << "<line x1='" << Num(x) << "' y1='" << Num(top) << "' x2='" << Num(x) << "' y2='" << Num(top + plotH)
            << "' class='grid'/>\n";
        svg << "<text x='" << Num(x) << "' y='" << Num(top + plotH + 13) << "' class='xlab'>" << s << "</text>\n";
    }
    svg << "<rect x='" << Num(left) << "' y='" << Num(top) << "' width='" << Num(plotW) << "' height='" << Num(plotH)
        << "' class='frame'/>\n";
    svg << "<text x='" << Num(left + plotW) << "' y='" << Num(top + plotH + 27) << "' class='unit'>seconds</text>\n";
    svg << "<text x='" << Num(x0 + 14) << "' y='" << Num(top + plotH / 2) << "' class='yunit' transform='rotate(-90 "
        << Num(x0 + 14) << " " << Num(top + plotH / 2) << ")'>degrees</text>\n";

    svg << "<polyline class='trace' points='";
    for (size_t i = 0; i < angles.size(); ++i) {
        svg << Num(px(double(i) / kTicksPerSecond)) << "," << Num(py(angles[i])) << " ";
    }
    svg << "'/>\n</g>\n";
}

}  // namespace

RotationChart::Options::Options() : speedSlow(tuning::TargetValues::kSpeedSlowPerTick) {}

const char* RotationChart::Describe(int id) { return id >= 0 && id < kStageIds ? kDescriptions[id] : ""; }

std::vector<float> RotationChart::Trace(int id, const Options& options) {
    // A private engine with a bare play field: a game controller in Play and the target.
    // NOTE: the controller publishes itself in ControlGame::ins and RunState::current;
    // whatever was there is put back afterwards, so the chart can be drawn next to a
    // running game.
    ControlGame* previous = ControlGame::ins;
    RunState* previousRun = RunState::current;
    ControlGame::ins = nullptr;
    RunState::current = nullptr;
    std::vector<float> angles;
    {
        // The inner block ends the engine and its objects before the two pointers are put back, so
        // nothing their teardown does to them survives.
        engine::EngineServices services;
        services.seed = options.seed;
        engine::Engine engine(services);
        auto* game = engine.scene().CreateObject("ControlGame")->AddComponent<ControlGame>();
        game->gameStatus = GameStatus::Play;
        auto* target = engine.scene().CreateObject("Target")->AddComponent<ControlTarget>();
        target->baseSpeed = options.baseSpeed;
        target->speedSlow = options.speedSlow;
        target->ChangeStage(id);
        // Rounded to the nearest tick: 10 s gives 600 ticks and, with the starting angle, 601
        // samples.
        const int ticks = int(options.seconds * kTicksPerSecond + 0.5);
        angles.reserve(size_t(ticks) + 1);
        angles.push_back(target->transform().rotation());
        for (int i = 0; i < ticks; ++i) {
            engine.Tick(engine::InputFrame{});
            angles.push_back(target->transform().rotation());
        }
    }
    ControlGame::ins = previous;
    RunState::current = previousRun;
    return angles;
}

std::string RotationChart::Svg(const Options& options) {
    // Rounds up so that a part-filled row counts: 29 ids in 4 columns give (29 + 3) / 4 = 8 rows.
    const int rows = (kStageIds + kColumns - 1) / kColumns;
    const double width = kMargin * 2 + kColumns * kCellWidth;
    const double height = kMargin * 2 + kHeaderHeight + rows * kCellHeight;
    std::ostringstream svg;
    svg << "<?xml version='1.0' encoding='UTF-8'?>\n";
    svg << "<svg xmlns='http://www.w3.org/2000/svg' width='" << Num(width, 0) << "' height='" << Num(height, 0)
        << "' viewBox='0 0 " << Num(width, 0) << " " << Num(height, 0) << "' font-family='sans-serif'>\n";
    svg << "<style>\n"
           ".cell{fill:#fbf7f0;stroke:#d8cbb5}\n"
           ".title{font-size:14px;font-weight:bold;fill:#3b2a17}\n"
           ".desc{font-size:11px;fill:#5a4a36}\n"
           ".grid{stroke:#e4dccd;stroke-width:0.7}\n"
           ".zero{stroke:#a89578;stroke-width:1}\n"
           ".frame{fill:none;stroke:#a89578;stroke-width:0.8}\n"
           ".ylab{font-size:9px;fill:#6b5a44;text-anchor:end}\n"
           ".xlab{font-size:9px;fill:#6b5a44;text-anchor:middle}\n"
           ".unit{font-size:9px;fill:#8a7860;text-anchor:end}\n"
           ".yunit{font-size:9px;fill:#8a7860;text-anchor:middle}\n"
           ".trace{fill:none;stroke:#b5471b;stroke-width:1.6;stroke-linejoin:round}\n"
           ".head{font-size:20px;font-weight:bold;fill:#3b2a17}\n"
           ".sub{font-size:12px;fill:#5a4a36}\n"
           "</style>\n";
    svg << "<rect width='100%' height='100%' fill='#ffffff'/>\n";
    svg << "<text x='" << Num(kMargin + 4) << "' y='" << Num(kMargin + 26) << "' class='head'>"
        << "Target rotation by rotateID</text>\n";
    svg << "<text x='" << Num(kMargin + 4) << "' y='" << Num(kMargin + 48) << "' class='sub'>"
        << "Angle of the target over the first " << Num(options.seconds, 0)
        << " s of a stage (degrees, counter-clockwise up; a rising line turns ccw, a flat one rests). "
        << "baseSpeed " << Num(options.baseSpeed, 2) << " deg/tick, speedSlow " << Num(options.speedSlow, 2)
        << " deg/tick, 60 ticks/s, seed " << options.seed << ".</text>\n";
    for (int id = 0; id < kStageIds; ++id) {
        // Ids fill the sheet row by row: id 6 is in column 2 of row 1, counted from 0, so its cell
        // starts at x 696 and y 336.
        const double x0 = kMargin + (id % kColumns) * kCellWidth;
        const double y0 = kMargin + kHeaderHeight + (id / kColumns) * kCellHeight;
        // Each call builds a fresh engine from the same seed, so one id's random draws do not
        // shift another's.
        DrawCell(svg, id, Trace(id, options), options.seconds, x0, y0);
    }
    svg << "</svg>\n";
    return svg.str();
}

bool RotationChart::WriteSvg(const std::string& path, std::string* error) { return WriteSvg(path, Options{}, error); }

bool RotationChart::WriteSvg(const std::string& path, const Options& options, std::string* error) {
    // The text is complete before the file is opened, since opening truncates whatever is there.
    const std::string text = Svg(options);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) out << text;
    // Forces buffered data out so that a write error, such as a full disk, shows in the check
    // below and does not pass unnoticed in the destructor.
    if (out) out.flush();
    if (!out) {
        if (error) *error = "cannot write the rotation chart to " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}
