/*
 * Works out by the clock how far each sound has got, and sends the mixer matching starts, changes
 * and stops without ever asking it for a position. Progress depends on pitch, pause and looping,
 * so the time gone by must be settled under the old settings before one changes. Revoice keeps
 * that order for the setters, and the queries catch up before they answer.
 */
#include "engine/audio/sound_player.h"

#include "engine/base/journal.h"
#include "engine/base/maths.h"
#include "engine/scene/time.h"

namespace wick::audio {

void SoundPlayer::CatchUp() {
    // The mark moves on even while paused, so that paused time is dropped and not added on
    // resuming.
    const double elapsed = Time::RealNow() - std::exchange(caughtUpAt, Time::RealNow());
    if (voicing.paused) return;
    for (Playing& sound : playing) {
        // Uses the delay before the next line shortens it: with 0.5 s of delay left, 0.8 s elapsed
        // and pitch 2, the position gains 0.6 s.
        sound.position += std::max(elapsed - sound.delay, 0.0) * voicing.pitch;
        sound.delay = std::max(sound.delay - elapsed, 0.0);
        // Wrapping keeps a looping clip below its length, so the removal below never takes it.
        if (sound.isClip && voicing.loop) sound.position = std::fmod(sound.position, sound.length);
    }
    std::erase_if(playing, [](const Playing& sound) { return sound.position >= sound.length; });
}

Voicing SoundPlayer::VoicingOf(const Playing& sound) const {
    Voicing own = voicing;
    own.volume *= sound.volumeScale;
    own.loop = own.loop && sound.isClip;
    return own;
}

void SoundPlayer::Revoice(const auto& change) {
    CatchUp();
    change();
    for (const Playing& sound : playing) Mixer::Current().Change(sound.id, VoicingOf(sound));
}

void SoundPlayer::SetClip(SoundRef sound) {
    if (sound != clip) StopClip();
    clip = std::move(sound);
}

void SoundPlayer::SetLoop(bool loop) {
    Revoice([&] { voicing.loop = loop; });
}

void SoundPlayer::SetPitch(float pitch) {
    Revoice([&] { voicing.pitch = std::clamp(pitch, 0.1f, 3.0f); });
}

void SoundPlayer::SetVolume(float volume) {
    Revoice([&] { voicing.volume = Clamp01(volume); });
}

void SoundPlayer::SetMixerGroup(std::string group) {
    Revoice([&] { voicing.group = std::move(group); });
}

void SoundPlayer::Pause() {
    Revoice([&] { voicing.paused = true; });
}

void SoundPlayer::Resume() {
    Revoice([&] { voicing.paused = false; });
}

void SoundPlayer::Play(float delaySeconds) {
    StopClip();
    Begin(clip, 1, true, delaySeconds);
}

void SoundPlayer::PlayScheduled(double time) {
    // A time already past gives a negative delay, which Begin raises to 0: the clip then starts at
    // once, from its beginning.
    Play(static_cast<float>(time - Time::RealNow()));
}

void SoundPlayer::PlayOneShot(SoundRef sound, float volumeScale) {
    Begin(sound, volumeScale, false, 0);
}

void SoundPlayer::Begin(const SoundRef& sound, float volumeScale, bool isClip, double delay) {
    if (!sound) return;
    // Also wakes whatever was paused. It has to come before the new entry is added, because it
    // catches up, and the new sound would otherwise be credited with time from before it began.
    Resume();
    Playing& started = playing.emplace_back(Playing{0, sound->Seconds(), volumeScale, isClip, std::max(delay, 0.0)});
    started.id = Mixer::Current().Start(sound, VoicingOf(started), started.delay);
    Journal::Record("sound", {{"name", sound->Name()}, {"loop", isClip && voicing.loop}});
}

void SoundPlayer::StopClip() {
    // The predicate runs exactly once for each entry, so it can stop the voice as well as choose
    // it.
    std::erase_if(playing, [](const Playing& sound) {
        if (sound.isClip) Mixer::Current().Stop(sound.id);
        return sound.isClip;
    });
}

void SoundPlayer::Stop() {
    for (const Playing& sound : std::exchange(playing, {})) Mixer::Current().Stop(sound.id);
}

bool SoundPlayer::IsPlaying() {
    CatchUp();
    return !voicing.paused && !playing.empty();
}

// Gives 0 when no clip is playing, and also during its delay.
float SoundPlayer::ClipSeconds() {
    CatchUp();
    const auto sound = std::ranges::find(playing, true, &Playing::isClip);
    return sound == playing.end() ? 0 : static_cast<float>(sound->position);
}

}  // namespace wick::audio
