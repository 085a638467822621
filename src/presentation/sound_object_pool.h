#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "presentation/audio_names.h"

namespace wick::game {

// Nodes that carry a sound player and are kept for reuse, by channel. Each is named "<player>_SoundGO_<sound>".
class SoundObjectPool {
public:
    std::map<eAudioSource, std::vector<Ref<Node>>> activePoolDict;
    std::map<eAudioSource, std::vector<Ref<Node>>> deactivePoolDict;

    void StopAudio(int playerNo, eAudioSource source, const std::string& soundName);
    void StopAll();
    // Retires those that have fallen silent.
    void MoveToDeactivePool();
    void AddToDeactivePool(eAudioSource source, Ref<Node> object);
    Ref<Node> GetUnusedSoundObject(eAudioSource source);
    void ClearAudioPool();

private:
    void Retire(eAudioSource source, const std::function<bool(const Node&, bool playing)>& isDue);
};

}  // namespace wick::game
