#pragma once
#include <string>
#include <vector>

#include "engine/AudioClip.h"

// Exports clips as 16-bit PCM mono WAV files (for listening to the synthesised sounds
// outside the game) and reads them back. A looping clip also gets a sampler chunk with
// its loop points, so audio editors loop it the way the game does.
class WavWriter {
public:
    // Samples are clamped to -1..1 and rounded to 16 bits.
    static bool Write(const std::string& path, const engine::AudioClip& clip, std::string& error);
    // Reads a 16-bit PCM mono file; the clip is named after the file's stem and loops if
    // the file carries a sampler loop. Anything else is refused with a message naming the
    // path and what is wrong.
    static bool Read(const std::string& path, engine::AudioClip& clip, std::string& error);
    // Writes "<dir>/<Name>.wav" for every clip, creating dir if it is missing. Stops at the
    // first failure, whose message names the path.
    static bool WriteAll(const std::string& dir, const std::vector<engine::AudioClipRef>& clips, std::string& error);
};
