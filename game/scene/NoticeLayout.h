#pragma once
#include "engine/Template.h"

// The floating not-enough notice, spawned from its pool for each refusal.
class NoticeLayout {
public:
    static engine::Template NotEnough();
};
