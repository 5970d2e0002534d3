#include "game/audio/SoundSynth.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

#include "engine/Log.h"
#include "game/audio/MusicTheme.h"
#include "game/audio/SoundName.h"
#include "game/audio/Synth.h"
#include "app/WavWriter.h"

namespace {

namespace fs = std::filesystem;

double Rms(const std::vector<float>& s, std::size_t from, std::size_t count) {
    double sum = 0.0;
    for (std::size_t i = from; i < from + count; ++i) sum += double(s[i]) * s[i];
    return count ? std::sqrt(sum / double(count)) : 0.0;
}

// Loudest short-window level: a clip of a few short ticks is quiet on average, but not silent.
double LoudestWindowRms(const std::vector<float>& s, std::size_t window) {
    double best = 0.0;
    for (std::size_t at = 0; at + window <= s.size(); at += window / 2) best = std::max(best, Rms(s, at, window));
    return best;
}

float Peak(const std::vector<float>& s) {
    float peak = 0.0f;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    return peak;
}

// Every clip synthesised once for the whole suite, and decoded back from written WAV
// files, which is what a listener (or an audio editor) would get.
class SoundSynthTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        clips = new std::vector<engine::AudioClipRef>(SoundSynth::SynthesizeAll());
        // A folder of this process's own: ctest runs the tests of this suite side by side.
        tempDir = new testsupport::TempDir();
        folder = new fs::path(fs::path(tempDir->path()) / "wav");
        std::string error;
        ASSERT_TRUE(WavWriter::WriteAll(folder->string(), *clips, error)) << error;
        decoded = new std::map<std::string, engine::AudioClip>();
        for (const std::string& name : SoundName::All()) {
            ASSERT_TRUE(WavWriter::Read((*folder / (name + ".wav")).string(), (*decoded)[name], error)) << error;
        }
    }
    static void TearDownTestSuite() {
        delete tempDir;
        delete clips;
        delete decoded;
        delete folder;
    }

    static const engine::AudioClip& Decoded(const std::string& name) { return decoded->at(name); }

    static std::vector<engine::AudioClipRef>* clips;
    static std::map<std::string, engine::AudioClip>* decoded;
    static fs::path* folder;
    static testsupport::TempDir* tempDir;
};

std::vector<engine::AudioClipRef>* SoundSynthTest::clips = nullptr;
std::map<std::string, engine::AudioClip>* SoundSynthTest::decoded = nullptr;
fs::path* SoundSynthTest::folder = nullptr;
testsupport::TempDir* SoundSynthTest::tempDir = nullptr;

TEST_F(SoundSynthTest, MakesOneClipPerSoundNameInCatalogueOrder) {
    const std::vector<std::string> expected = {
        "AppleHit1", "AppleHit2",   "KnifeHit1", "KnifeHit2", "TargetHit1",   "TargetHit2", "LastHit",   "LevelUp",
        "ShopSelect", "FightBoss",  "SpawnTarget", "Buy",     "Click",        "RandomPower", "ExpFill",  "DoubleExp",
        "SecondChance", "Extra",    "GameOver",  "CoolDown",  "Chest",        "OpenChest",  "Theme"};
    ASSERT_EQ(SoundName::All(), expected);
    EXPECT_EQ(SoundName::Theme, "Theme");
    EXPECT_EQ(SoundName::CoolDown, "CoolDown");
    ASSERT_EQ(clips->size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_TRUE((*clips)[i]) << expected[i];
        EXPECT_EQ((*clips)[i]->name, expected[i]);
        EXPECT_EQ((*clips)[i]->sampleRate, SoundSynth::kDefaultSampleRate);
        EXPECT_EQ((*clips)[i]->loop, expected[i] == "Theme") << expected[i];
    }
}

