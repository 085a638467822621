#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace wick {

/// Keeps one file, and a spare copy of it unless told not to, up to date without stalling the caller. Only the newest
/// contents matter, and a write that fails is tried again until newer contents replace it. Made as its store is
/// opened, it clears away the temporary files that the writes of an earlier run left when it was cut short.
class BackgroundWriter {
public:
    enum class Spare { Kept, None };

    explicit BackgroundWriter(std::filesystem::path file, Spare spare = Spare::Kept);

    static std::filesystem::path SpareOf(const std::filesystem::path& file) { return file.string() + ".bak"; }

    /// `contents` is called on the writer's thread. `version` names them for WrittenVersion, and never goes down.
    void Write(std::function<std::string()> contents, uint64_t version = 0);
    /// The version of the newest contents that are in place in the file (their spare may follow): what the file would
    /// hold if the process were killed now, or something newer.
    uint64_t WrittenVersion() const { return writtenVersion; }
    /// Returns once what was handed over has been tried.
    void Finish();

private:
    void Run(const std::stop_token& stop);

    const std::filesystem::path file;
    const Spare spare;
    std::mutex mutex;
    std::condition_variable_any changed;
    std::function<std::string()> unwritten;
    uint64_t unwrittenVersion = 0;
    std::atomic<uint64_t> writtenVersion = 0;
    int asked = 0, tried = 0;
    std::jthread thread;
};

}  // namespace wick
