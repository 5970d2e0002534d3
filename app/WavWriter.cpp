/*
 * Turns an audio clip into the bytes of a WAV file and back. Writing checks the clip, builds the
 * whole file in one string and puts that on the disk; a list of clips goes through the same path
 * one by one. Reading loads the whole file, walks its chunks and fills the clip only once all
 * checks have passed. Nothing is kept between calls, and a failure comes back as false with a
 * message in error.
 */
#include "app/WavWriter.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kBitsPerSample = 16;
constexpr std::uint32_t kFmtChunkBytes = 16;
constexpr std::uint32_t kSmplChunkBytes = 36 + 24;  // header plus one loop record

void PutU16(std::string& out, std::uint16_t v) {
    out.push_back(char(v & 0xFF));
    out.push_back(char(v >> 8));
}

// Lowest byte first: 44100 is 0x0000AC44 and goes out as 44 AC 00 00.
void PutU32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xFF));
}

// The bytes go through uint8_t because a plain char may be signed, and 0xAC would then fill the
// high byte with ones. The caller makes sure that at + 1 is inside the string.
std::uint16_t GetU16(const std::string& in, std::size_t at) {
    return std::uint16_t(std::uint8_t(in[at]) | (std::uint8_t(in[at + 1]) << 8));
}

std::uint32_t GetU32(const std::string& in, std::size_t at) {
    return std::uint32_t(GetU16(in, at)) | (std::uint32_t(GetU16(in, at + 2)) << 16);
}

// Relies on the checks in Write(): a positive sample rate, because the loop chunk divides by it,
// and a length whose byte sizes fit 32 bits.
std::string Encode(const engine::AudioClip& clip) {
    const auto count = std::uint32_t(clip.samples.size());
    const std::uint32_t dataBytes = count * 2;
    // An empty clip gets no loop chunk, as count - 1 would wrap round to 0xFFFFFFFF.
    const bool looped = clip.loop && count > 0;
    // Counts what follows the RIFF id and this size field, hence the 8 more reserved below. 100
    // samples give 4 + 24 + 208 = 236, a file of 244 bytes; a loop adds 68.
    const std::uint32_t riffBytes =
        4 + (8 + kFmtChunkBytes) + (looped ? 8 + kSmplChunkBytes : 0) + (8 + dataBytes);
    std::string out;
    out.reserve(riffBytes + 8);
    out += "RIFF";
    PutU32(out, riffBytes);
    out += "WAVE";
    out += "fmt ";
    PutU32(out, kFmtChunkBytes);
    PutU16(out, kFormatPcm);
    PutU16(out, 1);  // mono
    PutU32(out, std::uint32_t(clip.sampleRate));
    PutU32(out, std::uint32_t(clip.sampleRate) * 2);
    PutU16(out, 2);
    PutU16(out, kBitsPerSample);
    if (looped) {
        out += "smpl";
        PutU32(out, kSmplChunkBytes);
        PutU32(out, 0);                                              // manufacturer
        PutU32(out, 0);                                              // product
        // Rounded down to whole nanoseconds: 44100 Hz gives 22675.
        PutU32(out, std::uint32_t(1000000000u / std::uint32_t(clip.sampleRate)));  // ns per sample
        PutU32(out, 60);                                             // unity note: middle C
        for (int i = 0; i < 3; ++i) PutU32(out, 0);                  // pitch fraction, SMPTE
        PutU32(out, 1);                               // one loop
        PutU32(out, 0);                               // no sampler data
        PutU32(out, 0);                               // loop id
        PutU32(out, 0);                               // forward loop
        PutU32(out, 0);                               // first sample
        PutU32(out, count - 1);                       // last sample, included
        PutU32(out, 0);
        PutU32(out, 0);                               // play forever
    }
    out += "data";
    PutU32(out, dataBytes);
    for (std::int16_t s : clip.samples) PutU16(out, std::uint16_t(s));
    return out;
}

bool Fail(std::string& error, const std::string& path, const std::string& what) {
    error = "WAV file " + path + ": " + what;
    return false;
}

}  // namespace

bool WavWriter::Write(const std::string& path, const engine::AudioClip& clip, std::string& error) {
    if (clip.sampleRate <= 0)
        return Fail(error, path, "clip \"" + clip.name + "\" has no valid sample rate (" +
                                     std::to_string(clip.sampleRate) + ")");
    // Lets through at most 1073741816 samples, whose bytes and up to 104 more of headers still fit
    // the 32-bit size fields.
    if (clip.samples.size() > 0x7FFFFFF0u / 2) return Fail(error, path, "clip \"" + clip.name + "\" is too long");
    const std::string bytes = Encode(clip);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return Fail(error, path, std::string("cannot open for writing: ") + std::strerror(errno));
    file.write(bytes.data(), std::streamsize(bytes.size()));
    // Closing flushes the buffer, so a full disk may show only here; the check below covers the
    // write and the close.
    file.close();
    if (!file) return Fail(error, path, std::string("write failed: ") + std::strerror(errno));
    return true;
}

