// The trace's lines are written as text straight away; they must read exactly as
// nlohmann's dump() of the same values would, since tools and older traces compare them
// byte for byte.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/TraceLine.h"
#include "support/GameAppRun.h"
#include "support/TempDir.h"

namespace {

template <class T>
std::string Written(T value) {
    TraceLine line;
    if constexpr (std::is_convertible_v<T, std::string_view>) line.String(value);
    else line.Number(value);
    return std::string(line.text());
}

template <class T>
std::string Dumped(T value) {
    return nlohmann::json(value).dump();
}

TEST(TraceLine, StringsReadAsNlohmannWritesThem) {
    const std::vector<std::string> cases = {
        "", "btnPlay", "say \"hi\"", "back\\slash", "line\nfeed\ttab\rreturn", std::string("nul\0byte", 8),
        "\x01\x1f bell \x07", "del \x7f", "ЭТАП 1", "é and ü", "knife \xF0\x9F\x94\xAA", "/tmp/whirlwood-bot-AB12/knife.fun",
    };
    for (const std::string& s : cases) EXPECT_EQ(Written(s), Dumped(s)) << s;
    // The same escaped text twice in a row, then another: the kept escape must not stick.
    TraceLine line;
    line.BeginArray();
    for (const char* s : {"ü", "ü", "a\"b", "ü"}) line.String(s);
    line.EndArray();
    EXPECT_EQ(line.text(), nlohmann::json({"ü", "ü", "a\"b", "ü"}).dump());
}

TEST(TraceLine, TextThatIsNotUtf8IsRefusedAsDumpRefusesIt) {
    const std::string bad = "caption \xC3(";
    EXPECT_THROW(Dumped(bad), nlohmann::json::type_error);
    EXPECT_THROW(Written(bad), nlohmann::json::type_error);
}

TEST(TraceLine, NumbersReadAsNlohmannWritesThem) {
    using Limits = std::numeric_limits<double>;
    for (double d : {0.0, -0.0, 1.0, -1.0, 0.1, 1.0 / 3.0, 100.0, 1e-7, 1e21, 1e22, 123456789012345680.0, 1.5e300,
                     -2.5e-300, Limits::denorm_min(), Limits::min(), Limits::max(), Limits::lowest(),
                     Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity()})
        EXPECT_EQ(Written(d), Dumped(d)) << d;
    // A float goes in widened, as nlohmann stores it: its text is the double's.
    for (float f : {0.1f, -0.0f, 51.38306427001953f, -2.9787235f, 190.0f, 3.4e38f, 1e-45f, std::nanf("")})
        EXPECT_EQ(Written(f), Dumped(f)) << f;
    EXPECT_EQ(Written(std::numeric_limits<std::int64_t>::min()), Dumped(std::numeric_limits<std::int64_t>::min()));
    EXPECT_EQ(Written(std::numeric_limits<std::uint64_t>::max()), Dumped(std::numeric_limits<std::uint64_t>::max()));
    EXPECT_EQ(Written(-1), Dumped(-1));
    EXPECT_EQ(Written(std::size_t(6)), Dumped(std::size_t(6)));
    EXPECT_EQ(Written(true), Dumped(true));
}

// The kept texts of recent doubles share a few slots: values that take one another's slot,
// written over and over, must each keep their own text.
TEST(TraceLine, KeptNumberTextsNeverMixUp) {
    std::mt19937_64 random(7);
    std::vector<double> values;
    for (int i = 0; i < 200; ++i) {
        std::uint64_t bits = random();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        values.push_back(i % 4 == 0 ? double(float(i) * 0.37f) : d);
    }
    TraceLine line;
    nlohmann::json expected = nlohmann::json::array();
    line.BeginArray();
    for (int round = 0; round < 3; ++round)
        for (size_t i = 0; i < values.size(); ++i) {
            const double d = values[(i * 7 + round * 13) % values.size()];
            line.Number(d);
            expected.push_back(d);
        }
    line.EndArray();
    EXPECT_EQ(line.text(), expected.dump());
}

TEST(TraceLine, CommasFallBetweenKeysAndItemsOnly) {
    TraceLine line;
    line.BeginObject();
    line.Key("a");
    line.BeginArray();
    line.EndArray();
    line.Key("b");
    line.BeginObject();
    line.EndObject();
    line.Key("c");
    line.BeginArray();
    line.BeginObject();
    line.Key("x");
    line.Null();
    line.EndObject();
    line.Number(2);
    line.Strings({"p", "q"});
    line.EndArray();
    line.Key("d");
    line.Raw(R"([{"k":1}])");
    line.EndObject();
    const nlohmann::json same = {{"a", nlohmann::json::array()},
                                 {"b", nlohmann::json::object()},
                                 {"c", {{{"x", nullptr}}, 2, {"p", "q"}}},
                                 {"d", {{{"k", 1}}}}};
    EXPECT_EQ(line.text(), same.dump());
    line.Clear();
    line.BeginObject();
    line.EndObject();
    EXPECT_EQ(line.text(), "{}") << "a cleared line starts afresh";
}

// Every line of a played session, read back and dumped by nlohmann, is the line itself:
// the keys in nlohmann's order, the numbers in its form, on the screens that add keys of
// their own (the shop's, a challenge's ladder, the rescue offer, the end screen), in a
// language whose texts are not ASCII.
TEST(TraceLine, EveryLineOfAPlayedSessionIsItsOwnDump) {
    testsupport::TempDir dir;
    const std::string trace = dir.File("run.jsonl");
    std::string presses;  // throws every half second until the run is lost
    for (int tick = 320; tick <= 800; tick += 30) presses += (presses.empty() ? "" : ",") + std::to_string(tick);
    const auto r = testsupport::GameAppRun::With(
        {"--headless", "--ticks", "1800", "--seed", "5", "--data-dir", dir.path(), "--trace", trace, "--language",
         "ru", "--tap", "30:btnShop,90:btnKnife2,150:btnBack,200:btnChallenge,260:btnChallenge0", "--press", presses,
         "--key", "1700:Escape"});
    ASSERT_EQ(r.code, 0) << r.err;
    std::vector<std::string> lines = testsupport::GameAppRun::Lines(trace);
    ASSERT_EQ(lines.size(), 1800u);
    std::set<std::string> seen;
    for (const std::string& text : lines) {
        const nlohmann::json j = nlohmann::json::parse(text);
        ASSERT_EQ(j.dump(), text);
        seen.insert(j["screen"].get<std::string>());
        seen.insert(j["popup"].get<std::string>());
        if (j["challenge"].is_object()) seen.insert("a ladder");
    }
    for (const char* state : {"Home", "Shop", "Challenge", "GamePlay", "Revive", "EndGame", "a ladder"})
        EXPECT_TRUE(seen.count(state)) << state;
}

}  // namespace