TEST_F(SoundSynthTest, WrittenClipsAreAudibleUnclippedAndOfFittingLength) {
    struct Case {
        const std::string& name;
        double minSeconds, maxSeconds;
    };
    const Case cases[] = {
        // Hits must be short enough to repeat at throwing speed.
        {SoundName::AppleHit1, 0.1, 0.6},   {SoundName::AppleHit2, 0.1, 0.6},   {SoundName::KnifeHit1, 0.2, 1.0},
        {SoundName::KnifeHit2, 0.2, 1.0},   {SoundName::TargetHit1, 0.1, 0.5},  {SoundName::TargetHit2, 0.1, 0.5},
        {SoundName::LastHit, 0.3, 2.0},     {SoundName::Click, 0.02, 0.2},      {SoundName::ShopSelect, 0.1, 0.6},
        {SoundName::SpawnTarget, 0.2, 1.0}, {SoundName::Buy, 0.3, 1.5},         {SoundName::LevelUp, 0.8, 3.0},
        {SoundName::FightBoss, 0.8, 3.5},   {SoundName::RandomPower, 0.5, 2.5}, {SoundName::ExpFill, 0.5, 2.5},
        {SoundName::DoubleExp, 0.4, 2.0},   {SoundName::SecondChance, 0.6, 2.5}, {SoundName::Extra, 0.3, 1.5},
        {SoundName::GameOver, 1.0, 3.5},    {SoundName::Chest, 0.5, 2.5},       {SoundName::OpenChest, 0.6, 2.5},
        // The revive countdown ticks once a second for the whole seven seconds of the offer.
        {SoundName::CoolDown, 7.0, 7.5},    {SoundName::Theme, 20.0, 120.0},
    };
    ASSERT_EQ(std::size(cases), SoundName::All().size());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::AudioClip& clip = Decoded(c.name);
        EXPECT_EQ(clip.sampleRate, SoundSynth::kDefaultSampleRate);
        EXPECT_GE(clip.Seconds(), c.minSeconds);
        EXPECT_LE(clip.Seconds(), c.maxSeconds);
        const std::vector<float> samples = clip.ToFloat();
        EXPECT_LE(Peak(samples), 0.98f);
        EXPECT_GT(LoudestWindowRms(samples, 2205), 0.05);
        // A one-shot must not stop on a click.
        if (!clip.loop) {
            EXPECT_LT(std::fabs(samples.back()), 0.01f);
        }
    }
}

TEST_F(SoundSynthTest, ClipsArePairwiseDistinct) {
    // Correlation of the first second at zero lag: a copied or re-labelled clip scores ~1.
    const std::size_t window = SoundSynth::kDefaultSampleRate;
    for (std::size_t a = 0; a < clips->size(); ++a) {
        for (std::size_t b = a + 1; b < clips->size(); ++b) {
            const auto& x = (*clips)[a]->samples;
            const auto& y = (*clips)[b]->samples;
            const std::size_t n = std::min({x.size(), y.size(), window});
            double xy = 0.0, xx = 0.0, yy = 0.0;
            for (std::size_t i = 0; i < n; ++i) {
                xy += double(x[i]) * y[i];
                xx += double(x[i]) * x[i];
                yy += double(y[i]) * y[i];
            }
            const double correlation = xy / std::sqrt(std::max(xx * yy, 1e-30));
            EXPECT_LT(std::fabs(correlation), 0.9) << (*clips)[a]->name << " vs " << (*clips)[b]->name;
        }
    }
}

TEST_F(SoundSynthTest, LoudnessIsBalancedAcrossTheCatalogue) {
    std::map<std::string, float> measured;
    for (const std::string& name : SoundName::All())
        measured[name] = Synth::Loudness(Decoded(name).ToFloat(), Decoded(name).sampleRate);
    auto loudness = [&](const std::string& name) { return measured.at(name); };
    const float hit = loudness(SoundName::TargetHit1);  // the sound heard most often
    for (const std::string& name : SoundName::All()) {
        SCOPED_TRACE(name);
        // No clip jumps out more than 3 dB over the hits, none is lost 12 dB under them...
        EXPECT_LE(loudness(name), hit * 1.41f);
        EXPECT_GE(loudness(name), hit * 0.25f);
    }
    // ...and the music and the interface tick stay under the gameplay they accompany.
    for (const std::string& name : {SoundName::TargetHit1, SoundName::KnifeHit1, SoundName::AppleHit1}) {
        EXPECT_LT(loudness(SoundName::Theme), loudness(name) * 0.7f) << name;
        EXPECT_LT(loudness(SoundName::Click), loudness(name)) << name;
    }
}

