#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace wick {

/// Keeps one file, and a spare copy of it, up to date without stalling the caller. Only the newest contents matter, and
/// a write that fails is tried again until newer contents replace it. Made as its store is opened, it clears away the
/// temporary files that the writes of an earlier run left when it was cut short.
class BackgroundWriter {
public:
    explicit BackgroundWriter(std::filesystem::path file);

    static std::filesystem::path SpareOf(const std::filesystem::path& file) { return file.string() + ".bak"; }

    /// `contents` is called on the writer's thread.
    void Write(std::function<std::string()> contents);
    /// Returns once what was handed over has been tried.
    void Finish();

private:
    void Run(const std::stop_token& stop);

    const std::filesystem::path file;
    std::mutex mutex;
    std::condition_variable_any changed;
    std::function<std::string()> unwritten;
    int asked = 0, tried = 0;
    std::jthread thread;
};

}  // namespace wick
