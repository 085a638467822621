/*
 * Turns a take into a waveform. Record renders the layers one by one, mixes them and then treats
 * the sum as a whole. Tones, noise and single voices are computed frame by frame through Shaped,
 * crowds and applause are many such sounds mixed at random moments, and speech and tunes come from
 * outside tools. One random source runs through all layers in order, so adding a roll anywhere
 * changes what comes after it.
 */
#include "bake/sounds/synthesis.h"

#include "bake/common/baker.h"
#include "bake/sounds/tune.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/storage/files.h"

namespace wick::bake {
namespace {

float LengthOf(const Layer& layer) {
    return layer.attack + layer.hold + layer.decay;
}

float Envelope(const Layer& layer, float t) {
    if (t < layer.attack) return SmoothStep(t / layer.attack);
    // Stays 0 during the hold, then runs to 1 over the decay, which must be above 0.
    const float dying = Clamp01((t - layer.attack - layer.hold) / layer.decay);
    // The exponential alone would stop at about 0.018 and click; the second factor brings it to
    // exactly 0. Halfway through the decay it gives 0.135 * 0.5 = 0.068.
    return std::exp(-4 * dying) * (1 - dying);
}

float PitchAt(const Layer& layer, float t) {
    // Glides by equal ratios, as the ear hears pitch: from 200 to 800 it passes 400 at half time.
    // A toHz of 0 means a steady pitch.
    return layer.toHz > 0 ? layer.hz * std::pow(layer.toHz / layer.hz, t / LengthOf(layer)) : layer.hz;
}

/// The layer's envelope over whatever `sample` gives for each moment.
Waveform Shaped(const Layer& layer, auto sample) {
    Waveform signal(FramesIn(LengthOf(layer)));
    // Calls `sample` once per frame in order of time, which the callers rely on: their phases and
    // filters carry over from frame to frame.
    for (size_t i = 0; i < signal.size(); ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        const float value = sample(t) * Envelope(layer, t);
        signal[i] = {value, value};
    }
    return signal;
}

Waveform Tone(const Layer& layer) {
    return Shaped(layer, [&, phase = 0.0f](float t) mutable {
        // Summing the phase keeps the wave unbroken while the pitch glides, where a sine of pitch
        // times time would jump.
        phase = Repeat(phase + PitchAt(layer, t) / kSampleRate, 1);
        const float sine = std::sin(2 * kPi * phase);
        return layer.edge > 0 ? std::tanh(sine * layer.edge) : sine;
    });
}

Waveform Noise(const Layer& layer, RandomSource& random) {
    return Shaped(layer, [&, filter = Resonator{}](float t) mutable {
        return filter.Pass(random.Range(-1.0f, 1.0f), PitchAt(layer, t), layer.q);
    });
}

/// A buzz and some breath through two formants.
Waveform Voice(Layer layer, RandomSource& random) {
    // Rolled once per person, so a singer keeps the same pitch and vowel throughout. At 200 Hz the
    // voices lie between 130 and 320.
    const float height = random.Range(0.65f, 1.6f), throat = random.Range(0.88f, 1.15f);
    const float waverHz = random.Range(2.0f, 6.0f);
    layer.hold *= random.Range(0.4f, 1.3f);
    return Shaped(layer, [&, phase = 0.0f, first = Resonator{}, second = Resonator{}](float t) mutable {
        const float hz = PitchAt(layer, t) * height * (1 + 0.03f * std::sin(2 * kPi * waverHz * t));
        phase = Repeat(phase + hz / kSampleRate, 1);
        // A sawtooth from -0.5 to 0.5 is the buzz, the random part the breath.
        const float source = phase - 0.5f + random.Range(-0.6f, 0.6f);
        return first.Pass(source, layer.vowel.x * throat, 5) + 0.7f * second.Pass(source, layer.vowel.y * throat, 6);
    });
}

Waveform Voices(const Layer& layer, RandomSource& random) {
    Waveform crowd;
    for (int i = 0; i < layer.count; ++i) {
        const float at = random.Range(0.0f, layer.scatter), gain = random.Range(0.4f, 1.0f);
        const float pan = random.Range(-0.9f, 0.9f);
        MixInto(crowd, Voice(layer, random), at, gain, pan);
    }
    return crowd;
}

Waveform Claps(const Layer& layer, RandomSource& random) {
    Waveform applause;
    // The count is per second: 8 over a length of 2.5 seconds makes 20 claps.
    for (int left = RoundToInt(static_cast<float>(layer.count) * LengthOf(layer)); left > 0; --left) {
        const float at = random.Range(0.0f, LengthOf(layer)), gain = random.Range(0.2f, 1.0f);
        const float pan = random.Range(-0.9f, 0.9f);
        const Layer clap{.decay = 0.03f, .hz = random.Range(900.0f, 2600.0f), .q = 2.5f};
        // Claps are spread evenly over the time; the envelope changes their loudness, not their
        // number.
        MixInto(applause, Noise(clap, random), at, gain * Envelope(layer, at), pan);
    }
    return applause;
}

Waveform Speech(const Layer& layer, RandomSource& random) {
    const TemporaryFolder folder;
    const std::string file = folder.Path() / "line.wav";
    // The tool wants a stretch, the inverse of pace, so a pace of 1.05 gives about 0.95.
    RunTool({"flite", "-voice", layer.voice, "--setf", fmt::format("int_f0_target_mean={}", layer.hz), "--setf",
             fmt::format("int_f0_target_stddev={}", layer.hz / 5), "--setf",
             fmt::format("duration_stretch={}", 1 / layer.pace), "-t", layer.text, "-o", file});
    Waveform line = ReadWav(file);
    TrimSilence(line);
    if (layer.count == 1) return line;

    Waveform chorus;
    // One spoken line serves the whole chorus, told apart by start, place and speed.
    for (int i = 0; i < layer.count; ++i) {
        const float at = random.Range(0.0f, layer.scatter), gain = random.Range(0.4f, 1.0f);
        const float pan = random.Range(-0.9f, 0.9f), speed = random.Range(0.86f, 1.16f);
        MixInto(chorus, line, at, gain, pan, speed);
    }
    return chorus;
}

Waveform Render(const Layer& layer, const std::filesystem::path& folder, RandomSource& random) {
    switch (layer.kind) {
        case LayerKind::Tone: return Tone(layer);
        case LayerKind::Noise: return Noise(layer, random);
        case LayerKind::Voices: return Voices(layer, random);
        case LayerKind::Claps: return Claps(layer, random);
        case LayerKind::Speech: return Speech(layer, random);
        case LayerKind::Tune: return PlayTune(folder / layer.text);
    }
    throw std::runtime_error("a layer of no known kind");
}

}  // namespace

Waveform Record(const Take& take, const std::filesystem::path& folder, uint64_t seed) {
    RandomSource random(seed);
    Waveform sum;
    for (const Layer& layer : take.layers) {
        Waveform part = Render(layer, folder, random);
        // Brings each part to the same peak first, so that gain alone sets the balance between
        // layers.
        Normalise(part, 1);
        MixInto(sum, part, layer.at, layer.gain);
    }
    // The order matters: the echo must exist before the loop is wrapped, so that its tail folds
    // into the start, and the level is set after all that changes it. A peak of -3 becomes a
    // factor of 0.708.
    if (take.muffle > 0) Muffle(sum, take.muffle);
    if (take.echo > 0) AddEcho(sum, take.echo);
    if (take.loop > 0) WrapRound(sum, take.loop);
    Normalise(sum, std::pow(10.0f, take.peak / 20));
    // Trimming would spoil the length of a loop or tune. A take without layers throws here unless
    // it loops.
    if (take.loop == 0 && take.layers.at(0).kind != LayerKind::Tune) TrimSilence(sum);
    return sum;
}

}  // namespace wick::bake
