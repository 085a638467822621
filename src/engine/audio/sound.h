#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace wick::audio {

class Sound;
using SoundRef = std::shared_ptr<const Sound>;

/// A recording: 16-bit WAV or Ogg Vorbis, mono or stereo. It is decoded only once it is to be heard.
class Sound {
public:
    /// The packed sound at that path; the same object every time. None, with a line in the log, when it is missing or
    /// damaged. Of a WAV, only the header is read: its samples are read once it is to be heard.
    static SoundRef Load(std::string_view path);
    static SoundRef FromBytes(std::string name, std::string bytes);

    const std::string& Name() const { return name; }
    float Seconds() const { return static_cast<float>(frames) / static_cast<float>(rate); }
    int Rate() const { return rate; }
    int Channels() const { return channels; }
    /// Interleaved. The first call decodes, so make it on the main thread.
    const std::vector<int16_t>& Samples() const;

private:
    /// From the bytes of a sound, or only the head of a WAV in `wavFile`, which holds `wholeSize` bytes. None when it
    /// is not a sound that can be played.
    static SoundRef Make(std::string name, std::string bytes, std::filesystem::path wavFile, std::uintmax_t wholeSize);
    bool ReadWavHeader(std::uintmax_t wholeSize);
    bool ReadOggHeader();

    std::string name;
    int rate = 0, channels = 0;
    size_t frames = 0;
    size_t wavOffset = 0;           // where the samples begin; 0 for Ogg
    std::filesystem::path wavFile;  // that holds the samples, when they are not in `encoded`
    mutable std::string encoded;
    mutable std::vector<int16_t> samples;
};

}  // namespace wick::audio
