/*
 * Adds the playing voices into one block of interleaved stereo. Start, Change, Stop and
 * TransitionTo record what is wanted, and Mix moves towards it: it steps the blend between two
 * snapshots of group gains, adds each voice with its gain ramped frame by frame, then limits the
 * sum. The voices and the blend are shared under one mutex, which GroupGain and Add do not take
 * themselves.
 */
#include "engine/audio/mixer.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/maths.h"
#include "engine/base/per_run.h"

namespace wick::audio {
namespace {

constexpr float kGainStep = 1.0f / (0.005f * Mixer::kRate);        // full scale in 5 ms
constexpr float kCeiling = 0.95f;                                  // the limiter holds the sum under this
constexpr float kLimiterRecovery = 1.0f / (0.25f * Mixer::kRate);  // and lets go over a quarter of a second

// A group that the snapshot does not name plays at full gain.
float GainIn(const Mixer::Snapshot& snapshot, const std::string& group) {
    const auto entry = snapshot.find(group);
    return entry == snapshot.end() ? 1 : entry->second;
}

}  // namespace

Mixer& Mixer::Current() {
    return PerRun<Mixer>();
}

void Mixer::TransitionTo(const std::string& snapshot, float seconds) {
    const auto wanted = snapshots.find(snapshot);
    if (wanted == snapshots.end()) return Log::Warning("The mixer has no snapshot '{}'", snapshot);

    const std::lock_guard lock(mutex);
    // Freezes the gains as they are now, so that a transition cut short goes on without a jump:
    // half way from 1 to 0.5, a group starts again from 0.75. GroupGain reads from, to and blend,
    // so they change only after the loop.
    Snapshot present = from;
    present.insert(to.begin(), to.end());
    for (auto& [group, gain] : present) gain = GroupGain(group);
    from = std::move(present);
    to = wanted->second;
    blend = seconds > 0 ? 0 : 1;
    blendPerSecond = seconds > 0 ? 1 / seconds : 0;
}

float Mixer::GroupGain(const std::string& group) const {
    return Lerp(GainIn(from, group), GainIn(to, group), blend);
}

Mixer::VoiceId Mixer::Start(SoundRef sound, const Voicing& voicing, double delaySeconds) {
    if (!audible) return ++lastId;
    sound->Samples();
    const std::lock_guard lock(mutex);
    // Mixing only marks voices as finished; they are erased here.
    std::erase_if(voices, [](const Voice& voice) { return voice.finished; });
    voices.push_back({++lastId, std::move(sound), voicing, delaySeconds * kRate});
    voices.back().gain = voicing.volume * GroupGain(voicing.group);  // no ramp: it would dull the crack of the bat
    return lastId;
}

void Mixer::Change(VoiceId id, const Voicing& voicing) {
    const std::lock_guard lock(mutex);
    if (const auto voice = std::ranges::find(voices, id, &Voice::id); voice != voices.end()) voice->voicing = voicing;
}

void Mixer::Stop(VoiceId id) {
    const std::lock_guard lock(mutex);
    if (const auto voice = std::ranges::find(voices, id, &Voice::id); voice != voices.end()) voice->stopping = true;
}

void Mixer::Mix(std::span<float> output) {
    std::ranges::fill(output, 0.0f);
    const std::lock_guard lock(mutex);
    // Two samples make a frame, so this is the block's length in seconds: a tenth of a second in a
    // 2 second transition adds 0.05.
    blend = Clamp01(blend + blendPerSecond * static_cast<float>(output.size()) / 2 / kRate);
    for (Voice& voice : voices) Add(voice, output);
    Limit(output);
}

void Mixer::Add(Voice& voice, std::span<float> output) const {
    const std::vector<int16_t>& samples = voice.sound->Samples();
    const size_t channels = voice.sound->Channels(), frames = samples.size() / channels;
    const double advance = static_cast<double>(voice.voicing.pitch) * voice.sound->Rate() / kRate;
    const bool fadingOut = voice.stopping || voice.voicing.paused;
    const float wantedGain = fadingOut ? 0 : voice.voicing.volume * GroupGain(voice.voicing.group);

    for (size_t at = 0; at + 1 < output.size() && !voice.finished; at += 2) {
        voice.gain = MoveTowards(voice.gain, wantedGain, kGainStep);
        // A stopped voice ends here, but a paused one keeps its position and goes on from it when
        // resumed.
        if (fadingOut && voice.gain == 0) {
            voice.finished = voice.stopping;
            return;
        }
        if (voice.waitFrames > 0) {
            --voice.waitFrames;
            continue;
        }
        const auto frame = static_cast<size_t>(voice.position);
        // After its last frame a loop blends into its first, and other sounds hold the last.
        const size_t next = frame + 1 < frames ? frame + 1 : voice.voicing.loop ? 0 : frame;
        const auto between = static_cast<float>(voice.position - static_cast<double>(frame));
        for (size_t side = 0; side < 2; ++side) {
            // A mono sound gives its channel 0 to both sides.
            const size_t channel = side % channels;
            const float sample =
                LerpUnclamped<float>(samples[frame * channels + channel], samples[next * channels + channel], between);
            output[at + side] += sample / 32768 * voice.gain;
        }
        voice.position += advance;
        if (voice.position >= static_cast<double>(frames)) {
            // Keeping the remainder holds a loop in time: position 100.5 in 100 frames goes on at
            // 0.5.
            voice.position = std::fmod(voice.position, frames);
            voice.finished = !voice.voicing.loop;
        }
    }
}

void Mixer::Limit(std::span<float> output) {
    for (size_t at = 0; at + 1 < output.size(); at += 2) {
        // Counting the ceiling as a peak keeps the ratio at 1 or less. A peak of 1.9 cuts the gain
        // to 0.5 at once, for both sides alike, and quieter frames then raise it one small step at
        // a time.
        const float peak = std::max({std::abs(output[at]), std::abs(output[at + 1]), kCeiling});
        limiterGain = std::min(limiterGain + kLimiterRecovery, kCeiling / peak);
        output[at] *= limiterGain;
        output[at + 1] *= limiterGain;
    }
}

}  // namespace wick::audio
