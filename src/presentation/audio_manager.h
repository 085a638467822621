#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/engine.h"
#include "presentation/audio_group.h"
#include "presentation/audio_manager_source.h"
#include "presentation/audio_names.h"
#include "presentation/sound_object_pool.h"

namespace wick::game {

// Every sound of the game is asked for here, by channel and name. The interface's and the menu music's groups stay
// loaded for the whole run; those of the other channels are swapped between the menus and a match.
class AudioManager : public Component {
public:
    static constexpr int kChannelCount = static_cast<int>(eAudioSource::MAX);

    SoundObjectPool pool;
    bool _StopVoOverRide = false;  // no line of commentary may cut off another
    std::string Menu_Music_SO_File_Name;

    static Ref<AudioManager> Instance();

    // Silent while the sound setting is off, or when the channel has no group of that name.
    void PlayAudio(Node& soundObject, eAudioSource source, eSoundName key, bool loop = false, float delay = 0);
    void StopAudio(eAudioSource source);
    // Does nothing while the sound setting is off, unless forced.
    void PauseAudioAll(bool pause, bool force);
    // None until a sound set has named the channel.
    Ref<AudioManagerSource> GetAudioSource(eAudioSource source) const;

    // The first group loaded for a name wins, until its channel is unloaded.
    void LoadAudioGroups(const std::string& path);
    void UnloadAudioGroups();
    void UnloadAudioGroup(eAudioSource source);
    void SetMixerSnapshot(const std::string& snapshot, float seconds);

    // ---- What no screen asks for at present: audio_extras.cpp
    void PauseAudio(bool pause);
    bool MuteSFX() const { return IsMuted(eAudioSource::UI); }
    bool MuteMusic() const { return IsMuted(eAudioSource::MENU_MUSIC); }
    bool MuteCommentary() const { return IsMuted(eAudioSource::VOICE_COMM1); }
    void SetMuteSFX(bool mute) { SetMuted(eAudioSource::UI, mute); }
    void SetMuteMusic(bool mute) { SetMuted(eAudioSource::MENU_MUSIC, mute); }
    void SetMuteCommentary(bool mute) { SetMuted(eAudioSource::VOICE_COMM1, mute); }

    void PlayAudio(Node& soundObject, eAudioSource source, eAudioSource targetSource, eSoundName key, bool loop);
    void PlayAudioWithFade(Node& soundObject, eAudioSource source, eSoundName key, bool loop, float delay);
    void PlayAudioQueued(Node& soundObject, eAudioSource source, eSoundName key, bool loop, QueueTiming timing);
    // Puts that clip first in the group, and plays it as the group's.
    void PlayResourcesAudio(Node& soundObject, eAudioSource source, eSoundName key, const std::string& clipPath);
    void FadeAudio(eAudioSource source, float seconds);
    void FadeInAudio(eAudioSource source, float seconds, float targetVolume);
    audio::SoundRef GetPlayingClip(eAudioSource source) const;
    AudioSourceGroup GetSourceGroup(eSoundName key) const;
    eAudioSource GetSourceFromKey(eSoundName key) const;
    void SetMenuMusicSoName();

    // Commentary. Only the voice channel is served, and a line waits its turn unless it is forced.
    void PlayVO(Node& soundObject, eSoundName key);
    void PlayVO(Node& soundObject, eAudioSource source, eSoundName key, bool loop, bool force, float delay);
    void PlayVO(Node& soundObject, eAudioSource source, eSoundName key, bool loop, bool force);
    void PlayVOQueued(Node& soundObject, eAudioSource source, eSoundName key, bool loop, QueueTiming timing,
                      bool force);
    void FadeVO(eAudioSource source, float seconds);
    void FadeInVO(eAudioSource source, float seconds, float targetVolume);
    void StopVO(eAudioSource source);
    audio::SoundRef GetNextAudioClip(const AudioGroup& group);
    audio::SoundRef GetRandomAudioClip(const AudioGroup& group);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPause(bool paused) override;

    // Null when the channel has no groups; an empty group when it lacks that one.
    AudioGroup* GroupOf(eAudioSource source, eSoundName key);
    void CreateChannel(eAudioSource source);
    bool IsMuted(eAudioSource source) const { return muted.at(ToInt(source)); }
    void SetMuted(eAudioSource source, bool mute);
    Ref<AudioManagerSource> Voice(eAudioSource source) const;

    std::map<eAudioSource, Ref<AudioManagerSource>> audioSources;
    std::map<eAudioSource, std::map<eSoundName, AudioGroup>> audioGroups;
    std::map<eSoundName, int> previousPlayedClipIndex;
    std::array<bool, kChannelCount> muted{};
    AudioGroup silence;
};

}  // namespace wick::game
