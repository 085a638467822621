#pragma once

#include "plugins/cipher/codecs.h"
#include "plugins/remote/cdn_file_info.h"
#include "plugins/remote/game_variable_api.h"

namespace wick::plugins {

/// What a start hands to `ReadAnswer`, gathered on the main thread.
struct ReadingOrder {
    JsonValue answer;
    /// The local copy, or else the pack's answer, whose variables stand in for an answer's that are empty.
    JsonValue fallback;
    /// A server's answer becomes the local copy, unless the copy already holds its version.
    bool isServerData = false;
    float keptVersion = -1;
    KeyPair pair;
};

/// A game-variable answer, read apart from its variables so that the main thread moves them rather than copies them.
struct AnswerReading {
    /// The answer, with its variables left out.
    JsonValue rest;
    JsonValue gameVariables;
    /// The listed data files, apart from the store; none when the answer lists none.
    std::optional<std::vector<ListedFile>> files;
    /// Why the list could not be read, when a member was of the wrong kind.
    MaybeText filesFailure;
    /// The enciphered local copy, when one is due, and the version that it holds.
    MaybeText copyEnvelope;
    float copyVersion = -1;
};

/// Touches nothing of the run, so that it may run beside the frames: a large answer takes long to copy, print and
/// encipher, and its list of files long to read.
AnswerReading ReadAnswer(ReadingOrder order);

}  // namespace wick::plugins
