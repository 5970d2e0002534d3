#pragma once

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutSine, OutBack, InBack };

// Maps linear progress t in 0..1 to eased progress.
float ApplyEase(Ease ease, float t);

}  // namespace engine
