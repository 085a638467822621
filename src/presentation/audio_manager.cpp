/*
 * Keeps the run's single audio manager, loads sound sets into channels and groups, and starts,
 * stops and pauses sounds on them. OnCreate registers the instance and defines the mixer
 * snapshots, so that OnFirstFrame can load the first sets and switch to "Menu". Channels and
 * groups are held in separate maps: unloading drops groups, while the channels stay for the next
 * load.
 */
#include "presentation/audio_manager.h"

#include "core/game_manager.h"
#include "core/sync_manager.h"
#include "engine/audio/mixer.h"

namespace wick::game {
namespace {

struct KeptManager {
    Ref<AudioManager> instance;
};

void DefineSnapshots() {
    auto& mixer = audio::Mixer::Current();
    mixer.DefineSnapshot("Default", {});
    mixer.DefineSnapshot("Menu", {});
    // In a match the buttons and the crowd bed make room for the bat and the commentary.
    mixer.DefineSnapshot("InGame", {{"Interface", 0.8f}, {"Music", 0.85f}});
    mixer.DefineSnapshot("Paused", {{"Music", 0.3f}, {"Voice", 0}, {"Crowd", 0}, {"Effects", 0}});
}

}  // namespace

void PlayUiSound(eSoundName key, float delay) {
    const auto audio = AudioManager::Instance();
    const auto game = GameManager::SharedInstance();
    // The sound is tied to the game manager's node, so nothing plays until both managers exist.
    if (audio && game) audio->PlayAudio(game->node(), eAudioSource::UI, key, false, delay);
}

Ref<AudioManager> AudioManager::Instance() {
    return PerRun<KeptManager>().instance;
}

void AudioManager::OnCreate() {
    // A later manager destroys its own node and returns before touching the registered instance.
    if (Instance()) return node().Destroy();
    PerRun<KeptManager>().instance = this;
    node().KeepAcrossScenes();
    DefineSnapshots();
}

void AudioManager::OnFirstFrame() {
    LoadAudioGroups("Audio_UI");
    LoadAudioGroups("Audio_Menu");
    SetMixerSnapshot("Menu", 0);
}

void AudioManager::OnPause(bool paused) {
    PauseAudioAll(paused, false);
}

AudioGroup* AudioManager::GroupOf(eAudioSource source, eSoundName key) {
    const auto channel = audioGroups.find(source);
    if (channel == audioGroups.end()) return nullptr;
    const auto group = channel->second.find(key);
    // `silence` has no clips, so a missing name plays nothing without a null check in the caller.
    // It is shared by all channels and must not be changed.
    return group == channel->second.end() ? &silence : &group->second;
}

void AudioManager::PlayAudio(Node& soundObject, eAudioSource source, eSoundName key, bool loop, float delay) {
    if (AudioGroup* group = GroupOf(source, key)) GetAudioSource(source)->PlayAudio(soundObject, *group, loop, delay);
}

void AudioManager::StopAudio(eAudioSource source) {
    if (const auto channel = GetAudioSource(source)) channel->StopAudio();
}

void AudioManager::PauseAudioAll(bool pause, bool force) {
    const auto game = GameManager::SharedInstance();
    // With no game manager yet, the pause goes ahead.
    if (!force && game && !game->IsSfxOn()) return;
    for (const auto& [source, channel] : audioSources) channel->PauseAudio(pause);
}

Ref<AudioManagerSource> AudioManager::GetAudioSource(eAudioSource source) const {
    const auto found = audioSources.find(source);
    return found == audioSources.end() ? nullptr : found->second;
}

void AudioManager::LoadAudioGroups(const std::string& path) {
    const auto set = SyncManager::ReadAsset<AudioManagerGroup>("AudioAssets/" + path);
    if (!set) return Log::Error("Invalid audio: {}", path);

    for (const AudioSourceGroup& entry : set->Sources) {
        const auto source = EnumFromName<eAudioSource>(entry.Source).value_or(eAudioSource::NONE);
        // MAX is the number of channels, not a channel, and would index past `muted`. Only the bad
        // entry is skipped; the rest of the set still loads.
        if (source == eAudioSource::NONE || source == eAudioSource::MAX) {
            Log::Error("The sound set {} names no channel with \"{}\"", path, entry.Source);
            continue;
        }
        // The channel must exist before its groups do: callers that get a group from GroupOf use
        // GetAudioSource's result for the same channel unchecked.
        if (!GetAudioSource(source)) CreateChannel(source);
        auto& groups = audioGroups[source];
        // A group already present keeps its place in the clip order, as try_emplace leaves it
        // untouched.
        for (const AudioGroup& group : entry.Groups) groups.try_emplace(group.groupID, group);
    }
}

void AudioManager::CreateChannel(eAudioSource source) {
    auto& channel = node().AddChild(NameOf(source)).Add<AudioManagerSource>();
    channel.source = source;
    audioSources[source] = channel;
}

void AudioManager::UnloadAudioGroups() {
    // This relies on the order of eAudioSource: a channel declared after UI loses its groups here.
    // Pointers from GroupOf into those groups become invalid.
    std::erase_if(audioGroups, [](const auto& channel) { return channel.first > eAudioSource::UI; });
    pool.ClearAudioPool();
}

void AudioManager::UnloadAudioGroup(eAudioSource source) {
    audioGroups.erase(source);
}

void AudioManager::SetMixerSnapshot(const std::string& snapshot, float seconds) {
    audio::Mixer::Current().TransitionTo(snapshot, seconds);
}

}  // namespace wick::game
