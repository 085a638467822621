#pragma once

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

namespace wick::test {

/// A named pipe planted in a file's place, which nothing ever writes to. A reader that still waits on it after a
/// while is let go, and the wait is told, so that a read that waits for a writer fails its test rather than hangs it.
class PlantedPipe {
public:
    explicit PlantedPipe(std::filesystem::path path, std::chrono::seconds patience = std::chrono::seconds(10));
    PlantedPipe(const PlantedPipe&) = delete;
    ~PlantedPipe();

    /// Whether a reader had to be let go.
    bool WasWaitedOn() const { return waitedOn; }

private:
    std::filesystem::path path;
    std::atomic<bool> waitedOn = false;
    std::jthread watch;
};

/// While it lasts, the calling thread obeys the modes of files as any user does, root too: a file of mode 000 cannot
/// be read. Threads started meanwhile obey them for good.
class ObeyingFileModes {
public:
    ObeyingFileModes();
    ObeyingFileModes(const ObeyingFileModes&) = delete;
    ~ObeyingFileModes();

private:
    unsigned held[2] = {};  // the effective capabilities as they were
};

/// The number of a process that has ended: one that no running process has, as a write cut short by a kill leaves.
pid_t EndedProcess();

}  // namespace wick::test
