#include "presentation/audio_manager_source.h"

#include <utility>

#include "core/game_manager.h"

namespace wick::game {
namespace {

bool SoundIsOn() {
    const auto game = GameManager::SharedInstance();
    return !game || game->IsSfxOn();
}

}  // namespace

void AudioManagerSource::Begin(Node& soundObject, float volume) {
    StopAllRoutines();
    currentClipVolume_ = volume;
    player_ = soundObject.GetOrAdd<audio::SoundPlayer>();
}

void AudioManagerSource::PlayAudio(Node& soundObject, AudioGroup& group, bool loop, float delay) {
    if (!SoundIsOn()) return;
    Begin(soundObject, group.volume);
    const audio::SoundRef clip = group.GetClip();
    if (!clip || (loop && player_->IsPlaying() && player_->Clip() == clip)) return;

    player_->SetClip(clip);
    player_->SetLoop(loop);
    player_->SetPitch(group.GetPitch());
    player_->SetMixerGroup(group.audioMixer);
    player_->SetVolume(currentClipVolume_ * currentVolume_);
    currentPlayingClip_ = clip;

    if (delay > 0 || loop)
        player_->Play(delay);
    else
        player_->PlayOneShot(clip);
}

void AudioManagerSource::StopAudio() {
    StopAudioWithoutRemovingClip();
    if (player_) player_->SetClip(nullptr);
}

void AudioManagerSource::StopAudioWithoutRemovingClip() {
    StopAllRoutines();
    if (player_) player_->Stop();
}

void AudioManagerSource::PauseAudio(bool pause) {
    if (!player_) return;
    if (pause)
        player_->Pause();
    else
        player_->Resume();
}

bool AudioManagerSource::IsPlaying() const {
    return player_ && player_->IsPlaying();
}

void AudioManagerSource::SetVolume(float volume) {
    currentVolume_ = volume;
    if (player_) player_->SetVolume(currentClipVolume_ * volume);
}

void AudioManagerSource::LoadAudioClip(Node& soundObject, audio::SoundRef clip) {
    player_ = soundObject.GetOrAdd<audio::SoundPlayer>();
    player_->SetClip(std::move(clip));
}

// False when there is nothing to play.
bool AudioManagerSource::PrepareLoadedClip(Node& soundObject, float volume, bool loop, float pitch) {
    if (!SoundIsOn()) return false;
    Begin(soundObject, volume);
    player_->SetLoop(loop);
    player_->SetPitch(pitch);
    player_->SetVolume(currentVolume_ * volume);
    if (!player_->Clip()) return false;
    currentPlayingClip_ = player_->Clip();
    return true;
}

void AudioManagerSource::PlayAudio(Node& soundObject, float volume, bool loop, float pitch, float delay) {
    if (PrepareLoadedClip(soundObject, volume, loop, pitch)) player_->Play(delay);
}

void AudioManagerSource::PlayAudioShedule(Node& soundObject, float volume, bool loop, float pitch, double startTime) {
    if (PrepareLoadedClip(soundObject, volume, loop, pitch)) player_->PlayScheduled(startTime);
}

void AudioManagerSource::PlayAudioQueued(Node& soundObject, audio::SoundRef clip, float volume, bool loop, float pitch,
                                         QueueTiming timing) {
    if (!SoundIsOn()) return;
    StopAllRoutines();
    currentClipVolume_ = volume;
    StartRoutine(DelayedQueueAudio(soundObject, std::move(clip), currentVolume_ * volume, loop, pitch, timing));
}

Routine AudioManagerSource::DelayedQueueAudio(Ref<Node> soundObject, audio::SoundRef clip, float volume, bool loop,
                                              float pitch, QueueTiming timing) {
    if (timing.delay > 0) co_await Seconds(timing.delay);
    if (!soundObject) co_return;
    player_ = soundObject->GetOrAdd<audio::SoundPlayer>();

    if (timing.prevFadeOut > 0)
        co_await Ramp(player_->Volume(), 0, -player_->Volume() / timing.prevFadeOut);
    else
        player_->Stop();

    currentPlayingClip_ = clip;
    if (!clip || !player_) co_return;
    player_->SetClip(clip);
    player_->SetLoop(loop);
    player_->SetPitch(pitch);
    player_->SetVolume(timing.fadeIn > 0 ? 0 : volume);
    player_->Play();
    if (timing.fadeIn > 0) co_await Ramp(0, volume, volume / timing.fadeIn);

    if (timing.fadeOut <= 0 || !player_) co_return;
    player_->SetVolume(volume);
    co_await Seconds(clip->Seconds() - timing.prevFadeOut - timing.fadeIn - timing.fadeOut);
    co_await Ramp(volume, 0, -volume / timing.fadeOut);
}

void AudioManagerSource::FadeAudio(float seconds) {
    StopAllRoutines();
    if (player_) StartRoutine(DelayedFadeAudio(seconds));
}

Routine AudioManagerSource::DelayedFadeAudio(float seconds) {
    if (seconds > 0) co_await Ramp(player_->Volume(), 0, -player_->Volume() / seconds);
    StopAudio();
}

void AudioManagerSource::FadeInAudio(float seconds, float targetVolume) {
    StopAllRoutines();
    if (player_ && seconds > 0) StartRoutine(Ramp(0, targetVolume, player_->Volume() / seconds));
}

// The step is fixed from the first frame's length, so a fade takes its time only at a steady frame rate.
Routine AudioManagerSource::Ramp(float from, float to, float perSecond) {
    const float step = perSecond * Time::Delta();
    const bool rising = to > from;
    for (float volume = from; IsPlaying() && (rising ? volume < to : volume > to);) {
        if (!Paused) {
            volume += step;
            player_->SetVolume(std::max(0.0f, volume));
        }
        co_await NextFrame();
    }
}

}  // namespace wick::game
