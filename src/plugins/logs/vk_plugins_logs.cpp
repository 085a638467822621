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
    bool isWriting = true;   // the last line reached the file
    bool isGivenUp = false;  // what lies in the file's place refuses every line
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
// Appended line by line, with the folders made as needed, never through a link and never waiting: a pipe, a link or a
// folder in the log's place, or in a folder's, refuses the first line at once and every line after it, so the log is
// given up for the run after one warning. A passing failure, a full disk, is tried again at the next line.
void VKPluginsLogs::WriteLogDataToFile(const std::string& dataToWrite) {
    auto& state = PerRun<State>();
    if (!state.isVKPluginsDebugOn || state.isGivenUp || NativeLogs::GetBaseFolderPath().empty()) return;
    if (state.logFilePath.empty()) state.logFilePath = StartLogFile();
    const FileStatus written = AppendToFile(state.logFilePath, dataToWrite + '\n');
    if (!written && state.isWriting)
        wick::Log::Warning("Could not write to {}: {}", state.logFilePath, written.Cause());
    state.isWriting = static_cast<bool>(written);
    state.isGivenUp = written.IsInThePlace();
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
