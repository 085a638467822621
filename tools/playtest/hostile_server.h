#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/json.h"
#include "engine/base/named_enum.h"

namespace wick::playtest {

// The hostile forms of the issue that a start is played under; the services that its form leaves free answer in forms
// of their own. `Honest` is the real replies, unchanged; `Offline` is no network, with only what earlier starts kept.
//  - coins: a remote FreeCoins of 2,147,483,647 (`TopCoins`), 1,500,000,000 (`BigCoins`) or -2,147,483,648
//    (`LeastCoins`); entry fees of -1,000 (`NegativeFees`), or of -2,147,483,648 with daily rewards of 2,147,483,647
//    (`LeastFees`), in the downloaded data files
//  - size: 20 listed files marked compressed that inflate without end (`Bombs`), 100,000 game variables, 3,000 listed
//    files that drip, 150 news feeds whose pictures never answer, pictures of 60 MB, of 8000 x 8000 pixels and one
//    that claims 100,000 x 100,000 (`HugePictures`), a 60 MB table of texts (`HugeTable`)
//  - manner: nothing ever answers (`Silence`), everything a byte at a time (`Drip`), truncated bodies, wrong digests,
//    wrong content types and redirects (`Broken`), random mutations of every real reply and file (`Mutated`), every
//    number in them at an extreme (`Extremes`)
NAMED_ENUM(Headline, Honest, TopCoins, BigCoins, LeastCoins, NegativeFees, LeastFees, Bombs, ManyVariables, ManyFiles,
           ManyFeeds, HugePictures, HugeTable, Silence, Drip, Broken, Mutated, Extremes, Offline);

// One reply as it ended, for finding what a long frame was working on.
struct Served {
    std::string path, form;
    double endedMs = 0;  // on the steady clock, which every process shares
};

// A real HTTP server on a loopback port that answers every service of the game, honestly or not, for many starts
// at once. Each start has its own folder of addresses, and what it is answered depends only on the seed, the start
// and how often it has asked for the same path. Every wait is bounded, so that the server always stops.
class HostileServer {
public:
    HostileServer(int seed, const std::filesystem::path& packedDataFiles);
    ~HostileServer();

    // The device settings that point every service of the game here, for one start.
    std::map<std::string, std::string> SettingsFor(int start, Headline headline);
    // Forgets what the start was answered, and gives it.
    std::vector<Served> TakeServed(int start);
    // The requests that the start made, answered or not.
    int RequestsOf(int start) const;
    // Requests by service, over all starts, and the paths that no service of the server knows.
    JsonValue Reached() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace wick::playtest
