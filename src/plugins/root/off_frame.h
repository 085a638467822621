#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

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
            return Until([done = done] { return done->load(std::memory_order_acquire); });
        }
        /// None when the work threw; `Failure` then says what.
        std::optional<Result>& Outcome() { return *outcome; }
        const std::string& Failure() const { return *failure; }

    private:
        friend class OffFrame;
        std::shared_ptr<std::atomic<bool>> done = std::make_shared<std::atomic<bool>>(false);
        std::shared_ptr<std::optional<Result>> outcome = std::make_shared<std::optional<Result>>();
        std::shared_ptr<std::string> failure = std::make_shared<std::string>();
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
