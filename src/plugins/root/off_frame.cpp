#include "plugins/root/off_frame.h"

#include <deque>
#include <mutex>

#include "engine/base/per_run.h"
#include "engine/platform/threads.h"

namespace wick::plugins {
namespace {

// Shared with the worker, which may outlive the run's state by a moment while the engine quits.
struct Pieces {
    std::mutex lock;
    std::deque<std::function<void()>> waiting;
    bool working = false;
    // Waiting or under way. A piece leaves the count before its outside wait ends, so that a frame that no longer
    // waits for the worker never finds it busy.
    int unfinished = 0;
};

struct Worker {
    std::shared_ptr<Pieces> pieces = std::make_shared<Pieces>();
};

// Takes the pieces until none is left. The engine asks it to stop when it quits; a piece under way runs to its end,
// which its own bounds keep short.
void Drain(const std::shared_ptr<Pieces>& pieces, const std::stop_token& stop) {
    for (;;) {
        std::function<void()> piece;
        {
            const std::scoped_lock guard(pieces->lock);
            if (pieces->waiting.empty() || stop.stop_requested()) {
                pieces->working = false;
                return;
            }
            piece = std::move(pieces->waiting.front());
            pieces->waiting.pop_front();
        }
        piece();
        const std::scoped_lock guard(pieces->lock);
        --pieces->unfinished;
    }
}

}  // namespace

void OffFrame::Queue(std::function<void()> piece) {
    std::shared_ptr<Pieces> pieces = PerRun<Worker>().pieces;
    const std::scoped_lock guard(pieces->lock);
    // Under a virtual clock, frames wait for the work in true time until it ends, as they do for a server, so that
    // the next frame finds done what takes less than a frame.
    pieces->waiting.push_back([piece = std::move(piece), busy = std::make_shared<OutsideWait>()] { piece(); });
    ++pieces->unfinished;
    if (std::exchange(pieces->working, true)) return;
    Threads::Spawn([pieces](const std::stop_token& stop) { Drain(pieces, stop); });
}

bool OffFrame::Busy() {
    const std::shared_ptr<Pieces>& pieces = PerRun<Worker>().pieces;
    const std::scoped_lock guard(pieces->lock);
    return pieces->unfinished > 0;
}

}  // namespace wick::plugins
