#include "support/engine/planted_files.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <system_error>

namespace wick::test {

PlantedPipe::PlantedPipe(std::filesystem::path path, std::chrono::seconds patience) : path(std::move(path)) {
    if (mkfifo(this->path.c_str(), 0600) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot make " + this->path.string());
    }
    watch = std::jthread([this, patience](const std::stop_token& stop) {
        std::mutex mutex;
        std::condition_variable_any wake;
        std::unique_lock lock(mutex);
        if (wake.wait_for(lock, stop, patience, [] { return false; }) || stop.stop_requested()) return;
        waitedOn = true;
        // Opening the other end lets a reader's open go on, and closing it gives the reader the end of the file. Again
        // and again, for every reader to come, until the pipe is done with.
        while (!stop.stop_requested()) {
            const int writer = open(this->path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
            if (writer >= 0) close(writer);
            wake.wait_for(lock, stop, std::chrono::milliseconds(100), [] { return false; });
        }
    });
}

PlantedPipe::~PlantedPipe() {
    watch.request_stop();
    watch.join();
}

namespace {

// The capabilities by which root reads and writes whatever the modes say, taken from and given back to the effective
// set alone, which a thread may do for itself while they stay permitted.
constexpr unsigned kOverrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);

void SetEffective(const std::function<void(__user_cap_data_struct*)>& change) {
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    __user_cap_data_struct data[2] = {};
    if (syscall(SYS_capget, &header, data) != 0) throw std::system_error(errno, std::generic_category(), "capget");
    change(data);
    if (syscall(SYS_capset, &header, data) != 0) throw std::system_error(errno, std::generic_category(), "capset");
}

}  // namespace

ObeyingFileModes::ObeyingFileModes() {
    SetEffective([this](__user_cap_data_struct* data) {
        held[0] = data[0].effective;
        held[1] = data[1].effective;
        data[0].effective &= ~kOverrides;
    });
}

ObeyingFileModes::~ObeyingFileModes() {
    SetEffective([this](__user_cap_data_struct* data) {
        data[0].effective = held[0];
        data[1].effective = held[1];
    });
}

pid_t EndedProcess() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

}  // namespace wick::test
