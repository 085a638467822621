#pragma once

#include "engine/audio/sound_player.h"
#include "engine/engine.h"
#include "presentation/audio_group.h"

namespace wick::game {

// How a queued clip comes in and goes out, in seconds.
struct QueueTiming {
    float fadeIn = 0;
    float fadeOut = 0;
    float prevFadeOut = 0;  // of whatever was playing
    float delay = 0;
};

// One channel. It owns no player: each play borrows the player of the node that it names, and stopping, pausing and
// fading act on the last one borrowed. Every play, stop or fade ends the fade that was running.
class AudioManagerSource : public Component {
public:
    eAudioSource source = eAudioSource::NONE;
    bool Paused = false;  // fades hold their volume

    // A looping clip is not restarted; a plain one overlays whatever the player is playing.
    void PlayAudio(Node& soundObject, AudioGroup& group, bool loop, float delay);
    // The same with a clip chosen by the caller, played with the group's volume, pitch and mixer group.
    void PlayClip(Node& soundObject, const AudioGroup& group, const audio::SoundRef& clip, bool loop, float delay);
    void StopAudio();
    void StopAudioWithoutRemovingClip();
    void PauseAudio(bool pause);
    bool IsPlaying() const;

    float Volume() const { return currentVolume; }
    void SetVolume(float volume);
    const audio::SoundRef& CurrentPlayingClip() const { return _currentPlayingClip; }

    // These two play the clip that LoadAudioClip put on the node's player.
    void LoadAudioClip(Node& soundObject, audio::SoundRef clip);
    void PlayAudio(Node& soundObject, float volume, bool loop, float pitch, float delay);
    void PlayAudioShedule(Node& soundObject, float volume, bool loop, float pitch, double startTime);

    void PlayAudioQueued(Node& soundObject, audio::SoundRef clip, float volume, bool loop, float pitch,
                         QueueTiming timing);
    void FadeAudio(float seconds);
    void FadeInAudio(float seconds, float targetVolume);

private:
    void Begin(Node& soundObject, float volume);
    bool PrepareLoadedClip(Node& soundObject, float volume, bool loop, float pitch);
    Routine DelayedQueueAudio(Ref<Node> soundObject, audio::SoundRef clip, float volume, bool loop, float pitch,
                              QueueTiming timing);
    Routine DelayedFadeAudio(float seconds);
    Routine Ramp(float from, float to, float perSecond);

    float currentVolume = 1;
    float currentClipVolume = 0;
    Ref<audio::SoundPlayer> _audioSource;
    audio::SoundRef _currentPlayingClip;
};

}  // namespace wick::game