TEST_F(SoundSynthTest, SynthesisIsDeterministic) {
    for (std::size_t i : {std::size_t(0), std::size_t(21)}) {
        const engine::AudioClipRef again = SoundSynth::Synthesize((*clips)[i]->name);
        ASSERT_TRUE(again);
        EXPECT_EQ(again->samples, (*clips)[i]->samples) << (*clips)[i]->name;
    }
}

TEST_F(SoundSynthTest, ThemeLoopsAndItsEndJoinsItsStartWithoutASeam) {
    const engine::AudioClip& theme = Decoded(SoundName::Theme);
    const int rate = theme.sampleRate;
    ASSERT_TRUE(theme.loop);
    ASSERT_GE(theme.Seconds(), 20.0);
    ASSERT_EQ(theme.samples.size(), MusicTheme::LoopSamples(rate));
    const std::vector<float> s = theme.ToFloat();
    const std::size_t n = s.size();

    // Sample level: the step from the last sample to the first is no bigger than the
    // steps around it.
    const std::size_t near = 256;
    float localMaxStep = 0.0f;
    for (std::size_t i = 1; i < near; ++i) {
        localMaxStep = std::max(localMaxStep, std::fabs(s[i] - s[i - 1]));
        localMaxStep = std::max(localMaxStep, std::fabs(s[n - i] - s[n - i - 1]));
    }
    EXPECT_LE(std::fabs(s[0] - s[n - 1]), localMaxStep * 1.2f);

    // Level: across the seam the short-window level changes like it does across a typical
    // bar line (where new notes start too), not like a cut.
    const std::size_t window = std::size_t(rate) / 50;  // 20 ms
    const std::size_t bar = MusicTheme::SamplesPerBar(rate);
    auto jumpAt = [&](std::size_t at) {
        const double before = at == 0 ? Rms(s, n - window, window) : Rms(s, at - window, window);
        return std::fabs(std::log(Rms(s, at, window) / before));
    };
    std::vector<double> interior;
    for (int b = 1; b < MusicTheme::kBars; ++b) interior.push_back(jumpAt(b * bar));
    std::nth_element(interior.begin(), interior.begin() + interior.size() / 2, interior.end());
    EXPECT_LE(jumpAt(0), interior[interior.size() / 2] * 1.5);
    // And the level just before the seam shows the tail is still sounding.
    EXPECT_GT(Rms(s, n - window, window), 0.02);
}

TEST_F(SoundSynthTest, SingleClipsHonourTheSampleRateAndRefuseUnknownNames) {
    const engine::AudioClipRef click = SoundSynth::Synthesize(SoundName::Click, 22050);
    ASSERT_TRUE(click);
    EXPECT_EQ(click->sampleRate, 22050);
    EXPECT_NEAR(click->Seconds(), (*clips)[12]->Seconds(), 0.001);

    engine::Log::ClearHistory();
    const engine::AudioClipRef fallback = SoundSynth::Synthesize(SoundName::Click, 0);
    ASSERT_TRUE(fallback);
    EXPECT_EQ(fallback->sampleRate, SoundSynth::kDefaultSampleRate);
    EXPECT_EQ(SoundSynth::Synthesize("Whistle"), nullptr);
    const auto& lines = engine::Log::History();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("0 Hz"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("Whistle"), std::string::npos) << lines[1];
}

}  // namespace
