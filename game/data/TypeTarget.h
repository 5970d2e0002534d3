#pragma once

// Kind of a stage row. A Boss row is a boss fight with its own skin and caption.
enum class TypeTarget {
    Normal = 0,
    Boss = 1,
};
