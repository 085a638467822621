/*
 * Sends log lines to standard error and the journal, and counts faults. The print threshold and
 * the count are atomics in one per-run object, which Write, SetLowestPrinted and FaultCount all
 * share.
 */
#include "engine/base/log.h"

#include <cstdio>

#include "engine/base/journal.h"
#include "engine/base/per_run.h"
#include "engine/base/text.h"

namespace wick {
namespace {

struct LogState {
    std::atomic<Log::Level> lowestPrinted = Log::Level::Info;
    std::atomic<int> faults = 0;
};

}  // namespace

void Log::Write(Level level, std::string_view line) {
    LogState& state = PerRun<LogState>();
    // Counted before the early return, so a fault counts even if it is neither printed nor kept.
    if (level == Level::Fault) ++state.faults;

    const bool printed = level >= state.lowestPrinted;
    if (!printed && !Journal::IsKeeping()) return;
    const std::string name = ToLower(NameOf(level));
    if (printed) std::fputs(fmt::format("[{}] {}\n", name, line).c_str(), stderr);
    Journal::Record(level == Level::Fault ? "fault" : "log", {{"level", name}, {"text", line}});
}

void Log::SetLowestPrinted(Level level) {
    PerRun<LogState>().lowestPrinted = level;
}

int Log::FaultCount() {
    return PerRun<LogState>().faults;
}

}  // namespace wick
