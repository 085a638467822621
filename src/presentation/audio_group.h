#pragma once

#include <string>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/engine.h"
#include "presentation/audio_names.h"

namespace wick::game {

// The clips that answer to one sound name.
struct AudioGroup {
    eSoundName groupID = eSoundName::NONE;
    float volume = 1;
    Vec2 pitch{1, 1};  // the range that each play draws from
    std::string audioMixer;
    std::vector<std::string> clips;  // asset paths
    bool randomize = false;          // otherwise the clips take turns
    float overrideProbability = 0;   // commentary: per cent chance of cutting off the line being spoken
    RECORD_FIELDS(groupID, volume, pitch, audioMixer, clips, randomize, overrideProbability)

    int prevPlayedClipIndex = -1;

    // Never the same clip twice running, when there is a choice. None for an empty group.
    audio::SoundRef GetClip();
    audio::SoundRef GetClipAtIndex(int index) const;
    float GetPitch() const;
};

struct AudioSourceGroup {
    std::string Source;  // the name of an eAudioSource
    std::vector<AudioGroup> Groups;
    RECORD_FIELDS(Source, Groups)
};

// A sound set: one file under "AudioAssets/".
struct AudioManagerGroup {
    std::vector<AudioSourceGroup> Sources;
    RECORD_FIELDS(Sources)
};

}  // namespace wick::game
