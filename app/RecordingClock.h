#pragma once
#include "engine/Clock.h"

class SessionRecorder;

// Passes the clock through and writes down every reading, so a replay reads the same times.
class RecordingClock : public engine::Clock {
public:
    RecordingClock(engine::Clock& inner, SessionRecorder& recorder) : inner_(inner), recorder_(recorder) {}
    engine::DateTime Now() override;

private:
    engine::Clock& inner_;
    SessionRecorder& recorder_;
};
