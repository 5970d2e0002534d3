#pragma once

// A turning direction of the target.
enum class Rotate { Left = 0 /* counter-clockwise */, Right = 1 /* clockwise */ };
