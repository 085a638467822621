#pragma once

#include <map>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/sound.h"

namespace wick::audio {

/// How a sound is to be heard.
struct Voicing {
    float volume = 1, pitch = 1;
    bool loop = false, paused = false;
    std::string group;  // "" for none
};

/// Sums the sounds that are playing. The game never asks it anything, so a run is the same with no sound device.
class Mixer {
public:
    static constexpr int kRate = 44100;
    using VoiceId = int;
    /// The gain of each mixer group; a group that is not named has 1.
    using Snapshot = std::map<std::string, float>;

    static Mixer& Current();

    void DefineSnapshot(std::string name, Snapshot gains) { snapshots[std::move(name)] = std::move(gains); }
    /// An unknown name is logged and changes nothing.
    void TransitionTo(const std::string& snapshot, float seconds);

    /// For the sound device: until this is on, nothing is decoded or kept.
    void SetAudible(bool on) { audible = on; }
    /// For the sound device's thread: fills interleaved stereo at kRate.
    void Mix(std::span<float> output);

    // For SoundPlayer.
    VoiceId Start(SoundRef sound, const Voicing& voicing, double delaySeconds);
    void Change(VoiceId id, const Voicing& voicing);
    void Stop(VoiceId id);

private:
    struct Voice {
        VoiceId id;
        SoundRef sound;
        Voicing voicing;
        double waitFrames;    // of output, before it starts
        double position = 0;  // in the sound's frames
        float gain = 0;       // follows the wanted gain smoothly, so that no change clicks
        bool stopping = false, finished = false;
    };

    float GroupGain(const std::string& group) const;
    void Add(Voice& voice, std::span<float> output) const;
    void Limit(std::span<float> output);

    std::map<std::string, Snapshot> snapshots;
    bool audible = false;
    VoiceId lastId = 0;

    std::mutex mutex;  // over the rest
    std::vector<Voice> voices;
    Snapshot from, to;
    float blend = 1, blendPerSecond = 0;
    float limiterGain = 1;
};

}  // namespace wick::audio
