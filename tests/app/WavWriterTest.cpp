/*
 * Checks that audio clips written as WAV files read back the same, and that failures are reported
 * with the path and a reason. Each test works in its own temporary folder, made before it and
 * removed after it. Clips built in memory go through Write or WriteAll, and the results are judged
 * by file size, by Read, or by the error text. The refusal cases start from a well-formed file and
 * damage one part of it, so each reaches a different check in Read.
 */
#include "app/WavWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class WavWriterTest : public testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the path, so tests of this fixture running at the same time
        // don't delete each other's files.
        dir = fs::path(testing::TempDir()) / ("whirlwood_wav_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that crashed never reached TearDown, so leftovers are cleared here too.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string PathOf(const std::string& file) const { return (dir / file).string(); }

    void WriteBytes(const std::string& file, const std::string& bytes) const {
        // The temporary stream closes at the end of the statement, so the bytes are on disk before
        // a test reads them. Binary mode keeps line endings from being translated.
        std::ofstream(PathOf(file), std::ios::binary) << bytes;
    }

    static engine::AudioClipRef Clip(const std::string& name, std::vector<float> samples, bool loop = false) {
        auto clip = std::make_shared<engine::AudioClip>();
        clip->name = name;
        clip->sampleRate = 22050;
        clip->SetSamples(samples);
        clip->loop = loop;
        return clip;
    }

    fs::path dir;
};

TEST_F(WavWriterTest, RoundTripKeepsSamplesRateAndLoop) {
    // 1.7 and -3.0 lie outside the range and must clamp to 1 and -1. 0.00002 is about 0.66 of one
    // 16-bit step (1/32767), so it can't survive exactly and must stay within the one-step
    // tolerance below.
    const auto clip = Clip("Tone", {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 1.7f, -3.0f, 0.00002f}, true);
    std::string error;
    ASSERT_TRUE(WavWriter::Write(PathOf("Tone.wav"), *clip, error)) << error;
    // Eight samples of two bytes make 16, so the looping file is 44 + 68 + 16 = 128 bytes.
    EXPECT_EQ(fs::file_size(PathOf("Tone.wav")), 44u + 68u + 2u * 8u);  // header, loop chunk, data

    engine::AudioClip back;
    ASSERT_TRUE(WavWriter::Read(PathOf("Tone.wav"), back, error)) << error;
    EXPECT_EQ(back.name, "Tone");
    EXPECT_EQ(back.sampleRate, 22050);
    EXPECT_TRUE(back.loop);
    const std::vector<float> expected = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 1.0f, -1.0f, 0.0f};  // clamped, rounded
    ASSERT_EQ(back.samples.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(back.Sample(i), expected[i], 1.0 / 32767) << i;

    const auto once = Clip("Once", {0.25f});
    ASSERT_TRUE(WavWriter::Write(PathOf("Once.wav"), *once, error)) << error;
    // back still holds the looping clip from the first read, so the check below also proves that
    // Read clears an old loop flag.
    ASSERT_TRUE(WavWriter::Read(PathOf("Once.wav"), back, error)) << error;
    EXPECT_FALSE(back.loop);
    EXPECT_EQ(fs::file_size(PathOf("Once.wav")), 44u + 2u);
}

TEST_F(WavWriterTest, WriteAllCreatesTheFolderAndNamesFilesAfterClips) {
    // Neither of the two nested folders exists yet, so WriteAll has to create both.
    const fs::path out = dir / "export" / "sounds";
    std::string error;
    ASSERT_TRUE(WavWriter::WriteAll(out.string(), {Clip("Click", {0.1f, -0.1f}), Clip("Theme", {0.2f}, true)}, error))
        << error;
    EXPECT_TRUE(fs::is_regular_file(out / "Click.wav"));
    EXPECT_TRUE(fs::is_regular_file(out / "Theme.wav"));
}

TEST_F(WavWriterTest, WriteFailuresNameThePath) {
    // A plain file where a folder is needed makes creation fail whatever the user's permissions
    // are.
    WriteBytes("blocker", "not a folder");
    const std::string blocked = PathOf("blocker") + "/sounds";
    std::string error;
    EXPECT_FALSE(WavWriter::WriteAll(blocked, {Clip("Click", {0.1f})}, error));
    EXPECT_NE(error.find(blocked), std::string::npos) << error;

    // Unlike WriteAll, Write doesn't create the parent folder; a missing one is an error.
    const std::string missingFolder = PathOf("missing/Click.wav");
    EXPECT_FALSE(WavWriter::Write(missingFolder, *Clip("Click", {0.1f}), error));
    EXPECT_NE(error.find(missingFolder), std::string::npos) << error;

    // The clip's name becomes the file name, so a name with a path in it must be refused, or it
    // would write outside the chosen folder.
    EXPECT_FALSE(WavWriter::WriteAll(dir.string(), {Clip("../Escape", {0.1f})}, error));
    EXPECT_NE(error.find("../Escape"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(dir.parent_path() / "Escape.wav"));

    auto broken = Clip("Broken", {0.1f});
    // Clip hands out a pointer to const, but the object was made non-const, so casting the const
    // away to change it is well defined.
    std::const_pointer_cast<engine::AudioClip>(broken)->sampleRate = 0;
    EXPECT_FALSE(WavWriter::Write(PathOf("Broken.wav"), *broken, error));
    EXPECT_NE(error.find("sample rate"), std::string::npos) << error;
}

TEST_F(WavWriterTest, ReadRefusesMissingAndMalformedFilesWithAReason) {
    std::string good;
    {
        std::string error;
        ASSERT_TRUE(WavWriter::Write(PathOf("good.wav"), *Clip("good", {0.1f, 0.2f}), error)) << error;
        std::ifstream in(PathOf("good.wav"), std::ios::binary);
        good.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::string stereo = good;
    // Byte 22 is the low byte of the little-endian channel count, so this turns 1 into 2 and
    // leaves the rest valid.
    stereo[22] = 2;  // channel count
    // The good file is 44 + 4 = 48 bytes. Cut to 45, its header still promises four bytes of data
    // while one is left.
    std::string truncated = good.substr(0, good.size() - 3);
    // The first 36 bytes are the RIFF header (12) and the format chunk (24), so the file ends just
    // where the data chunk would begin.
    std::string noData = good.substr(0, 36);

    struct Case {
        const char* file;
        std::string bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"text.wav", "hello, I am not audio", "not a RIFF/WAVE"},
        {"stereo.wav", stereo, "unsupported format"},
        {"truncated.wav", truncated, "runs past the end"},
        {"nodata.wav", noData, "no data chunk"},
    };
    for (const Case& c : cases) {
        WriteBytes(c.file, c.bytes);
        // A fresh clip and error for each case, so a message left by an earlier one can't satisfy
        // the checks.
        engine::AudioClip clip;
        std::string error;
        EXPECT_FALSE(WavWriter::Read(PathOf(c.file), clip, error)) << c.file;
        EXPECT_NE(error.find(PathOf(c.file)), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    engine::AudioClip clip;
    std::string error;
    EXPECT_FALSE(WavWriter::Read(PathOf("absent.wav"), clip, error));
    EXPECT_NE(error.find("absent.wav"), std::string::npos) << error;
}

}  // namespace
