/*
 * Plays, queues, fades and mutes sounds by channel and name, and decides when a line of commentary
 * may be spoken. A request looks up its group with GroupOf and its channel with GetAudioSource,
 * then leaves the playing to the channel. Commentary goes through Voice first, which answers null
 * when the line must not be served. The two clip pickers at the end share previousPlayedClipIndex,
 * which is separate from the counter that AudioGroup::GetClip keeps in the group itself.
 */
#include "core/game_manager.h"
#include "presentation/audio_manager.h"

namespace wick::game {
namespace {

constexpr float kFadeInSeconds = 0.5f;
constexpr int kMenuMusicSets = 3;
constexpr int kFewestClipsToShuffle = 4;

// From `begin` up to but not including `end`, and never `avoided`.
int DrawAnother(int begin, int end, int avoided) {
    // Starting from `avoided` forces at least one draw. The range must hold some other value, or
    // the loop never ends.
    int drawn = avoided;
    while (drawn == avoided) drawn = Random::Cosmetic().Range(begin, end);
    return drawn;
}

}  // namespace

// Changes mixer levels only; the channels are not paused, as they are by PauseAudioAll.
void AudioManager::PauseAudio(bool pause) {
    SetMixerSnapshot(pause ? "Paused" : "Default", 0);
}

void AudioManager::SetMuted(eAudioSource source, bool mute) {
    // at() throws for a value outside the array, such as eAudioSource::MAX. The flag is stored
    // even when the channel does not exist yet.
    muted.at(ToInt(source)) = mute;
    if (const auto channel = GetAudioSource(source)) channel->SetVolume(mute ? 0 : 1);
}

void AudioManager::PlayAudio(Node& soundObject, eAudioSource source, eAudioSource targetSource, eSoundName key,
                             bool loop) {
    AudioGroup* group = GroupOf(source, key);
    // The group comes from `source` but sounds on `targetSource`, so finding the group says
    // nothing about the target channel, which needs its own check.
    if (const auto target = GetAudioSource(targetSource); group && target)
        target->PlayAudio(soundObject, *group, loop, 0);
}

void AudioManager::PlayAudioWithFade(Node& soundObject, eAudioSource source, eSoundName key, bool loop, float delay) {
    PlayAudio(soundObject, source, key, loop, delay);
    if (const AudioGroup* group = GroupOf(source, key)) FadeInAudio(source, kFadeInSeconds, group->volume);
}

void AudioManager::PlayAudioQueued(Node& soundObject, eAudioSource source, eSoundName key, bool loop,
                                   QueueTiming timing) {
    if (AudioGroup* group = GroupOf(source, key)) {
        GetAudioSource(source)->PlayAudioQueued(soundObject, group->GetClip(), group->volume, loop, group->GetPitch(),
                                                timing);
    }
}

void AudioManager::PlayResourcesAudio(Node& soundObject, eAudioSource source, eSoundName key,
                                      const std::string& clipPath) {
    AudioGroup* group = GroupOf(source, key);
    // A name that the channel lacks yields the shared `silence` group. Its clip list is empty, so
    // returning here also keeps the path from being written into it.
    if (!group || group->clips.empty()) return;
    const audio::SoundRef clip = audio::Sound::Load(clipPath);
    if (!clip) return;
    // The path is replaced only after the clip has loaded, so a bad path leaves the group as it
    // was.
    group->clips.front() = clipPath;
    GetAudioSource(source)->PlayClip(soundObject, *group, clip, false, 0);
}

void AudioManager::FadeAudio(eAudioSource source, float seconds) {
    if (const auto channel = GetAudioSource(source)) channel->FadeAudio(seconds);
}

void AudioManager::FadeInAudio(eAudioSource source, float seconds, float targetVolume) {
    if (const auto channel = GetAudioSource(source)) channel->FadeInAudio(seconds, targetVolume);
}

audio::SoundRef AudioManager::GetPlayingClip(eAudioSource source) const {
    const auto channel = GetAudioSource(source);
    return channel ? channel->CurrentPlayingClip() : nullptr;
}

// The group of that name on every channel that has one, under the name of the last such channel.
AudioSourceGroup AudioManager::GetSourceGroup(eSoundName key) const {
    AudioSourceGroup found;
    // The map runs in the order of eAudioSource, so for a name on several channels the highest one
    // gives Source, and GetSourceFromKey returns that one.
    for (const auto& [source, groups] : audioGroups) {
        if (!groups.contains(key)) continue;
        found.Groups.push_back(groups.at(key));
        found.Source = NameOf(source);
    }
    return found;
}

eAudioSource AudioManager::GetSourceFromKey(eSoundName key) const {
    return EnumFromName<eAudioSource>(GetSourceGroup(key).Source).value_or(eAudioSource::NONE);
}

void AudioManager::SetMenuMusicSoName() {
    // "Audio_Menu_2" gives 2, so the next set is 1 or 3. A name that does not end in a number
    // gives 0, which lies outside the range and leaves all three sets open.
    const int previous = ParseInt(Split(Menu_Music_SO_File_Name, '_').back()).value_or(0);
    Menu_Music_SO_File_Name = fmt::format("Audio_Menu_{}", DrawAnother(1, kMenuMusicSets + 1, previous));
}

// The voice channel, when that is what is asked for and commentary is on.
Ref<AudioManagerSource> AudioManager::Voice(eAudioSource source) const {
    const auto game = GameManager::SharedInstance();
    // Without a game manager, commentary counts as on.
    if (source != eAudioSource::VOICE_COMM1 || (game && !game->IsCommentaryOn())) return nullptr;
    return GetAudioSource(source);
}

void AudioManager::PlayVO(Node& soundObject, eSoundName key) {
    PlayVO(soundObject, GetSourceFromKey(key), key, false, false, 0);
}

void AudioManager::PlayVO(Node& soundObject, eAudioSource source, eSoundName key, bool loop, bool force, float delay) {
    const auto voice = Voice(source);
    AudioGroup* group = GroupOf(source, key);
    if (!voice || !group) return;
    // A group with its own probability ignores `force`: 25 cuts in on about a quarter of the
    // calls. Only a group with 0 follows the caller's flag.
    const bool cutsIn =
        group->overrideProbability > 0 ? Random::Cosmetic().Range(0.1f, 100.0f) <= group->overrideProbability : force;
    // _StopVoOverRide blocks even a forced line, but an idle voice plays in any case.
    if ((cutsIn && !_StopVoOverRide) || !voice->IsPlaying()) voice->PlayAudio(soundObject, *group, loop, delay);
}

void AudioManager::PlayVO(Node& soundObject, eAudioSource source, eSoundName key, bool loop, bool force) {
    // Unlike the overload with a delay, this one consults neither the group's probability nor
    // _StopVoOverRide.
    if (const auto voice = Voice(source); voice && (force || !voice->IsPlaying()))
        PlayAudio(soundObject, source, key, loop);
}

void AudioManager::PlayVOQueued(Node& soundObject, eAudioSource source, eSoundName key, bool loop, QueueTiming timing,
                                bool force) {
    const auto voice = Voice(source);
    const AudioGroup* group = GroupOf(source, key);
    if (!voice || !group || (!force && voice->IsPlaying())) return;
    // The clip is picked after the checks above, so a refused line does not use up a turn.
    if (const auto clip = group->randomize ? GetRandomAudioClip(*group) : GetNextAudioClip(*group)) {
        voice->PlayAudioQueued(soundObject, clip, group->volume, loop, group->GetPitch(), timing);
    }
}

void AudioManager::FadeVO(eAudioSource source, float seconds) {
    if (const auto voice = Voice(source)) voice->FadeAudio(seconds);
}

void AudioManager::FadeInVO(eAudioSource source, float seconds, float targetVolume) {
    if (const auto voice = Voice(source)) voice->FadeInAudio(seconds, targetVolume);
}

void AudioManager::StopVO(eAudioSource source) {
    if (const auto voice = Voice(source)) voice->StopAudio();
}

audio::SoundRef AudioManager::GetNextAudioClip(const AudioGroup& group) {
    if (group.groupID == eSoundName::NONE) return nullptr;
    if (group.clips.size() < 2) return group.GetClipAtIndex(0);
    // Starting at -1 makes the first clip index 0; three clips then run 0, 1, 2, 0. The position
    // is kept by name and outlives an unload, and the modulo brings it back into range if the
    // reloaded group is shorter.
    int& index = previousPlayedClipIndex.try_emplace(group.groupID, -1).first->second;
    index = (index + 1) % static_cast<int>(group.clips.size());
    return group.GetClipAtIndex(index);
}

audio::SoundRef AudioManager::GetRandomAudioClip(const AudioGroup& group) {
    const int count = static_cast<int>(group.clips.size());
    // Groups of up to three clips take turns even when a random one is asked for. This also
    // guarantees DrawAnother a second value to find.
    if (group.groupID == eSoundName::NONE || count < kFewestClipsToShuffle) return GetNextAudioClip(group);
    int& index = previousPlayedClipIndex.try_emplace(group.groupID, -1).first->second;
    index = DrawAnother(0, count, index);
    return group.GetClipAtIndex(index);
}

}  // namespace wick::game
