/*
 * Picks a group's next clip and pitch, remembering the last clip played.
 */
#include "presentation/audio_group.h"

#include <algorithm>

namespace wick::game {

audio::SoundRef AudioGroup::GetClip() {
    const int count = static_cast<int>(clips.size());
    if (count < 2) return GetClipAtIndex(0);

    int index = randomize ? Random::Cosmetic().Range(0, count) : prevPlayedClipIndex;
    // Stepping on avoids a repeat: with three clips and 2 played last, drawing 2 gives 3, which
    // wraps to 0. Taking turns uses the same step, from -1 to 0 at first.
    if (index == prevPlayedClipIndex) ++index;
    prevPlayedClipIndex = index % count;
    return GetClipAtIndex(prevPlayedClipIndex);
}

audio::SoundRef AudioGroup::GetClipAtIndex(int index) const {
    if (clips.empty()) return nullptr;
    return audio::Sound::Load(clips[std::clamp(index, 0, static_cast<int>(clips.size()) - 1)]);
}

float AudioGroup::GetPitch() const {
    return Random::Cosmetic().Range(pitch.x, pitch.y);
}

}  // namespace wick::game
