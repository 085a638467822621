#pragma once

#include <string_view>
#include <vector>

#include "engine/base/json.h"

namespace wick {

/// What the game did that leaves no trace on the screen, kept for playtest and the tests. Safe on any thread.
struct Journal {
    /// What a record or a log line shows in place of a secret: a token, a key, a code.
    static constexpr const char* kMasked = "***";

    /// Nothing is kept unless this is on.
    static void SetKeeping(bool keep);
    static bool IsKeeping();
    /// `kind` is "log", "fault", "sound", "toast", "analytics", "advert" or "platform". Mask secrets first.
    static void Record(std::string_view kind, JsonValue::Object details);
    /// The entries since the last call, each an object with "kind" and its details.
    static std::vector<JsonValue> Take();
};

}  // namespace wick
