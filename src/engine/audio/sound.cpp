/*
 * Turns the bytes of a WAV or Ogg Vorbis recording into interleaved 16-bit samples, in two stages.
 * Loading reads just the header, which gives rate, channels and length; Samples does the decoding
 * at its first call. Load keeps one result per path for the run and tries the head of a plain WAV
 * file before it falls back on FromBytes with all the bytes. Both ways end in Make, and the
 * `wavFile` and `wavOffset` settled there tell Samples where to take its data from.
 */
#include "engine/audio/sound.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <cstring>
#include <map>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"

namespace wick::audio {
namespace {

constexpr size_t kLongestSeconds = 600;   // a longer claim is a damaged header
constexpr size_t kWavHeaderBytes = 4096;  // where a WAV's samples begin, after its format and any notes

struct Library {
    std::map<std::string, SoundRef, std::less<>> sounds;
};

// Gives zero when the value would run past the end, so the header reader needs no bounds checks of
// its own. The copy is needed because a field may lie at an unaligned offset.
template <class T>
T ReadAt(const std::string& bytes, size_t offset) {
    T value{};
    if (offset + sizeof value <= bytes.size()) std::memcpy(&value, &bytes[offset], sizeof value);
    return value;
}

// The decoder reads `bytes` in place, so they must outlive the stream. Null when the stream cannot
// be opened.
auto OpenOgg(const std::string& bytes) {
    int error = 0;
    return std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)>(
        stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()),
                               &error, nullptr),
        stb_vorbis_close);
}

}  // namespace

SoundRef Sound::Load(std::string_view path) {
    auto& sounds = PerRun<Library>().sounds;
    if (const auto known = sounds.find(path); known != sounds.end()) return known->second;
    // The entry exists before the outcome is known, so a failed path stays in the table as null,
    // and later calls return that without reading or logging again.
    SoundRef& sound = sounds[std::string(path)];
    // Most of a WAV is its samples, which a player who never hears the sound does not wait for.
    if (const std::optional<std::filesystem::path> file = Assets::Find(path)) {
        std::string head(kWavHeaderBytes, '\0');
        const FilePart part = ReadPartOfPlainFile(*file, 0, head);
        head.resize(part.filled);
        if (part.status && head.starts_with("RIFF"))
            sound = Make(std::string(path), std::move(head), *file, part.fileSize);
        // An Ogg file, or a WAV whose samples begin beyond the head, leaves this null and is read
        // whole below.
        if (sound) return sound;
    }
    return sound = FromBytes(std::string(path), Assets::Read(path).value_or(""));
}

SoundRef Sound::FromBytes(std::string name, std::string bytes) {
    // Taken first, because the move below may leave `bytes` empty.
    const std::uintmax_t size = bytes.size();
    SoundRef sound = Make(name, std::move(bytes), {}, size);
    if (!sound) Log::Error("The sound '{}' is missing or damaged", name);
    return sound;
}

SoundRef Sound::Make(std::string name, std::string bytes, std::filesystem::path wavFile, std::uintmax_t wholeSize) {
    const auto sound = std::make_shared<Sound>();
    sound->name = std::move(name);
    sound->encoded = std::move(bytes);
    sound->wavFile = std::move(wavFile);
    const bool known = sound->encoded.starts_with("RIFF") ? sound->ReadWavHeader(wholeSize) : sound->ReadOggHeader();
    // The rate is checked before it divides. The division drops the fraction, so at 44100 Hz a
    // sound passes with up to 26,504,099 frames, just short of 601 seconds.
    const bool usable = known && sound->rate > 0 && sound->frames > 0 &&
                        sound->frames / sound->rate <= kLongestSeconds &&
                        (sound->channels == 1 || sound->channels == 2);
    return usable ? sound : nullptr;
}

bool Sound::ReadWavHeader(std::uintmax_t wholeSize) {
    constexpr uint16_t kPlainSamples = 1;
    // The chunks start after the 12 bytes of the RIFF header; each has a 4-byte id and a 4-byte
    // size before its body.
    for (size_t at = 12; at + 8 <= encoded.size();) {
        const std::string_view id(&encoded[at], 4);
        const size_t body = at + 8;
        // A claimed size is cut to what the file really holds: a body at 44 that claims 1,000,000
        // bytes in a file of 100,044 counts as 100,000, or 25,000 stereo frames. The inner minimum
        // keeps the subtraction from wrapping below zero.
        const auto size = static_cast<size_t>(std::min<std::uintmax_t>(
            ReadAt<uint32_t>(encoded, at + 4), wholeSize - std::min<std::uintmax_t>(body, wholeSize)));
        if (id == "fmt ") {
            if (ReadAt<uint16_t>(encoded, body) != kPlainSamples || ReadAt<uint16_t>(encoded, body + 14) != 16) break;
            channels = ReadAt<uint16_t>(encoded, body + 2);
            rate = ReadAt<int32_t>(encoded, body + 4);
        } else if (id == "data" && channels > 0) {
            wavOffset = body;
            frames = size / sizeof(int16_t) / channels;
            return true;
        }
        // Chunks are padded to an even length, so a body of 25 bytes is followed by the next chunk
        // 26 bytes on.
        at = body + size + size % 2;
    }
    return false;
}

bool Sound::ReadOggHeader() {
    const auto stream = OpenOgg(encoded);
    if (!stream) return false;
    const stb_vorbis_info info = stb_vorbis_get_info(stream.get());
    rate = static_cast<int>(info.sample_rate);
    channels = info.channels;
    // Counted per channel, as `frames` is. It is 0 when the length cannot be found, and Make then
    // rejects the sound.
    frames = stb_vorbis_stream_length_in_samples(stream.get());
    return true;
}

const std::vector<int16_t>& Sound::Samples() const {
    // Make lets no sound without frames through, so samples that are not empty mean that the
    // decoding is done.
    if (!samples.empty()) return samples;
    // This also fills with zeros, which is the silence that the branches below rely on.
    samples.resize(frames * channels);
    if (!wavFile.empty()) {
        // What the file no longer holds stays silent.
        const std::span into(reinterpret_cast<char*>(samples.data()), samples.size() * sizeof(int16_t));
        if (const FilePart part = ReadPartOfPlainFile(wavFile, wavOffset, into); !part.status) {
            Log::Error("The sound '{}' could not be read: {}", name, part.status.Cause());
        }
    } else if (wavOffset > 0) {
        std::memcpy(samples.data(), &encoded[wavOffset], samples.size() * sizeof(int16_t));
    } else {
        // Whatever lies past a damaged page stays silent.
        stb_vorbis_get_samples_short_interleaved(OpenOgg(encoded).get(), channels, samples.data(),
                                                 static_cast<int>(samples.size()));
    }
    // Swapping frees the memory, which clear() need not do. It must come last, since the branches
    // above read from `encoded`.
    std::string().swap(encoded);
    return samples;
}

}  // namespace wick::audio
