/*
 * Collects records in a queue of limited length that belongs to the run. Record adds to it from
 * any thread while keeping is on, and Take empties it.
 */
#include "engine/base/journal.h"

#include <deque>

#include "engine/base/per_run.h"

namespace wick {
namespace {

constexpr size_t kMostEntries = 20000;  // the oldest go when nobody takes them

struct Entries {
    // Atomic, so that Record can turn back without taking the lock.
    std::atomic<bool> keeping = false;
    std::mutex mutex;
    std::deque<JsonValue> kept;
};

}  // namespace

// Turning this off leaves the entries already kept for Take to collect.
void Journal::SetKeeping(bool keep) {
    PerRun<Entries>().keeping = keep;
}

bool Journal::IsKeeping() {
    return PerRun<Entries>().keeping;
}

void Journal::Record(std::string_view kind, JsonValue::Object details) {
    Entries& entries = PerRun<Entries>();
    if (!entries.keeping) return;
    // Placed in front, so that every entry begins with its kind.
    details.emplace(details.begin(), "kind", kind);
    const std::lock_guard lock(entries.mutex);
    if (entries.kept.size() == kMostEntries) entries.kept.pop_front();
    entries.kept.emplace_back(std::move(details));
}

std::vector<JsonValue> Journal::Take() {
    Entries& entries = PerRun<Entries>();
    const std::lock_guard lock(entries.mutex);
    std::deque<JsonValue> taken = std::exchange(entries.kept, {});
    return {std::move_iterator(taken.begin()), std::move_iterator(taken.end())};
}

}  // namespace wick