bool WavWriter::Read(const std::string& path, engine::AudioClip& clip, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return Fail(error, path, std::string("cannot open for reading: ") + std::strerror(errno));
    const std::string in((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (in.size() < 12 || in.compare(0, 4, "RIFF") != 0 || in.compare(8, 4, "WAVE") != 0)
        return Fail(error, path, "not a RIFF/WAVE file");

    bool haveFormat = false, haveData = false, looped = false;
    std::uint32_t sampleRate = 0;
    std::size_t dataAt = 0, dataBytes = 0;
    // The real length of the file bounds the walk, not the size in its RIFF header. Chunks may
    // come in any order, unknown ones are skipped, and of two with the same id the later counts.
    for (std::size_t at = 12; at + 8 <= in.size();) {
        const std::string id = in.substr(at, 4);
        const std::size_t size = GetU32(in, at + 4);
        const std::size_t body = at + 8;
        // Written as a subtraction, which cannot wrap because body is within the file here; body +
        // size could where size_t has 32 bits.
        if (size > in.size() - body) return Fail(error, path, "chunk \"" + id + "\" runs past the end of the file");
        if (id == "fmt ") {
            if (size < kFmtChunkBytes) return Fail(error, path, "format chunk is too short");
            const std::uint16_t format = GetU16(in, body), channels = GetU16(in, body + 2);
            const std::uint16_t bits = GetU16(in, body + 14);
            if (format != kFormatPcm || channels != 1 || bits != kBitsPerSample)
                return Fail(error, path, "unsupported format (need 16-bit PCM mono; found format " +
                                             std::to_string(format) + ", " + std::to_string(channels) +
                                             " channel(s), " + std::to_string(bits) + " bits)");
            sampleRate = GetU32(in, body + 4);
            haveFormat = true;
        } else if (id == "smpl") {
            // The loop count sits at offset 28, after seven 32-bit fields. Only whether it is
            // above zero is kept, not the loop points.
            looped = size >= 36 && GetU32(in, body + 28) > 0;
        } else if (id == "data") {
            dataAt = body;
            dataBytes = size;
            haveData = true;
        }
        // A 5-byte body moves on by 8 + 5 + 1 = 14. If the pad byte is missing at the very end,
        // the loop simply ends.
        at = body + size + (size & 1);  // chunks are padded to even sizes
    }
    if (!haveFormat) return Fail(error, path, "no format chunk");
    if (!haveData) return Fail(error, path, "no data chunk");
    if (sampleRate == 0 || sampleRate > 0x7FFFFFFFu) return Fail(error, path, "invalid sample rate");

    clip.name = std::filesystem::path(path).stem().string();
    clip.sampleRate = int(sampleRate);
    clip.loop = looped;
    // An odd last byte is dropped: 7 bytes make 3 samples.
    clip.samples.resize(dataBytes / 2);
    for (std::size_t i = 0; i < clip.samples.size(); ++i)
        clip.samples[i] = std::int16_t(GetU16(in, dataAt + 2 * i));
    return true;
}

bool WavWriter::WriteAll(const std::string& dir, const std::vector<engine::AudioClipRef>& clips, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec || !std::filesystem::is_directory(dir, ec)) {
        error = "WAV folder " + dir + ": cannot create it" + (ec ? ": " + ec.message() : std::string());
        return false;
    }
    // Files written before a failure stay on the disk, and of two clips with the same name the
    // later overwrites the earlier.
    for (const engine::AudioClipRef& clip : clips) {
        if (!clip) {
            error = "WAV folder " + dir + ": the clip list holds an empty entry";
            return false;
        }
        // A separator could lead out of dir: joining an absolute name such as "/a" drops dir
        // altogether.
        if (clip->name.empty() || clip->name.find_first_of("/\\") != std::string::npos || clip->name == "." ||
            clip->name == "..") {
            error = "WAV folder " + dir + ": clip name \"" + clip->name + "\" is not a plain file name";
            return false;
        }
        const std::string path = (std::filesystem::path(dir) / (clip->name + ".wav")).string();
        if (!Write(path, *clip, error)) return false;
    }
    return true;
}
