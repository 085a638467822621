/*
 * Keeps one optional cause for each kind of loss, in an array indexed by Loss and guarded by a
 * mutex. An empty cause still marks its loss as noted, and taking the notices clears them.
 */
#include "engine/storage/damaged_files.h"

#include <array>
#include <mutex>
#include <optional>

#include "engine/base/per_run.h"

namespace wick {
namespace {

// Relies on RecordsOutOfReach being the last value of Loss: one added after it would index past
// the array.
constexpr int kLosses = static_cast<int>(Loss::RecordsOutOfReach) + 1;

struct Noted {
    std::mutex mutex;
    std::array<std::optional<std::string>, kLosses> causes;
};

}  // namespace

void DamagedFiles::Note(Loss loss, std::string_view cause) {
    Noted& noted = PerRun<Noted>();
    const std::lock_guard lock(noted.mutex);
    auto& held = noted.causes[static_cast<size_t>(loss)];
    // An empty cause gives way to a later one: "" and then "permission denied" keeps the latter.
    if (!held || held->empty()) held = std::string(cause);
}

std::vector<DamagedFiles::Notice> DamagedFiles::TakeNotices() {
    Noted& noted = PerRun<Noted>();
    const std::lock_guard lock(noted.mutex);
    std::vector<Notice> taken;
    for (int loss = 0; loss < kLosses; ++loss) {
        if (auto& cause = noted.causes[loss]) taken.push_back({static_cast<Loss>(loss), *std::exchange(cause, {})});
    }
    return taken;
}

// Clears the causes too, so a TakeNotices after it does not return them.
std::vector<Loss> DamagedFiles::Take() {
    std::vector<Loss> losses;
    for (const Notice& notice : TakeNotices()) losses.push_back(notice.loss);
    return losses;
}

}  // namespace wick
