#pragma once

// The recipes of art/sounds. Times are in seconds, pitches in hertz and levels in decibels below full scale.

#include "engine/base/record.h"

namespace wick::bake {

NAMED_ENUM(LayerKind,
           Tone,    // a sine gliding from hz to toHz; `edge` overdrives it towards a square
           Noise,   // a band of noise whose centre glides so; `q` narrows it
           Voices,  // `count` people singing the vowel whose two formants are `vowel`, around hz, gliding to toHz
           Claps,   // `count` hand claps a second
           Speech,  // `count` people saying `text`, at about hz, starting up to `scatter` apart
           Tune);   // one seamless pass of the file that `text` names

struct Layer {
    LayerKind kind = LayerKind::Tone;
    float at = 0, gain = 1;
    /// It rises over `attack`, stays for `hold`, and dies away over `decay`. Speech and tunes keep their own shape.
    float attack = 0.001f, hold = 0, decay = 0.1f;
    float hz = 440, toHz = 0, edge = 0, q = 1;
    int count = 1;
    Vec2 vowel{750, 1200};
    std::string text, voice = "awb";
    float scatter = 0, pace = 1;

    RECORD_FIELDS(kind, at, gain, attack, hold, decay, hz, toHz, edge, q, count, vowel, text, voice, scatter, pace)
};

/// One recording.
struct Take {
    std::vector<Layer> layers;
    float peak = -3;
    float echo = 0;    // how much of the stands is heard, 0 to 1
    float muffle = 0;  // cuts what is above this pitch
    float loop = 0;    // wraps it round at this length, so that it repeats with no seam
    bool stereo = false;

    RECORD_FIELDS(layers, peak, echo, muffle, loop, stereo)
};

/// What answers to one sound id on one channel.
struct Group {
    std::string source, id, mixer;
    float volume = 1;
    Vec2 pitch{1, 1};
    std::vector<Take> takes;
    /// Each becomes a take in the commentator's voice.
    std::vector<std::string> lines;

    RECORD_FIELDS(source, id, mixer, volume, pitch, takes, lines)
};

}  // namespace wick::bake
