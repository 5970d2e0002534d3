#pragma once
#include <nlohmann/json.hpp>

#include "engine/Input.h"

// An input frame as a JSON object holding only what happened (an empty frame is {}), and
// back. Used by recorded sessions.
class InputFrameJson {
public:
    static nlohmann::json ToJson(const engine::InputFrame& frame);
    // False when `in` is not a frame this version writes.
    static bool FromJson(const nlohmann::json& in, engine::InputFrame& frame);
    static bool IsEmpty(const engine::InputFrame& frame);
};
