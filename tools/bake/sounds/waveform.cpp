/*
 * Works on sounds as stereo float frames at kSampleRate, changing them in place. ReadWav brings a
 * file to that rate through MixInto, which reads between frames with SampleAt, and EncodeWav turns
 * a finished signal into 16-bit PCM. Mixing and echo may push frames past 1, and nothing holds
 * them back until EncodeWav clips them, so Normalise belongs after such steps.
 */
#include "bake/sounds/waveform.h"

#include "bake/common/baker.h"
#include "engine/audio/sound.h"

namespace wick::bake {
namespace {

float Loudest(Vec2 frame) {
    return std::max(std::abs(frame.x), std::abs(frame.y));
}

/// Between frames, by a cubic, so that slow speech does not turn gritty.
Vec2 SampleAt(const Waveform& signal, double position) {
    // Frames outside the signal count as silence, so the cubic has its four neighbours even at the
    // ends.
    const auto at = [&](ptrdiff_t i) { return i >= 0 && i < std::ssize(signal) ? signal[i] : Vec2{}; };
    const auto i = static_cast<ptrdiff_t>(position);
    const auto t = static_cast<float>(position - static_cast<double>(i));
    const Vec2 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
    return b + (c - a + (a * 2 - b * 5 + c * 4 - d + ((b - c) * 3 + d - a) * t) * t) * (t / 2);
}

template <class Number>
void Append(std::string& bytes, Number value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

float Resonator::Pass(float input, float hz, float q) {
    const float step = 2 * std::sin(kPi * hz / (2 * kSampleRate));
    // Twice a sample, which keeps it stable at high pitches.
    for (int half = 0; half < 2; ++half) {
        low += step * band;
        band += step * (input - low - band / q);
    }
    return band / q;
}

void MixInto(Waveform& sum, const Waveform& part, float atSeconds, float gain, float pan, float speed) {
    const size_t start = FramesIn(atSeconds);
    const auto frames = static_cast<size_t>(static_cast<float>(part.size()) / speed);
    // Keeps the summed power the same across the pan: 0 gives both sides 1, while 1 gives 0 and
    // about 1.41. Beyond -1 or 1 a root would be of a negative number.
    const Vec2 sides = Vec2{std::sqrt(1 - pan), std::sqrt(1 + pan)} * gain;
    sum.resize(std::max(sum.size(), start + frames));
    for (size_t i = 0; i < frames; ++i) sum[start + i] += SampleAt(part, static_cast<double>(i) * speed) * sides;
}

void Normalise(Waveform& signal, float peak) {
    // The floor keeps a silent signal from a division by zero.
    float loudest = 1e-9f;
    for (const Vec2 frame : signal) loudest = std::max(loudest, Loudest(frame));
    for (Vec2& frame : signal) frame *= peak / loudest;
}

void Muffle(Waveform& signal, float hz) {
    Resonator left, right;
    for (Vec2& frame : signal) {
        left.Pass(frame.x, hz, 0.7f);
        right.Pass(frame.y, hz, 0.7f);
        frame = {left.low, right.low};
    }
}

void AddEcho(Waveform& signal, float amount) {
    constexpr float kDelays[] = {0.0371f, 0.0533f, 0.0719f, 0.0893f, 0.1129f, 0.1487f};
    constexpr float kTail = 1.6f;  // to a thousandth
    constexpr float kDarkening = 0.3f;

    // Lengthened before the copy, so that the echo has room to die away and each ring spans the
    // whole result.
    signal.resize(signal.size() + FramesIn(kTail));
    const Waveform dry = signal;
    for (const float delay : kDelays) {
        const size_t frames = FramesIn(delay);
        // The loss in one trip round the ring that leaves a thousandth after kTail: a delay of
        // 0.0371 s keeps about 0.85 each time.
        const float feedback = std::pow(0.001f, delay / kTail);
        Waveform ring(dry.size());
        Vec2 dark;
        for (size_t i = frames; i < dry.size(); ++i) {
            dark = Lerp(dark, dry[i - frames] + ring[i - frames] * feedback, kDarkening);
            // The sides swap on each trip, so the echo crosses from ear to ear.
            ring[i] = {dark.y, dark.x};
            signal[i] += ring[i] * (amount / 3);
        }
    }
}

void WrapRound(Waveform& signal, float seconds) {
    Waveform loop(FramesIn(seconds));
    // Tails past the end are added to the start: in a loop of 2 s, a frame at 2.5 s lands at 0.5
    // s. The loop needs at least one frame for the remainder.
    for (size_t i = 0; i < signal.size(); ++i) loop[i % loop.size()] += signal[i];
    signal = std::move(loop);
}

void TrimSilence(Waveform& signal) {
    const auto audible = [](Vec2 frame) { return Loudest(frame) > 0.0005f; };
    // With nothing audible, base() is the beginning and the whole signal goes.
    signal.erase(std::find_if(signal.rbegin(), signal.rend(), audible).base(), signal.end());
    signal.erase(signal.begin(), std::ranges::find_if(signal, audible));
}

Waveform ReadWav(const std::filesystem::path& file) {
    const audio::SoundRef sound = audio::Sound::FromBytes(file, ReadSource(file));
    if (!sound) throw std::runtime_error("cannot read " + file.string());
    const std::vector<int16_t>& samples = sound->Samples();
    const size_t channels = sound->Channels();
    Waveform native, resampled;
    for (size_t i = 0; i < samples.size(); i += channels) {
        // In a mono file both indices meet on the same sample, which fills both sides.
        native.push_back({samples[i] / 32768.0f, samples[i + channels - 1] / 32768.0f});
    }
    // A file at 22050 Hz plays at speed 0.5, which doubles its frames.
    MixInto(resampled, native, 0, 1, 0, static_cast<float>(sound->Rate()) / kSampleRate);
    return resampled;
}

std::string EncodeWav(const Waveform& signal, bool stereo) {
    const uint16_t channels = stereo ? 2 : 1, frameBytes = channels * sizeof(int16_t);
    const auto dataBytes = static_cast<uint32_t>(signal.size() * frameBytes);
    std::string bytes = "RIFF";
    // The 44 bytes of header, less the 8 that RIFF does not count.
    Append<uint32_t>(bytes, 36 + dataBytes);
    bytes += "WAVEfmt ";
    Append<uint32_t>(bytes, 16);
    Append<uint16_t>(bytes, 1);
    Append(bytes, channels);
    Append<uint32_t>(bytes, kSampleRate);
    Append<uint32_t>(bytes, kSampleRate * frameBytes);
    Append(bytes, frameBytes);
    Append<uint16_t>(bytes, 16);
    bytes += "data";
    Append(bytes, dataBytes);

    const auto add = [&](float sample) { Append<int16_t>(bytes, RoundToInt(std::clamp(sample, -1.0f, 1.0f) * 32767)); };
    for (const Vec2 frame : signal) {
        add(stereo ? frame.x : (frame.x + frame.y) / 2);
        if (stereo) add(frame.y);
    }
    return bytes;
}

}  // namespace wick::bake
