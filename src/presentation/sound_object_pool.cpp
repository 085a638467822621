/*
 * Moves sound nodes between two lists for each channel, one in use and one idle. The stop and tidy
 * calls differ only in the test they hand to Retire, which silences a node, switches it off and
 * passes it to AddToDeactivePool. GetUnusedSoundObject takes a node out of the idle list without
 * entering it in the active one, so its caller must do that or the node is lost to both.
 */
#include "presentation/sound_object_pool.h"

#include "engine/audio/sound_player.h"

namespace wick::game {

void SoundObjectPool::Retire(eAudioSource source, const std::function<bool(const Node&, bool)>& isDue) {
    // A copy, because AddToDeactivePool erases from the live list while this loop runs.
    const auto inUse = activePoolDict[source];
    for (auto object = inUse.rbegin(); object != inUse.rend(); ++object) {
        if (!*object) continue;
        auto& player = (*object)->GetOrAdd<audio::SoundPlayer>();
        if (!isDue(**object, player.IsPlaying())) continue;
        player.Stop();
        player.SetClip(nullptr);
        (*object)->SetActive(false);
        AddToDeactivePool(source, *object);
    }
}

void SoundObjectPool::StopAudio(int playerNo, eAudioSource source, const std::string& soundName) {
    const std::string name = fmt::format("{}_SoundGO_{}", playerNo, soundName);
    Retire(source, [&](const Node& object, bool playing) { return playing && object.Name() == name; });
}

void SoundObjectPool::StopAll() {
    for (const auto& channel : activePoolDict) Retire(channel.first, [](const Node&, bool playing) { return playing; });
}

void SoundObjectPool::MoveToDeactivePool() {
    for (const auto& channel : activePoolDict)
        Retire(channel.first, [](const Node&, bool playing) { return !playing; });
}

void SoundObjectPool::AddToDeactivePool(eAudioSource source, Ref<Node> object) {
    deactivePoolDict[source].push_back(object);
    std::erase(activePoolDict[source], object);
}

Ref<Node> SoundObjectPool::GetUnusedSoundObject(eAudioSource source) {
    auto& idle = deactivePoolDict[source];
    if (idle.empty()) return nullptr;
    // Taken from the front, while retired nodes join at the back, so the longest idle is reused
    // first.
    const Ref<Node> object = idle.front();
    idle.erase(idle.begin());
    return object;
}

void SoundObjectPool::ClearAudioPool() {
    for (auto* pool : {&activePoolDict, &deactivePoolDict}) {
        for (const auto& channel : *pool) {
            for (const Ref<Node>& object : channel.second) {
                if (object) object->Destroy();
            }
        }
        pool->clear();
    }
}

}  // namespace wick::game
