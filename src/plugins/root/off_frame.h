#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/threads.h"
#include "engine/scene/routine.h"

namespace wick::plugins {

/// Work that would hold a frame up (deciphering, inflating or parsing what a server sent) runs beside the frames, on
/// one worker thread that takes the pieces one at a time, so that many at once cost memory for one. A routine waits
/// for it a frame at a time:
///
///     const auto parsed = OffFrame::Start<Answer>([body] { return Open(*body); });
///     co_await parsed->Finished();
///
/// The work must not touch a node, a store or the run's state: gather what it needs on the main thread first.
class OffFrame {
public:
    template <class Result>
    class Job {
    public:
        Wait Finished() const {
            return Until([done = done, open = open] {
                if (!done->load(std::memory_order_acquire)) return false;
                open->reset();
                return true;
            });
        }
        /// None when the work threw; `Failure` then says what.
        std::optional<Result>& Outcome() { return *outcome; }
        const std::string& Failure() const { return *failure; }

    private:
        friend class OffFrame;
        std::shared_ptr<std::atomic<bool>> done = std::make_shared<std::atomic<bool>>(false);
        std::shared_ptr<std::optional<Result>> outcome = std::make_shared<std::optional<Result>>();
        std::shared_ptr<std::string> failure = std::make_shared<std::string>();
        // Held until the main thread has seen the outcome, as a transfer's is, so that nothing looks settled while an
        // outcome lies unread between the worker and the frame.
        std::shared_ptr<std::optional<OutsideWait>> open = std::make_shared<std::optional<OutsideWait>>(std::in_place);
    };

    template <class Result>
    static Job<Result> Start(std::function<Result()> work) {
        Job<Result> job;
        Queue([job, work = std::move(work)] {
            try {
                *job.outcome = work();
            } catch (const std::exception& thrown) {
                *job.failure = thrown.what();
            }
            job.done->store(true, std::memory_order_release);
        });
        return job;
    }

    /// Whether any piece is waiting or under way.
    static bool Busy();

private:
    static void Queue(std::function<void()> piece);
};

}  // namespace wick::plugins
