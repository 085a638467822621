#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wick {

/// What was lost when a stored file could not be read at this start and a safe fallback took its place.
enum class Loss {
    Progress,            // the player's coins, profile and settings started afresh
    ProgressOutOfReach,  // the progress could not be read for now: it is left as it is, and this run saves nothing
    Settings,            // the device settings that the player wrote were ignored
    Records,            // what the game remembers beside the progress (versions, advert counts, the age) started afresh
    RecordsOutOfReach,  // those records could not be read for now: they are left as they are, and not saved over
};

/// Gathers the losses of this start, so that the player can be told of them once. Any thread.
struct DamagedFiles {
    struct Notice {
        Loss loss;
        std::string cause;  // in words, when it is known: "permission denied"
    };

    /// The first cause given for a loss is kept.
    static void Note(Loss loss, std::string_view cause = {});
    /// Each loss noted since the start or since the last call, once, in the order of Loss.
    static std::vector<Notice> TakeNotices();
    static std::vector<Loss> Take();
};

}  // namespace wick
