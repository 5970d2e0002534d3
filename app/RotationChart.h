#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A picture of every stage id's rotation pattern, for content authors choosing a row's
// rotateID: the target's angle against time over the first seconds of the stage, one
// small labelled chart per id, drawn as a plain SVG file. The angles come from the real
// target controller, run on a private headless engine with a fixed seed.
class RotationChart {
public:
    static constexpr int kStageIds = 29;

    struct Options {
        double seconds = 10;
        float baseSpeed = 2.5f;
        float speedSlow;        // the scene's value unless set
        std::uint64_t seed = 1;  // for the ids with random phase lengths
        Options();
    };

    // The target's angle in degrees (counter-clockwise positive, not wrapped) at the
    // start and after each tick of stage id `id`.
    static std::vector<float> Trace(int id, const Options& options);
    // The whole chart as SVG text.
    static std::string Svg(const Options& options);
    // Writes the chart with the scene's values to `path`; on failure sets `error` to a
    // message naming the file and returns false.
    static bool WriteSvg(const std::string& path, std::string* error);
    static bool WriteSvg(const std::string& path, const Options& options, std::string* error);

    // A one-line description of the pattern of stage id `id` (0 to 28).
    static const char* Describe(int id);
};
