#include "engine/storage/background_writer.h"

#include "engine/base/log.h"
#include "engine/storage/files.h"

namespace wick {
namespace {

constexpr std::chrono::seconds kRetryInterval{1};

}  // namespace

BackgroundWriter::BackgroundWriter(std::filesystem::path file)
    : file(std::move(file)), thread([this](const std::stop_token& stop) { Run(stop); }) {
    RemoveStaleTemporaries(this->file);
    RemoveStaleTemporaries(SpareOf(this->file));
}

void BackgroundWriter::Write(std::function<std::string()> contents) {
    const std::lock_guard lock(mutex);
    unwritten = std::move(contents);
    ++asked;
    changed.notify_all();
}

void BackgroundWriter::Finish() {
    std::unique_lock lock(mutex);
    ++asked;
    changed.notify_all();
    changed.wait(lock, [&] { return tried == asked; });
}

void BackgroundWriter::Run(const std::stop_token& stop) {
    bool failing = false;
    std::unique_lock lock(mutex);
    while (!stop.stop_requested()) {
        changed.wait_for(lock, stop, kRetryInterval, [&] { return tried != asked; });
        const int request = asked;
        if (auto contents = std::exchange(unwritten, nullptr)) {
            lock.unlock();
            const std::string bytes = contents();
            const bool written = WriteFileSafely(file, bytes) && WriteFileSafely(SpareOf(file), bytes);
            if (!written && !failing) Log::Error("Cannot save {}: is the disk full? Trying again", file.string());
            failing = !written;
            lock.lock();
            if (failing && !unwritten) unwritten = std::move(contents);
        }
        tried = request;
        changed.notify_all();
    }
}

}  // namespace wick
