/*
 * Saves one file, and its spare where one is kept, on a thread of its own, holding just the newest
 * contents handed over. `asked` counts the requests; after each pass the thread sets `tried` to
 * the count it saw at the start, which is what Finish waits for. One mutex guards these, and is
 * let go while the contents are made and written.
 */
#include "engine/storage/background_writer.h"

#include "engine/base/log.h"
#include "engine/storage/files.h"

namespace wick {
namespace {

constexpr std::chrono::seconds kRetryInterval{1};

}  // namespace

// The thread is the last member, so that the others exist before Run can touch them and outlive
// it.
BackgroundWriter::BackgroundWriter(std::filesystem::path file, Spare spare)
    : file(std::move(file)), spare(spare), thread([this](const std::stop_token& stop) { Run(stop); }) {
    RemoveStaleTemporaries(this->file);
    if (spare == Spare::Kept) RemoveStaleTemporaries(SpareOf(this->file));
}

void BackgroundWriter::Write(std::function<std::string()> contents, uint64_t version) {
    const std::lock_guard lock(mutex);
    unwritten = std::move(contents);
    unwrittenVersion = version;
    ++asked;
    changed.notify_all();
}

void BackgroundWriter::Finish() {
    std::unique_lock lock(mutex);
    // Counted as a request though it hands nothing over, so that it waits for a pass that has yet
    // to begin. A failed try ends the wait too.
    ++asked;
    changed.notify_all();
    changed.wait(lock, [&] { return tried == asked; });
}

void BackgroundWriter::Run(const std::stop_token& stop) {
    bool failing = false;
    std::unique_lock lock(mutex);
    while (!stop.stop_requested()) {
        // The time limit is what brings a failed write back: by then `tried` equals `asked`, and
        // nothing else would end the wait.
        changed.wait_for(lock, stop, kRetryInterval, [&] { return tried != asked; });
        // Read before the lock is let go: if it is 3 and a Write makes `asked` 4 during the save,
        // `tried` becomes 3 and the next wait ends at once.
        const int request = asked;
        if (auto contents = std::exchange(unwritten, nullptr)) {
            const uint64_t version = unwrittenVersion;
            lock.unlock();
            const std::string bytes = contents();
            FilePairWritten wrote;
            if (spare == Spare::Kept) {
                wrote = WriteFileAndCopySafely(file, SpareOf(file).filename().string(), bytes);
            } else {
                wrote.file = WriteFileSafely(file, bytes);
            }
            const FileStatus inPlace = wrote.file;
            // Set even if the spare then fails; the retry writes both again.
            if (inPlace) writtenVersion = version;
            const FileStatus spared = !inPlace || spare == Spare::None ? inPlace : wrote.copy;
            const bool written = inPlace && spared;
            if (!written && !failing) {
                Log::Error("Cannot save {}: {}. Trying again", (inPlace ? SpareOf(file) : file).string(),
                           (inPlace ? spared : inPlace).Cause());
            }
            failing = !written;
            lock.lock();
            // Contents that came during the save are newer, and must not be replaced by the failed
            // ones.
            if (failing && !unwritten) {
                unwritten = std::move(contents);
                unwrittenVersion = version;
            }
        }
        tried = request;
        changed.notify_all();
    }
}

}  // namespace wick
