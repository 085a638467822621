#include "plugins/root/vk_host_manager.h"
#include "plugins/util/util.h"

namespace wick::plugins {
namespace {

namespace fs = std::filesystem;

}  // namespace

std::string Util::CombinePersistancePath(const std::string& fileName) {
    return VKHostManager::GetVKPluginsDataFolderPath() + "/" + fileName;
}

bool Util::IsFileExist(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error) && fs::file_size(path, error) > 0 && !error;
}

bool Util::IsAnythingAt(const std::string& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    return fs::exists(status) && !(fs::is_regular_file(status) && fs::file_size(path, error) == 0 && !error);
}

MaybeText Util::ReadFile(const std::string& path, std::size_t largest) {
    Logs::Log("VKUtils.ReadFile->>File path : {}", path);
    const MaybeText bytes = ReadFile_Bytes(path, largest);
    if (!bytes) return std::nullopt;
    std::string text = ReplaceAll(ReplaceAll(WithoutByteOrderMark(*bytes), "\r\n", "\n"), "\r", "\n");
    if (!text.empty() && !text.ends_with('\n')) text += '\n';
    return text;
}

MaybeText Util::ReadFile_Bytes(const std::string& path, std::size_t largest) {
    Logs::Log("File path : {}", path);
    if (!IsFileExist(path)) return std::nullopt;
    MaybeText bytes = wick::ReadFile(path, largest);
    std::error_code unknown;
    if (!bytes && fs::file_size(path, unknown) > largest && !unknown) {
        Log::Warning("{} holds more than {} bytes, more than it may, so it is not read", path, largest);
    } else if (!bytes && IsDevelopmentBuild()) {
        Logs::LogImportant(" Could not read " + path);
    }
    return bytes;
}

bool Util::WriteFile(const std::string& path, const std::string& text, bool append) {
    CreateDirectory(path);
    const bool written = append ? AppendToFile(path, text) : WriteFileSafely(path, text);
    Logs::Log("VKUtils.WriteFile->>Write file to {} Succeed : {}", path, ToText(written));
    return written;
}

bool Util::WriteFile_Bytes(const std::string& path, const std::string& bytes, const std::string& logPrefix) {
    if (bytes.empty()) {
        Logs::Log("{}bytes are null or empty not writing file, path={}", logPrefix, path);
        return false;
    }
    const Stopwatch stopwatch;
    CreateDirectory(path);
    if (!WriteFileSafely(path, bytes)) {
        Log::Warning("Could not write {}", path);
        Logs::Log("{}Write file to {} \nSucceed : False", logPrefix, path);
        return false;
    }
    Logs::Log("{}TimeTaken Seconds: {}, File: {}", logPrefix, stopwatch.ElapsedSeconds(), path);
    return true;
}

bool Util::DeleteFile(const std::string& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return false;
    const bool deleted = fs::remove(path, error);
    if (error) Logs::Log(error.message());
    return deleted;
}

bool Util::DeleteFileRegex(const std::string& pathText) {
    try {
        const auto slash = pathText.rfind('/');
        if (slash == std::string::npos) throw std::invalid_argument("No folder in " + pathText);
        for (const auto& entry : fs::directory_iterator(pathText.substr(0, slash))) {
            const bool matches = ReplaceAll(entry.path().string(), "\\", "/").find(pathText) != std::string::npos;
            if (matches && entry.is_regular_file()) fs::remove(entry.path());
        }
        return true;
    } catch (const std::exception& failure) {
        Logs::LogImportant(failure.what());
        return false;
    }
}

bool Util::WriteObjectToStorage(const PrefDictionary& object, const std::string& path) {
    CreateDirectory(path);
    // Never in place: a save cut short would take the whole store with it.
    if (WriteFileSafely(path, EncodePrefs(object))) return true;
    Log::Warning("Failed to save list object to disk: {}", path);
    return false;
}

std::optional<PrefDictionary> Util::ReadObjectFromStorage(const std::string& path) {
    if (!IsFileExist(path)) return std::nullopt;
    const MaybeText bytes = wick::ReadFile(path, kLargestStore);
    if (!bytes) Log::Warning("{} is no plain file of at most {} bytes that can be read", path, kLargestStore);
    return bytes ? ReadObject(*bytes) : std::nullopt;
}

std::optional<PrefDictionary> Util::ReadObject(const std::string& bytes) {
    try {
        return DecodePrefs(bytes);
    } catch (const std::exception& failure) {
        Log::Warning("Failed to read object from disk: {}", failure.what());
        return std::nullopt;
    }
}

}  // namespace wick::plugins
