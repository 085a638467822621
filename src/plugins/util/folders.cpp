#include <fnmatch.h>
#include <sys/stat.h>

#include <chrono>

#include "plugins/util/util.h"

namespace wick::plugins {
namespace {

namespace fs = std::filesystem;

Util::Paths Search(const std::string& folder, const std::string& pattern, SearchOption option, fs::file_type type) {
    if (!Util::IsDirectoryExist(folder) || pattern.empty()) return std::nullopt;
    const std::string wildcards = ReplaceAll(pattern, "[", "[[]");  // only "*" and "?" are special
    std::vector<std::string> found;
    try {
        for (auto entry = fs::recursive_directory_iterator(folder); entry != fs::end(entry); ++entry) {
            if (option == SearchOption::TopDirectoryOnly) entry.disable_recursion_pending();
            const bool matches = fnmatch(wildcards.c_str(), entry->path().filename().c_str(), FNM_NOESCAPE) == 0;
            if (matches && entry->status().type() == type) found.push_back(entry->path().string());
        }
    } catch (const std::exception& failure) {
        Logs::LogException(failure);
        return std::nullopt;
    }
    return found;
}

}  // namespace

bool Util::IsDirectoryExist(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

void Util::CreateDirectory(const std::string& filePath) {
    const fs::path folder = fs::path(filePath).parent_path();
    if (folder.empty()) return;
    std::error_code error;
    if (fs::create_directories(folder, error)) Logs::Log("Created Directory, filePath: {}", filePath);
    if (error) Logs::Log(error.message());
}

bool Util::DeleteDirectory(const std::string& folder, bool recursive) {
    try {
        if (!fs::is_directory(folder)) throw std::invalid_argument("There is no folder " + folder);
        if (recursive) {
            fs::remove_all(folder);
        } else {
            fs::remove(folder);
        }
        Logs::Log("Deleted Directory {} Successfully", folder);
        return true;
    } catch (const std::exception& failure) {
        Logs::Log("Problem in Deleting Directory {}", folder);
        Logs::LogException(failure);
        return false;
    }
}

void Util::DeleteDirectory(const std::string& folder) {
    try {
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.is_directory() && !entry.is_symlink()) {
                DeleteDirectory(entry.path().string());
            } else {
                fs::remove(entry.path());
            }
        }
    } catch (const std::exception& failure) {
        Log::Warning("{}", failure.what());
    }
}

bool Util::DeleteFolderContent(const std::string& folder) {
    try {
        for (const bool folders : {false, true}) {
            for (const auto& entry : fs::directory_iterator(folder)) {
                if (entry.is_directory() == folders) fs::remove(entry.path());
            }
        }
        return true;
    } catch (const std::exception& failure) {
        Log::Warning("{}", failure.what());
        return false;
    }
}

void Util::CopyDirectory(const fs::path& source, const fs::path& target, bool copySubDirs,
                         const std::string& ignoredEnding) {
    try {
        const fs::directory_iterator entries(source);
        fs::create_directories(target);
        for (const auto& entry : entries) {
            const fs::path name = entry.path().filename();
            if (entry.is_directory()) {
                if (copySubDirs) CopyDirectory(entry.path(), target / name, true);
            } else if (ignoredEnding.empty() || !name.string().ends_with(ignoredEnding)) {
                const std::optional<std::string> bytes = wick::ReadFile(entry.path());
                if (!bytes || !WriteFileSafely(target / name, *bytes)) {
                    Log::Warning("Could not copy {}", entry.path().string());
                }
            }
        }
    } catch (const std::exception& failure) {
        Logs::LogException(failure);
    }
}

Util::Paths Util::SearchDirectoriesAtPath(const std::string& folder, const std::string& pattern, SearchOption option) {
    return Search(folder, pattern, option, fs::file_type::directory);
}

Util::Paths Util::SearchFileAtPath(const std::string& folder, const std::string& pattern, SearchOption option) {
    return Search(folder, pattern, option, fs::file_type::regular);
}

void Util::DeleteFilesUnreadFor(const std::string& folder, std::int64_t milliseconds) {
    using namespace std::chrono;
    const auto files = SearchFileAtPath(folder, "*", SearchOption::TopDirectoryOnly);
    if (!files) return;
    for (const std::string& file : *files) {
        struct stat status {};
        if (stat(file.c_str(), &status) != 0) continue;
        // The file system stamps by the system's clock, whatever clock the game runs on.
        const auto unread = system_clock::now() - system_clock::from_time_t(status.st_atime);
        if (duration_cast<std::chrono::milliseconds>(unread).count() > milliseconds) DeleteFile(file);
    }
}

}  // namespace wick::plugins
