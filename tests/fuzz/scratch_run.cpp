/*
 * Runs engines on one temporary folder that lasts as long as the process and is emptied for each
 * new run. ScratchConfig empties and fills it, while Restart leaves its contents for the next
 * engine to read. Restart and the destructor check the fault count before they let the engine go.
 */
#include "scratch_run.h"

#include <cstdio>
#include <cstdlib>

namespace wick::fuzz {
namespace {

namespace fs = std::filesystem;

const fs::path& Folder() {
    static const TemporaryFolder folder;
    return folder.Path();
}

void ExpectNoFault() {
    Expect(Log::FaultCount() == 0, "the run logged a fault");
}

EngineConfig ConfigOnFolder() {
    return {
        .dataFolder = Folder(), .virtualStart = DateTime::From({2026, 3, 1, 14}), .lowestPrinted = Log::Level::Fault};
}

}  // namespace

EngineConfig ScratchConfig(const Files& files) {
    for (const auto& entry : fs::directory_iterator(Folder())) fs::remove_all(entry.path());
    for (const auto& [path, contents] : files) {
        fs::create_directories((Folder() / path).parent_path());
        Expect(static_cast<bool>(WriteFileSafely(Folder() / path, contents)), "the input could not be written");
    }
    return ConfigOnFolder();
}

ScratchRun::ScratchRun(const Files& files) {
    // The argument is evaluated first, so the files are in place before the engine is constructed.
    engine.emplace(ScratchConfig(files));
}

ScratchRun::~ScratchRun() {
    ExpectNoFault();
    engine.reset();
}

void ScratchRun::Restart() {
    ExpectNoFault();
    engine.reset();
    engine.emplace(ConfigOnFolder());
}

const fs::path& ScratchRun::DataFolder() const {
    return Folder();
}

void Expect(bool holds, std::string_view what) {
    if (holds) return;
    // A string_view need not end in a zero byte, so its length is passed along.
    std::fprintf(stderr, "Fuzz target failed: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

}  // namespace wick::fuzz
