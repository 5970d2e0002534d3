/*
 * One copy of each tag string for the whole program, compared exactly, so case counts, as in
 * ControlDola.
 */
#pragma once
#include <string>

// The tags that contact events compare.
struct Tags {
    static inline const std::string target = "Target";
    static inline const std::string pointHitKnife = "PointHitKnife";
    static inline const std::string knife = "Knife";
    static inline const std::string Dola = "Dola";
    static inline const std::string apple = "Apple";
};
