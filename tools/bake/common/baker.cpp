/*
 * Shared plumbing for command-line bakers: finding and reading sources, deciding whether an output
 * is out of date, running other programs and spreading work over threads. Exceptions, even those
 * from worker threads, travel up to RunBaker, whose result serves as the exit code.
 */
#include "bake/common/baker.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <future>

#include "engine/base/text.h"
#include "engine/storage/files.h"

namespace wick::bake {
namespace fs = std::filesystem;

int RunBaker(int argc, char** argv, const std::function<void(const Folders&)>& bake) {
    try {
        if (argc != 3) throw std::runtime_error("give the project's folder and the assets' folder");
        bake({argv[1], argv[2]});
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: error: {}\n", fs::path(argv[0]).filename().string(), error.what());
        return 1;
    }
}

std::string ReadSource(const fs::path& file) {
    std::optional<std::string> bytes = ReadFile(file);
    if (!bytes) throw std::runtime_error("cannot read " + file.string());
    return std::move(*bytes);
}

void WriteAsset(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // Flushing before the test brings out errors in buffered bytes; the stream's destructor would
    // swallow them.
    if (!(out << bytes).flush()) throw std::runtime_error("cannot write " + file.string());
}

std::vector<fs::path> FilesIn(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no set order, so sorting keeps results repeatable.
    std::ranges::sort(files);
    return files;
}

bool IsStale(const fs::path& asset, const std::vector<fs::path>& sources) {
    // The existence test comes first because asking a missing asset for its time would throw.
    // Equal times count as fresh.
    return !fs::exists(asset) || std::ranges::any_of(sources, [&](const fs::path& source) {
        return fs::last_write_time(source) > fs::last_write_time(asset);
    });
}

void RunTool(const std::vector<std::string>& command) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    // The argument list must end in a null pointer. The other pointers borrow from `command`,
    // which outlives the child's start.
    arguments.push_back(nullptr);

    pid_t child = 0;
    int status = 0;
    // A status other than 0 covers both a failing exit code and death by a signal.
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0 ||
        waitpid(child, &status, 0) != child || status != 0) {
        throw std::runtime_error("this failed: " + Join(command, " "));
    }
}

void InParallel(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    std::vector<std::future<void>> workers;
    for (size_t i = 0; i < std::min<size_t>(count, std::max(std::thread::hardware_concurrency(), 1u)); ++i) {
        workers.push_back(std::async(std::launch::async, [&] {
            // Workers claim the next free index as they finish, so a slow item does not hold up
            // the others.
            for (size_t index; (index = next++) < count;) work(index);
        }));
    }
    // get() rethrows a worker's exception. The remaining futures still wait for their threads when
    // destroyed, so `next` and `work` outlive their use.
    for (std::future<void>& worker : workers) worker.get();
}

}  // namespace wick::bake
