#include "plugins/logs/vk_plugins_logs.h"

#include <atomic>
#include <mutex>

#include "plugins/logs/native_logs.h"
#include "plugins/root/vk_main_thread_helper.h"
#include "plugins/util/util.h"

namespace wick::plugins {
namespace {

constexpr const char* kLogFileCountKey = "log_file_count";

struct State {
    std::atomic<bool> isVKPluginsDebugOn = false;
    std::atomic<bool> isEditor = false;
    bool isWriting = true;  // the last line reached the file
    std::string logFilePath;
    std::mutex logDataLock;
    std::string logData;
};

std::string RememberLine(const std::string& message) {
    auto& state = PerRun<State>();
    const std::scoped_lock lock(state.logDataLock);
    return state.logData = "VK_Logger: " + message;
}

std::string LastLine() {
    auto& state = PerRun<State>();
    const std::scoped_lock lock(state.logDataLock);
    return state.logData;
}

std::string StartLogFile() {
    Prefs::SetInt(kLogFileCountKey, Prefs::GetInt(kLogFileCountKey, 0) + 1);
    Prefs::Save();
    return NativeLogs::GetBaseFolderPath() + Clock::LocalNow().Format("//LogFiles/Log_%A_%-H_%-M_%-S.txt");
}

}  // namespace

bool VKPluginsLogs::DebugLogEnabled() {
    return PerRun<State>().isVKPluginsDebugOn;
}

void VKPluginsLogs::SetDebugLogEnabled(bool value) {
    NativeLogs::SetNativeLogStateFlag(value);
    PerRun<State>().isVKPluginsDebugOn = value;
}

void VKPluginsLogs::SetIsEditor(bool value) {
    PerRun<State>().isEditor = value;
}

std::string VKPluginsLogs::Log(const std::string& message) {
    std::string before = LastLine();
    if (!DebugLogEnabled()) return before;
    VKMainThreadHelper::ExecuteLogsOnMainThread(
        [message] {
            PrintLogData(message);
            Log_Native(LastLine());
        },
        message);
    return before;
}

void VKPluginsLogs::LogImportant(const std::string& msg) {
    if (!msg.empty()) VKMainThreadHelper::ExecuteLogsOnMainThread([msg] { Log_Native(RememberLine(msg)); }, msg);
}

void VKPluginsLogs::LogException(const std::exception& failure) {
    Log(failure.what());
}

void VKPluginsLogs::Log_Native(const std::string& message) {
    if (PerRun<State>().isEditor) {
        wick::Log::Info("{}", message);
    } else {
        NativeLogs::PrintLog(message);
    }
}

void VKPluginsLogs::PrintLogData(const std::string& message) {
    WriteLogDataToFile(RememberLine(message));
}

// Nothing in here may use this logger: the line about a failure would be queued for the same file, and fail again.
void VKPluginsLogs::WriteLogDataToFile(const std::string& dataToWrite) {
    auto& state = PerRun<State>();
    if (!state.isVKPluginsDebugOn || NativeLogs::GetBaseFolderPath().empty()) return;
    if (state.logFilePath.empty()) {
        state.logFilePath = StartLogFile();
        std::error_code reportedBelow;
        std::filesystem::create_directories(std::filesystem::path(state.logFilePath).parent_path(), reportedBelow);
    }
    // Appended line by line, and never through a link planted in the log's place.
    const bool written = static_cast<bool>(AppendToFile(state.logFilePath, dataToWrite + '\n'));
    if (!written && state.isWriting) wick::Log::Warning("Could not write to {}", state.logFilePath);
    state.isWriting = written;
}

bool VKPluginsLogs::SaveServerResponse(const std::string& fileName, const std::string& data) {
    if (!DebugLogEnabled()) return true;
    const std::string stem = NativeLogs::GetBaseFolderPath() + "//Debug_Data/" + fileName;
    Util::CreateDirectory(stem);
    Util::DeleteFileRegex(stem);
    return Util::WriteFile(stem + "_" + Util::GetTimeStampWithDate() + ".txt", data, false);
}

void VKPluginsLogs::Destroy() {
    wick::Log::Info("Destroy Called for VarnockAPILogs");
    auto& state = PerRun<State>();
    if (!state.logFilePath.empty() && !state.isVKPluginsDebugOn && !state.isEditor) Util::DeleteFile(state.logFilePath);
}

}  // namespace wick::plugins
