#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/routine.h"

namespace wick {

class Component;

struct RunningRoutine {
    Ref<Component> owner;
    std::string name;
    Routine root;
    Routine::Frame innermost;  // the one to resume
    bool waiting = false;
    bool ended = false;  // finished or stopped

    Wait wait;
    int waitFrame = 0;
    double due = 0;  // on the clock that the wait names
};

/// Keeps the routines and delayed calls of all components. The game reaches it through Component.
class Scheduler {
public:
    RoutineHandle Start(Component& owner, Routine routine, std::string name);
    /// With no name, all of the owner's.
    void StopRoutines(const Component& owner, std::optional<std::string_view> name = {});

    void Schedule(Component& owner, std::string name, float delay, float interval, std::function<void()> call);
    void CancelCalls(const Component& owner, std::optional<std::string_view> name = {});
    bool IsCallPending(const Component& owner, std::string_view name) const;

    void RunDueCalls();
    void ResumeAfterUpdate();
    void Resume(Wait::Kind kind);
    void Clear();

private:
    struct DelayedCall {
        Ref<Component> owner;
        std::string name;
        double due;
        float interval;  // 0 for a single call
        std::function<void()> call;
        bool ended = false;
    };

    void ResumeWhere(bool (*isDue)(const RunningRoutine&));
    static void Run(RunningRoutine& routine);

    std::vector<std::shared_ptr<RunningRoutine>> routines;
    std::vector<std::shared_ptr<DelayedCall>> calls;
    static constexpr double kNever = std::numeric_limits<double>::infinity();
    // No call is due before this, so a frame before it reads none of them. Lowered by Schedule, worked out afresh by
    // each pass over the calls. Nothing else moves a due time. A call whose owner has gone is dropped by the first pass
    // at or after its due time, with whatever it holds.
    double earliestDue = kNever;
    bool anyCancelled = false;  // the next frame owes a pass, to drop the cancelled calls
};

}  // namespace wick
