#include "engine/storage/damaged_files.h"

#include <bitset>
#include <mutex>

#include "engine/base/per_run.h"

namespace wick {
namespace {

constexpr int kLosses = static_cast<int>(Loss::Records) + 1;

struct Noted {
    std::mutex mutex;
    std::bitset<kLosses> losses;
};

}  // namespace

void DamagedFiles::Note(Loss loss) {
    Noted& noted = PerRun<Noted>();
    const std::lock_guard lock(noted.mutex);
    noted.losses.set(static_cast<size_t>(loss));
}

std::vector<Loss> DamagedFiles::Take() {
    Noted& noted = PerRun<Noted>();
    const std::lock_guard lock(noted.mutex);
    std::vector<Loss> taken;
    for (int loss = 0; loss < kLosses; ++loss) {
        if (noted.losses.test(loss)) taken.push_back(static_cast<Loss>(loss));
    }
    noted.losses.reset();
    return taken;
}

}  // namespace wick
