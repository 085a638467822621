#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/maths.h"

namespace wick::bake {

inline constexpr int kSampleRate = 44100;

/// Left in x, right in y.
using Waveform = std::vector<Vec2>;

inline size_t FramesIn(float seconds) {
    return static_cast<size_t>(seconds * kSampleRate);
}

/// A two-pole filter whose pitch may change from sample to sample.
struct Resonator {
    float low = 0, band = 0;

    /// Answers the band around `hz`; `low` then holds what lies below it.
    float Pass(float input, float hz, float q);
};

/// `pan` runs from -1 on the left to 1; `speed` changes pitch and length together.
void MixInto(Waveform& sum, const Waveform& part, float atSeconds, float gain, float pan = 0, float speed = 1);
void Normalise(Waveform& signal, float peak);
void Muffle(Waveform& signal, float hz);
/// The slow, dark echo of a bowl of stands.
void AddEcho(Waveform& signal, float amount);
void WrapRound(Waveform& signal, float seconds);
void TrimSilence(Waveform& signal);

Waveform ReadWav(const std::filesystem::path& file);
std::string EncodeWav(const Waveform& signal, bool stereo);

}  // namespace wick::bake
