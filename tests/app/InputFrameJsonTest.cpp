// The recorded form of a tick's input: IsEmpty, asked every tick, agrees with what ToJson
// writes (an empty frame is not written), and every field reads back.
#include "app/InputFrameJson.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

TEST(InputFrameJson, EachFieldMakesAFrameNonEmptyAndReadsBack) {
    engine::InputFrame none;
    EXPECT_TRUE(InputFrameJson::IsEmpty(none));
    EXPECT_TRUE(InputFrameJson::ToJson(none).empty());
    const std::vector<std::function<void(engine::InputFrame&)>> setters = {
        [](engine::InputFrame& f) { f.pointerPressed = true; },
        [](engine::InputFrame& f) { f.pointerHeld = true; },
        [](engine::InputFrame& f) { f.pointerReleased = true; },
        [](engine::InputFrame& f) { f.pointerMoved = true; },
        [](engine::InputFrame& f) { f.keysPressed = {engine::Key::Space}; },
        [](engine::InputFrame& f) { f.appPaused = true; },
        [](engine::InputFrame& f) { f.appResumed = true; },
        [](engine::InputFrame& f) { f.appQuit = true; },
    };
    for (size_t i = 0; i < setters.size(); ++i) {
        engine::InputFrame f;
        f.pointerCanvas = {12, -34};
        setters[i](f);
        EXPECT_FALSE(InputFrameJson::IsEmpty(f)) << i;
        nlohmann::json j = InputFrameJson::ToJson(f);
        EXPECT_FALSE(j.empty()) << i;
        engine::InputFrame back;
        ASSERT_TRUE(InputFrameJson::FromJson(j, back)) << i;
        EXPECT_EQ(InputFrameJson::ToJson(back), j) << i;
    }
}

}  // namespace
