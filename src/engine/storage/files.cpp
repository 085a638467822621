#include "engine/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "engine/base/text.h"

namespace wick {
namespace fs = std::filesystem;
namespace {

struct Descriptor {
    int number;

    ~Descriptor() {
        if (number >= 0) close(number);
    }
};

bool WriteAndSync(const fs::path& path, std::string_view bytes) {
    const Descriptor file{open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600)};
    if (file.number < 0) return false;
    while (!bytes.empty()) {
        const ssize_t written = write(file.number, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return fsync(file.number) == 0;
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path, std::size_t largest) {
    const Descriptor file{open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.number < 0) return std::nullopt;
    std::string bytes;
    std::error_code unknown;
    if (const auto size = fs::file_size(path, unknown); !unknown) {
        if (size > largest) return std::nullopt;
        bytes.reserve(size);
    }
    for (char block[1 << 16];;) {
        const ssize_t count = read(file.number, block, sizeof block);
        if (count == 0) return bytes;
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (static_cast<std::size_t>(std::max<ssize_t>(count, 0)) > largest - bytes.size()) return std::nullopt;
        bytes.append(block, std::max<ssize_t>(count, 0));
    }
}

bool WriteFileSafely(const fs::path& path, std::string_view bytes) {
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    const fs::path temporary = path.string() + ".tmp";
    if (WriteAndSync(temporary, bytes) && rename(temporary.c_str(), path.c_str()) == 0) return true;
    unlink(temporary.c_str());
    return false;
}

bool StaysInsideFolder(std::string_view relativePath) {
    return !relativePath.empty() && !relativePath.starts_with('/') &&
           relativePath.find('\0') == std::string_view::npos && std::ranges::count(Split(relativePath, '/'), "..") == 0;
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "wickmere-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + pattern);
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

fs::path ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace wick
