#pragma once

#include <vector>

#include "engine/audio/mixer.h"
#include "engine/scene/component.h"

namespace wick::audio {

/// Plays one clip, and any number of one-shots over it, until its node is destroyed. It keeps its own time by the
/// frames' real clock, so the time scale does not touch it and it answers the same with or without a sound device.
class SoundPlayer : public Component {
public:
    const SoundRef& Clip() const { return clip; }
    /// Another clip stops the one that is playing, but no one-shot.
    void SetClip(SoundRef sound);

    // Changes apply at once to all that is playing; looping to the clip alone.
    bool Loops() const { return voicing.loop; }
    void SetLoop(bool loop);
    float Pitch() const { return voicing.pitch; }
    void SetPitch(float pitch);
    float Volume() const { return voicing.volume; }
    void SetVolume(float volume);
    void SetMixerGroup(std::string group);

    /// The clip, from its start. It counts as playing during the delay.
    void Play(float delaySeconds = 0);
    /// At a time of Time::RealNow.
    void PlayScheduled(double time);
    void PlayOneShot(SoundRef sound, float volumeScale = 1);
    void Pause();
    void Resume();
    /// The clip and the one-shots.
    void Stop();
    /// The clip or a one-shot; false while paused.
    bool IsPlaying();
    /// How far into the clip it is.
    float ClipSeconds();

private:
    struct Playing {
        Mixer::VoiceId id;
        float length, volumeScale;
        bool isClip;
        double delay, position = 0;  // seconds
    };

    void OnDestroy() override { Stop(); }
    void Begin(const SoundRef& sound, float volumeScale, bool isClip, double delay);
    void StopClip();
    void CatchUp();
    void Revoice(const auto& change);
    Voicing VoicingOf(const Playing& sound) const;

    SoundRef clip;
    Voicing voicing;
    std::vector<Playing> playing;
    double caughtUpAt = 0;
};

}  // namespace wick::audio
