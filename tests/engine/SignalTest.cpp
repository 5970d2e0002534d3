// A typed event: listeners run in the order they connected, stay connected while they hold
// their connection, and may come and go while the event runs.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Signal.h"

namespace {

TEST(SignalTest, ListenersHearEachEmitInOrderUntilTheirConnectionGoes) {
    engine::Signal<int, const std::string&> changed;
    std::vector<std::string> heard;
    engine::Connection first =
        changed.Connect([&](int n, const std::string& s) { heard.push_back("a" + s + std::to_string(n)); });
    {
        engine::Connection second =
            changed.Connect([&](int n, const std::string&) { heard.push_back("b" + std::to_string(n)); });
        changed.Emit(1, "x");
    }  // the second listener's connection is destroyed here
    changed.Emit(2, "y");
    first.Disconnect();
    changed.Emit(3, "z");
    EXPECT_EQ(heard, (std::vector<std::string>{"ax1", "b1", "ay2"}));
    EXPECT_FALSE(changed.HasListeners());
}

TEST(SignalTest, ListenersMayDisconnectOrConnectWhileTheSignalRuns) {
    engine::Signal<> tick;
    std::vector<char> heard;
    std::optional<engine::Connection> b, late;
    engine::Connection a = tick.Connect([&] {
        heard.push_back('a');
        b.reset();  // a later listener leaves before its turn
        if (!late) late = tick.Connect([&] { heard.push_back('l'); });
    });
    b = tick.Connect([&] { heard.push_back('b'); });
    engine::Connection self;
    self = tick.Connect([&] {
        heard.push_back('s');
        self.Disconnect();  // a listener leaves on its own call
    });
    tick.Emit();
    tick.Emit();
    // First emit: a, then s (b has gone; the late one waits for the next emit).
    EXPECT_EQ(heard, (std::vector<char>{'a', 's', 'a', 'l'}));
}

TEST(SignalTest, AConnectionMayOutliveItsSignalAndMovesWithItsOwner) {
    engine::Connection kept;
    int calls = 0;
    {
        auto signal = std::make_unique<engine::Signal<>>();
        engine::Connection made = signal->Connect([&] { ++calls; });
        kept = std::move(made);
        EXPECT_FALSE(made.Connected());
        signal->Emit();
    }
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(kept.Connected());
    kept.Disconnect();  // the signal is gone: nothing to do, nothing to crash on
    EXPECT_FALSE(kept.Connected());
}

}  // namespace
