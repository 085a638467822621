/*
 * Plays one channel's sounds on the player borrowed from the node last named. Immediate plays
 * check the sound setting, then go through Begin, which ends running routines and binds the
 * player. Queued plays and fades run as routines that change the volume frame by frame in Ramp.
 * The channel's volume and the clip's volume are kept apart and multiplied when they reach the
 * player.
 */
#include "presentation/audio_manager_source.h"

#include <utility>

#include "core/game_manager.h"

namespace wick::game {
namespace {

// With no game manager to ask, sound counts as on.
bool SoundIsOn() {
    const auto game = GameManager::SharedInstance();
    return !game || game->IsSfxOn();
}

}  // namespace

// Routines end before the player changes, so an old fade cannot write its volume to the new one.
// The clip's volume is kept for SetVolume to scale later.
void AudioManagerSource::Begin(Node& soundObject, float volume) {
    StopAllRoutines();
    currentClipVolume = volume;
    _audioSource = soundObject.GetOrAdd<audio::SoundPlayer>();
}

void AudioManagerSource::PlayAudio(Node& soundObject, AudioGroup& group, bool loop, float delay) {
    if (SoundIsOn()) PlayClip(soundObject, group, group.GetClip(), loop, delay);
}

void AudioManagerSource::PlayClip(Node& soundObject, const AudioGroup& group, const audio::SoundRef& clip, bool loop,
                                  float delay) {
    if (!SoundIsOn()) return;
    Begin(soundObject, group.volume);
    // Begin has already run, so even when nothing new starts, the old fade has ended and the
    // channel is bound to this node.
    if (!clip || (loop && _audioSource->IsPlaying() && _audioSource->Clip() == clip)) return;

    _audioSource->SetClip(clip);
    _audioSource->SetLoop(loop);
    _audioSource->SetPitch(group.GetPitch());
    _audioSource->SetMixerGroup(group.audioMixer);
    // A clip volume of 0.5 on a channel at 0.8 plays at 0.4.
    _audioSource->SetVolume(currentClipVolume * currentVolume);
    _currentPlayingClip = clip;

    // PlayOneShot is given no delay, so a delayed plain clip goes through Play as a looping one
    // does.
    if (delay > 0 || loop)
        _audioSource->Play(delay);
    else
        _audioSource->PlayOneShot(clip);
}

// With the clip taken off, a later request for the same loop starts it again. CurrentPlayingClip
// still gives the last clip.
void AudioManagerSource::StopAudio() {
    StopAudioWithoutRemovingClip();
    if (_audioSource) _audioSource->SetClip(nullptr);
}

void AudioManagerSource::StopAudioWithoutRemovingClip() {
    StopAllRoutines();
    if (_audioSource) _audioSource->Stop();
}

void AudioManagerSource::PauseAudio(bool pause) {
    if (!_audioSource) return;
    if (pause)
        _audioSource->Pause();
    else
        _audioSource->Resume();
}

bool AudioManagerSource::IsPlaying() const {
    return _audioSource && _audioSource->IsPlaying();
}

void AudioManagerSource::SetVolume(float volume) {
    currentVolume = volume;
    if (_audioSource) _audioSource->SetVolume(currentClipVolume * volume);
}

void AudioManagerSource::LoadAudioClip(Node& soundObject, audio::SoundRef clip) {
    _audioSource = soundObject.GetOrAdd<audio::SoundPlayer>();
    _audioSource->SetClip(std::move(clip));
}

// False when there is nothing to play.
bool AudioManagerSource::PrepareLoadedClip(Node& soundObject, float volume, bool loop, float pitch) {
    if (!SoundIsOn()) return false;
    Begin(soundObject, volume);
    _audioSource->SetLoop(loop);
    _audioSource->SetPitch(pitch);
    _audioSource->SetVolume(currentVolume * volume);
    // The node's player has its new settings by now, but the current clip changes only if one was
    // loaded.
    if (!_audioSource->Clip()) return false;
    _currentPlayingClip = _audioSource->Clip();
    return true;
}

void AudioManagerSource::PlayAudio(Node& soundObject, float volume, bool loop, float pitch, float delay) {
    if (PrepareLoadedClip(soundObject, volume, loop, pitch)) _audioSource->Play(delay);
}

void AudioManagerSource::PlayAudioShedule(Node& soundObject, float volume, bool loop, float pitch, double startTime) {
    if (PrepareLoadedClip(soundObject, volume, loop, pitch)) _audioSource->PlayScheduled(startTime);
}

void AudioManagerSource::PlayAudioQueued(Node& soundObject, audio::SoundRef clip, float volume, bool loop, float pitch,
                                         QueueTiming timing) {
    if (!SoundIsOn()) return;
    // Only one clip can wait: a second request drops the first, even during its delay.
    StopAllRoutines();
    currentClipVolume = volume;
    StartRoutine(DelayedQueueAudio(soundObject, std::move(clip), currentVolume * volume, loop, pitch, timing));
}

Routine AudioManagerSource::DelayedQueueAudio(Ref<Node> soundObject, audio::SoundRef clip, float volume, bool loop,
                                              float pitch, QueueTiming timing) {
    if (timing.delay > 0) co_await Seconds(timing.delay);
    // The node may have gone during the wait. Until the next line, stops and volume changes still
    // act on the previous player.
    if (!soundObject) co_return;
    _audioSource = soundObject->GetOrAdd<audio::SoundPlayer>();

    if (timing.prevFadeOut > 0)
        co_await Ramp(_audioSource->Volume(), 0, -_audioSource->Volume() / timing.prevFadeOut);
    else
        _audioSource->Stop();

    // Set before the test, so queueing an empty clip silences the player and leaves no current
    // clip.
    _currentPlayingClip = clip;
    if (!clip || !_audioSource) co_return;
    _audioSource->SetClip(clip);
    _audioSource->SetLoop(loop);
    _audioSource->SetPitch(pitch);
    _audioSource->SetVolume(timing.fadeIn > 0 ? 0 : volume);
    _audioSource->Play();
    if (timing.fadeIn > 0) co_await Ramp(0, volume, volume / timing.fadeIn);

    if (timing.fadeOut <= 0 || !_audioSource) co_return;
    // Ramp moves in whole steps and can overshoot: steps of 0.15 towards 0.4 end at 0.45. This
    // restores the exact volume.
    _audioSource->SetVolume(volume);
    co_await Seconds(clip->Seconds() - timing.prevFadeOut - timing.fadeIn - timing.fadeOut);
    co_await Ramp(volume, 0, -volume / timing.fadeOut);
}

void AudioManagerSource::FadeAudio(float seconds) {
    StopAllRoutines();
    if (_audioSource) StartRoutine(DelayedFadeAudio(seconds));
}

Routine AudioManagerSource::DelayedFadeAudio(float seconds) {
    if (seconds > 0) co_await Ramp(_audioSource->Volume(), 0, -_audioSource->Volume() / seconds);
    StopAudio();
}

void AudioManagerSource::FadeInAudio(float seconds, float targetVolume) {
    StopAllRoutines();
    if (_audioSource && seconds > 0) StartRoutine(Ramp(0, targetVolume, _audioSource->Volume() / seconds));
}

// The step is fixed from the first frame's length, so a fade takes its time only at a steady frame rate.
Routine AudioManagerSource::Ramp(float from, float to, float perSecond) {
    const float step = perSecond * Time::Delta();
    const bool rising = to > from;
    // Falling from 0.4 to 0 at -0.2 per second, with frames of 0.02 seconds, takes steps of
    // -0.004, about 100 frames. The ramp also ends once the player stops or is gone; while Paused,
    // it waits without moving.
    for (float volume = from; IsPlaying() && (rising ? volume < to : volume > to);) {
        if (!Paused) {
            volume += step;
            _audioSource->SetVolume(std::max(0.0f, volume));
        }
        co_await NextFrame();
    }
}

}  // namespace wick::game
