#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/threads.h"
#include "engine/scene/routine.h"
#include "engine/scene/time.h"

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
        /// Holds from the frame after the start at the soonest, however quickly the worker ran, so that a run on a
        /// virtual clock repeats: the frames wait for the work, so what takes less than a frame is done by then.
        Wait Finished() const {
            return Until([done = done, open = open, started = started] {
                if (Time::FrameCount() == started || !done->load(std::memory_order_acquire)) return false;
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
        int started = Time::FrameCount();
        // Held until the main thread has seen the outcome, so that nothing looks settled while an outcome lies unread
        // between the worker and the frame. The frames wait only for the work itself.
        std::shared_ptr<std::optional<UntakenAnswer>> open =
            std::make_shared<std::optional<UntakenAnswer>>(std::in_place);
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
