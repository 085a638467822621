/*
 * Plays a tune written as text. Read parses it into tracks of steps, ToMidi turns these into a
 * MIDI file in memory, and PlayTune has fluidsynth render that file and folds the ringing tail
 * back onto the start. Time is counted in ticks, 96 to a beat. The longest track sets the length
 * and shorter ones repeat to fill it.
 */
#include "bake/sounds/tune.h"

#include <sstream>

#include "bake/common/baker.h"
#include "engine/base/text.h"
#include "engine/storage/files.h"

namespace wick::bake {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
constexpr int kTicksPerBeat = 96;
// Channels count from 0 here, so this is General MIDI's percussion channel 10.
constexpr int kDrumChannel = 9;
constexpr int kNoteOff = 0x80, kNoteOn = 0x90, kProgramChange = 0xc0;

struct Track {
    int channel = 0, program = 0, velocity = 0, stepsPerBeat = 1;
    std::vector<std::string> steps;

    // 16 steps at 4 to the beat make 16 * 96 / 4 = 384 ticks.
    int Ticks() const { return static_cast<int>(steps.size()) * kTicksPerBeat / stepsPerBeat; }
};

struct Tune {
    int tempo = 120;
    std::vector<Track> tracks;

    // Needs at least one track.
    int Ticks() const { return std::ranges::max(tracks, {}, &Track::Ticks).Ticks(); }
};

Tune Read(const std::filesystem::path& file) {
    Tune tune;
    for (const std::string& line : Split(ReadSource(file), '\n')) {
        std::istringstream words(line.substr(0, line.find("//")));
        for (std::string word; words >> word;) {
            if (word == "tempo") {
                words >> tune.tempo;
            } else if (word == "track") {
                Track& track = tune.tracks.emplace_back();
                words >> word >> track.velocity >> track.stepsPerBeat;
                track.program = ParseInt(word).value_or(0);
                // Other tracks take their position as channel, and drums use up a position too:
                // piano, drums, bass get 0, 9, 2.
                track.channel = word == "drums" ? kDrumChannel : static_cast<int>(tune.tracks.size()) - 1;
            } else if (word != "|") {
                // Steps join the latest track, even across lines. A step before any track makes
                // at() throw.
                tune.tracks.at(tune.tracks.size() - 1).steps.push_back(word);
            }
        }
    }
    return tune;
}

int KeyOf(const std::string& note) {
    if (const std::optional<int> drum = ParseInt(note)) return *drum;
    // The gaps in the text stand for the black keys, so a letter's index is its semitone: F is 5.
    // F#3 gives 5 + 1 + 12 * 4 = 54. The octave is a single digit.
    const size_t letter = std::string_view("C D EF G A B").find(note.at(0));
    if (letter == std::string_view::npos) throw std::runtime_error("'" + note + "' is no note");
    const int accidental = note.at(1) == '#' ? 1 : note.at(1) == 'b' ? -1 : 0;
    return static_cast<int>(letter) + accidental + 12 * (note.back() - '0' + 1);
}

// Keeps the low eight bits of each value; the shifted sizes and tempo below count on it.
std::string Bytes(std::initializer_list<int> values) {
    return {values.begin(), values.end()};
}

void AddNotes(const Track& track, int ticks, std::multimap<int, std::string>& events) {
    events.emplace(0, Bytes({kProgramChange | track.channel, track.program}));
    // Exact only if stepsPerBeat divides 96.
    const int stepTicks = kTicksPerBeat / track.stepsPerBeat;
    const auto step = [&](int index) { return track.steps[index % track.steps.size()]; };
    for (int index = 0; index * stepTicks < ticks; ++index) {
        if (step(index) == "." || step(index) == "-") continue;
        // A hold may run on into the repeat. The search ends at the latest when it comes round to
        // this note.
        int end = index + 1;
        while (step(end) == "-") ++end;
        const int accent = index % track.stepsPerBeat == 0 ? 0 : -12;
        for (const std::string& note : Split(step(index), '+')) {
            events.emplace(index * stepTicks, Bytes({kNoteOn | track.channel, KeyOf(note), track.velocity + accent}));
            // Ends two ticks early, so that the same key can be struck again on the next step.
            events.emplace(end * stepTicks - 2, Bytes({kNoteOff | track.channel, KeyOf(note), 0}));
        }
    }
}

// Seven bits to a byte, highest first, with 0x80 on all but the last: 200 becomes 0x81 0x48.
std::string VariableLength(int value, int continues = 0) {
    return (value > 0x7f ? VariableLength(value >> 7, 0x80) : "") + Bytes({(value & 0x7f) | continues});
}

std::string ToMidi(const Tune& tune) {
    const int beatMicros = 60'000'000 / tune.tempo;
    // Events sort by tick, and those of one tick keep the order they were added in, so tempo and
    // programs precede the first notes.
    std::multimap<int, std::string> events{{0, Bytes({0xff, 0x51, 3, beatMicros >> 16, beatMicros >> 8, beatMicros})}};
    for (const Track& track : tune.tracks) AddNotes(track, tune.Ticks(), events);
    events.emplace(tune.Ticks() + 6 * kTicksPerBeat, Bytes({0xff, 0x2f, 0}));  // the end, once it has rung out

    std::string body;
    for (int last = 0; const auto& [tick, bytes] : events) {
        body += VariableLength(tick - last) + bytes;
        last = tick;
    }
    const int size = static_cast<int>(body.size());
    // The beat length has only its low byte here, so kTicksPerBeat must stay below 256.
    return "MThd" + Bytes({0, 0, 0, 6, 0, 0, 0, 1, 0, kTicksPerBeat}) + "MTrk" +
           Bytes({size >> 24, size >> 16, size >> 8, size}) + body;
}

}  // namespace

Waveform PlayTune(const std::filesystem::path& file) {
    const Tune tune = Read(file);
    const TemporaryFolder folder;
    const std::string midi = folder.Path() / "tune.mid", wav = folder.Path() / "tune.wav";
    WriteAsset(midi, ToMidi(tune));
    RunTool({"fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-o", "synth.default-soundfont=", "-g",
             "0.4", "-r", ToText(kSampleRate), "-F", wav, kSoundFont, midi});

    Waveform played = ReadWav(wav);
    // The length of one pass in seconds: 1536 ticks at tempo 120 last 8.
    WrapRound(played, 60.0f * static_cast<float>(tune.Ticks()) / static_cast<float>(kTicksPerBeat * tune.tempo));
    return played;
}

}  // namespace wick::bake
